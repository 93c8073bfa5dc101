#pragma once

#include <QList>
#include <QString>
#include <QTest>

// The name box's one rule as rows, for NameEdit's own functions and for every
// way a text comes into the box. Typed, each character is kept or refused on
// its own; brought in whole (pasted, dropped), one refused character refuses
// the text.
namespace testing::name {

inline const QString kOnlyLetters = QStringLiteral("Please Enter only Letters");

struct TextRow {
    const char *title;
    QString text;
    QString kept; // the characters that pass, letters as capitals
    int refused;  // how many characters do not
};

inline QList<TextRow> textRows() {
    return {
        {"small letters as capitals", QStringLiteral(" lee"), QStringLiteral(" LEE"), 0},
        {"small letters and a space", QStringLiteral("ann lee"), QStringLiteral("ANN LEE"), 0},
        {"capitals as they are", QStringLiteral(" LEE"), QStringLiteral(" LEE"), 0},
        {"mixed case", QStringLiteral("Ann"), QStringLiteral("ANN"), 0},
        {"a digit", QStringLiteral("lee2"), QStringLiteral("LEE"), 1},
        {"a digit inside", QStringLiteral("an1n"), QStringLiteral("ANN"), 1},
        {"a hyphen", QStringLiteral("ann-lee"), QStringLiteral("ANNLEE"), 1},
        {"punctuation", QStringLiteral("a.b,c!"), QStringLiteral("ABC"), 3},
        {"a line break", QStringLiteral(" lee\n"), QStringLiteral(" LEE"), 1},
        {"an accented letter alone", QString::fromUtf8("é"), QString(), 1},
        {"accented letters", QString::fromUtf8(" léé"), QStringLiteral(" L"), 2},
    };
}

// Columns: text, kept, refused.
inline void addTextRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("refused");
    for (const TextRow &row : textRows())
        QTest::newRow(row.title) << row.text << row.kept << row.refused;
}

} // namespace testing::name
