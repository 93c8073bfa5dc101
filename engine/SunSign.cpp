/*
 * Maps a zero-based month and day to a sun sign through a fixed table of twelve rows, each
 * splitting its month into an early and a late inclusive day range; a day in neither range has no
 * sign.
 */
#include "engine/SunSign.h"

#include <array>

namespace orva {

namespace {

struct DayRange {
    int first;
    int last;
    Sign sign;
};

struct MonthRow {
    DayRange early;
    DayRange late;
};

// Day positions are 0-based; both bounds are inclusive.
constexpr std::array<MonthRow, 12> kMonths{{
    {{0, 18, Sign::Capricorn}, {19, 30, Sign::Aquarius}},    // January
    {{0, 17, Sign::Aquarius}, {18, 28, Sign::Pisces}},       // February
    {{0, 19, Sign::Pisces}, {20, 30, Sign::Aries}},          // March
    {{0, 19, Sign::Aries}, {20, 29, Sign::Taurus}},          // April
    {{0, 19, Sign::Taurus}, {20, 30, Sign::Gemini}},         // May
    {{0, 19, Sign::Gemini}, {20, 29, Sign::Cancer}},         // June
    {{0, 19, Sign::Cancer}, {20, 30, Sign::Leo}},            // July
    {{0, 19, Sign::Leo}, {20, 30, Sign::Virgo}},             // August
    {{0, 19, Sign::Virgo}, {20, 29, Sign::Libra}},           // September
    {{0, 19, Sign::Libra}, {20, 30, Sign::Scorpio}},         // October
    {{0, 19, Sign::Scorpio}, {20, 29, Sign::Sagittarius}},   // November
    {{0, 19, Sign::Sagittarius}, {20, 30, Sign::Capricorn}}, // December
}};

bool contains(const DayRange &range, int day) {
    return range.first <= day && day <= range.last;
}

} // namespace

std::optional<Sign> resolveSign(int monthPosition, int dayPosition) {
    // Every month position outside 0..10, including negatives and 11, reads row 11; for example
    // resolveSign(0, 19) falls in January's late range 19..30 and returns Aquarius.
    const MonthRow &row = (monthPosition >= 0 && monthPosition <= 10) ? kMonths[monthPosition] : kMonths[11];
    if (contains(row.early, dayPosition))
        return row.early.sign;
    // February's late range ends at 28, so position 28 still gets a sign, while 29 or 30 returns
    // nullopt.
    if (contains(row.late, dayPosition))
        return row.late.sign;
    return std::nullopt;
}

} // namespace orva
