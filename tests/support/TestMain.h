#pragma once

#include "app/ApplicationSetup.h"
#include "files/AtomicWrite.h"
#include "printing/ReportPrinting.h"
#include "tests/support/PrivatePaths.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the application set up by the program's own
// configureApplication() and private paths. The printing code is linked in
// rather than loaded.
#define ORVA_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char *argv[]) {                                                                       \
        orva::ignoreFileSizeSignal();                                                                        \
        testing::PrivatePaths paths;                                                                         \
        QApplication app(argc, argv);                                                                        \
        orva::configureApplication();                                                                        \
        orva::usePrinting(&orva::linkedPrinting());                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
