#pragma once

#include "files/AtomicWrite.h"
#include "platform/Appearance.h"
#include "windows/common/AccessibleRoles.h"
#include "printing/ReportPrinting.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the program's pictures and font mapping registered and
// the application set up as the real program sets it up. The printing code is
// linked in rather than loaded.
#define ORVA_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char *argv[]) {                                                                       \
        orva::ignoreFileSizeSignal();                                                                        \
        QApplication app(argc, argv);                                                                        \
        QApplication::setQuitOnLastWindowClosed(false);                                                      \
        orva::initialiseAppearance();                                                                        \
        orva::installAccessibleRoles();                                                                      \
        orva::usePrinting(&orva::linkedPrinting());                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
