#include "engine/Report.h"

#include "engine/SunSign.h"

namespace orva {

std::optional<Sign> sunSignOf(const BirthData &birth) {
    return resolveSign(birth.month - 1, birth.day - 1);
}

std::optional<Report> reportFor(const BirthData &birth) {
    const std::optional<Sign> sign = sunSignOf(birth);
    if (!sign)
        return std::nullopt;
    return Report{birth, readingFor(*sign)};
}

} // namespace orva
