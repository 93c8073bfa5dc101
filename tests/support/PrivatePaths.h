#pragma once

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testing {

// Settings and Qt's own dialog history go to Qt's test paths, the
// running-copy lock and socket to a runtime folder of this process's own, so
// nothing a test does reaches the user's. Make it before the application.
class PrivatePaths {
public:
    PrivatePaths() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

private:
    QTemporaryDir m_runtime;
};

} // namespace testing

// Like QTEST_GUILESS_MAIN, with private paths.
#define ORVA_GUILESS_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char *argv[]) {                                                                       \
        testing::PrivatePaths paths;                                                                         \
        QCoreApplication app(argc, argv);                                                                    \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
