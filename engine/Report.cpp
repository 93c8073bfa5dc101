/*
 * Builds a report from birth data, or nothing when no sign matches its zero-based month and day.
 */
#include "engine/Report.h"

#include "engine/SunSign.h"

namespace orva {

std::optional<Report> reportFor(const BirthData &birth) {
    const std::optional<Sign> sign = resolveSign(birth.month - 1, birth.day - 1);
    if (!sign)
        return std::nullopt;
    return Report{birth, readingFor(*sign)};
}

} // namespace orva
