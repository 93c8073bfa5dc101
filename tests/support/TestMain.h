#pragma once

#include "app/ApplicationSetup.h"
#include "files/AtomicWrite.h"
#include "printing/ReportPrinting.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Like QTEST_MAIN, with the application set up by the program's own
// configureApplication(). Settings and Qt's own dialog history go to Qt's
// test paths, the running-copy lock and socket to a private runtime folder,
// so nothing touches the user's. The printing code is linked in rather than
// loaded.
#define ORVA_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char *argv[]) {                                                                       \
        orva::ignoreFileSizeSignal();                                                                        \
        QStandardPaths::setTestModeEnabled(true);                                                            \
        QTemporaryDir runtime;                                                                               \
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));                                       \
        QApplication app(argc, argv);                                                                        \
        orva::configureApplication();                                                                        \
        orva::usePrinting(&orva::linkedPrinting());                                                       \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
