#pragma once

#include "engine/BirthData.h"
#include "engine/SignReading.h"

#include <optional>

namespace orva {

// One report: whose it is and what it says. Handed from the entry window to
// the report view, the printable document and Save, and made afresh by Open.
struct Report {
    BirthData birth;
    SignReading reading;
};

// The sun sign of a birth date; none for a day the month does not have.
std::optional<Sign> sunSignOf(const BirthData &birth);

// The report for checked birth data; none when the date has no sign.
std::optional<Report> reportFor(const BirthData &birth);

} // namespace orva
