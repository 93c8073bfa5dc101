#pragma once

#include <QString>

namespace orva {

// Gregorian rule: a century year is a leap year only when divisible by 400.
constexpr bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Removes leading and trailing spaces only; tabs and line breaks stay.
QString trimSpaces(const QString &text);

} // namespace orva
