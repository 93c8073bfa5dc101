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

// The report for checked birth data; none for a day the month does not have.
std::optional<Report> reportFor(const BirthData &birth);

} // namespace orva
