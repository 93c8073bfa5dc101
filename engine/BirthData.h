#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orva {

// What the entry window holds when the user asks for a report: the name as
// typed and the date as picked from the three lists.
struct BirthEntry {
    QString name;
    int day = 1;     // 1..31
    int month = 1;   // 1..12
    int year = 1900; // FirstYear..LastYear
};

// The birth data of one report: checked, with the name's outer spaces removed.
struct BirthData {
    QString name;
    int day = 0;
    int month = 0;
    int year = 0;

    QString monthName() const;
    friend bool operator==(const BirthData &, const BirthData &) = default;
};

// The outcome of checking an entry: the birth data, or the message to show
// and whether the focus goes back to the name box.
struct CheckedEntry {
    std::optional<BirthData> birth;
    QString refusal;
    bool focusName = false;
};

CheckedEntry checkEntry(const BirthEntry &entry);

// The values the date lists offer, as they are shown.
inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2050;
QStringList dayTexts();
QStringList monthNames();
QStringList yearTexts();

// "January" for 1; empty outside 1..12.
QString monthName(int month);

// A report as read back from a file: each value the lists can show, or
// nothing where the file's text matches no entry of its list exactly.
struct SavedEntry {
    QString name;
    std::optional<int> day;
    std::optional<int> month;
    std::optional<int> year;
};

// The saved texts (name, day, month name, year) matched against the lists.
SavedEntry savedEntryFromTexts(const QStringList &texts);

} // namespace orva
