/*
 * Builds the shared QTest rows for the entry check, so the engine's check and the entry window's
 * button are held to the same cases. Each row gives a name, a date, the exact refusal text (empty
 * when accepted) and whether focus returns to the name box, which only the empty-name rows expect.
 */
#pragma once

#include <QString>
#include <QTest>

// The entry check as rows, for the engine's checkEntry() and for the entry
// window's button alike.
namespace testing::entry {

inline const QString kEnterName = QStringLiteral("Please Enter  Your Name !");
// Differs from kThirtyDays only by the space before the final "!", so rows tell the February
// refusal from the thirty-day one by exact comparison.
inline const QString kFebruary = QStringLiteral("Please Enter Correct Date Or Month!");
inline const QString kThirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");

// Columns: name, day, month, year, refusal (empty: accepted) and whether the
// focus goes back to the name box.
inline void addCheckRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("focusName");

    QTest::newRow("empty name") << "" << 5 << 1 << 1980 << kEnterName << true;
    // The name is checked before the date: 31 April would be refused too, but the name refusal
    // wins.
    QTest::newRow("empty name beats a bad date") << "" << 31 << 4 << 1980 << kEnterName << true;
    QTest::newRow("spaces-only name passes") << "   " << 5 << 1 << 1980 << "" << false;
    // 1900 divides by 100 but not by 400, so it is a common year; 2000 divides by 400 and is a
    // leap year.
    QTest::newRow("29 Feb 1900 never existed") << "ANN" << 29 << 2 << 1900 << kFebruary << false;
    QTest::newRow("29 Feb 2000") << "ANN" << 29 << 2 << 2000 << "" << false;
    QTest::newRow("29 Feb 1904") << "ANN" << 29 << 2 << 1904 << "" << false;
    QTest::newRow("29 Feb 1901") << "ANN" << 29 << 2 << 1901 << kFebruary << false;
    QTest::newRow("30 Feb leap year") << "ANN" << 30 << 2 << 2000 << kFebruary << false;
    QTest::newRow("31 Feb leap year") << "ANN" << 31 << 2 << 2000 << kFebruary << false;
    QTest::newRow("30 Feb common year") << "ANN" << 30 << 2 << 2001 << kFebruary << false;
    QTest::newRow("28 Feb common year") << "ANN" << 28 << 2 << 2001 << "" << false;
    for (int month : {4, 6, 9, 11}) {
        QTest::addRow("31/%d", month) << "ANN" << 31 << month << 1980 << kThirtyDays << false;
        QTest::addRow("30/%d", month) << "ANN" << 30 << month << 1980 << "" << false;
    }
    for (int month : {1, 3, 5, 7, 8, 10, 12})
        QTest::addRow("31/%d", month) << "ANN" << 31 << month << 2050 << "" << false;
}

} // namespace testing::entry
