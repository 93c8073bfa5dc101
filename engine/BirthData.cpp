/*
 * Supplies the texts the date lists show, checks a typed entry into BirthData, and maps texts from
 * a saved report back to list values. Matching uses the same list builders, so a saved text counts
 * only when it equals what a list shows.
 */
#include "engine/BirthData.h"

#include "engine/Calendar.h"

#include <array>

namespace orva {

namespace {

constexpr std::array<const char *, 12> kMonthNames{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

QStringList numberTexts(int first, int last) {
    QStringList texts;
    texts.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        texts.append(QString::number(n));
    return texts;
}

// The 1-based position of `text` in `texts`, compared exactly.
std::optional<int> positionIn(const QStringList &texts, const QString &text) {
    const qsizetype index = texts.indexOf(text);
    if (index < 0)
        return std::nullopt;
    return static_cast<int>(index) + 1;
}

} // namespace

QString BirthData::monthName() const {
    return orva::monthName(month);
}

QString monthName(int month) {
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(kMonthNames[static_cast<std::size_t>(month - 1)]);
}

QStringList dayTexts() {
    return numberTexts(1, 31);
}

QStringList monthNames() {
    QStringList names;
    for (const char *name : kMonthNames)
        names.append(QString::fromLatin1(name));
    return names;
}

QStringList yearTexts() {
    return numberTexts(FirstYear, LastYear);
}

CheckedEntry checkEntry(const BirthEntry &entry) {
    // A name of spaces only passes: it is saved as an empty line.
    if (entry.name.isEmpty())
        return {std::nullopt, QStringLiteral("Please Enter  Your Name !"), true};

    // Only February depends on the year. 1900 is not a leap year (a century not divisible by 400),
    // so 29 February 1900 is refused, while 2000 allows it.
    const int lastFebruaryDay = isLeapYear(entry.year) ? 29 : 28;
    if (entry.month == 2 && entry.day > lastFebruaryDay)
        return {std::nullopt, QStringLiteral("Please Enter Correct Date Or Month!"), false};

    const bool thirtyDayMonth = entry.month == 4 || entry.month == 6 || entry.month == 9 || entry.month == 11;
    if (thirtyDayMonth && entry.day == 31)
        return {std::nullopt, QStringLiteral("Please Enter Correct Date Or Month !"), false};

    // Reaching here, the day fits the month; the name is trimmed only now, after the emptiness
    // check.
    return {BirthData{trimSpaces(entry.name), entry.day, entry.month, entry.year}, {}, false};
}

SavedEntry savedEntryFromTexts(const QStringList &texts) {
    // Fewer than four texts give empty strings for the missing ones, which match no list entry and
    // so give nothing.
    const auto text = [&](int i) { return i < texts.size() ? texts.at(i) : QString(); };
    std::optional<int> year = positionIn(yearTexts(), text(3));
    // Positions are 1-based, so adding FirstYear - 1 turns "1900" at position 1 into 1900 and
    // "2050" at 151 into 2050.
    if (year)
        *year += FirstYear - 1;
    return {text(0), positionIn(dayTexts(), text(1)), positionIn(monthNames(), text(2)), year};
}

} // namespace orva
