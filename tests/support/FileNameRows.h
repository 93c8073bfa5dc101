#pragma once

#include <QTest>

// Which names are taken for a report, for hasReportName() and for the Open
// command alike.
namespace testing::filename {

// Columns: fileName, accepted.
inline void addRows() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("x.flo") << "x.flo" << true;
    QTest::newRow("no dot needed") << "reportflo" << true;
    // What the save dialog writes, as typed, opens again.
    QTest::newRow("upper case") << "x.FLO" << false;
    QTest::newRow("mixed case") << "x.Flo" << false;
    QTest::newRow("another extension") << "x.flo.txt" << false;
    QTest::newRow("trailing space") << "x.flo " << false;
}

} // namespace testing::filename
