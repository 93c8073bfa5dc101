#include "platform/RunningCopy.h"
#include "tests/support/PrivatePaths.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// The hand-over of a report between two copies, both ends in this process:
// the later copy's side runs on a thread of its own, as it blocks.
class TestRunningCopy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathReachesTheRunningCopy();
    void nobodyListening();
    void socketLeftBehindIsReplaced();
    void callersThatNeverFinishDontBlockOthers();
    void handOverInAnyFolder_data();
    void handOverInAnyFolder();
    void anotherUsersSocketIsNotTalkedTo();
    void lockAndSocketStayOutOfSharedFolders();

private:
    // Hands `path` over from another thread while this one runs the event loop.
    bool handOverFromAnotherCopy(const QString &socket, const QString &path, int timeoutMs = 3000);
};

bool TestRunningCopy::handOverFromAnotherCopy(const QString &socket, const QString &path, int timeoutMs) {
    std::atomic<int> result{-1};
    std::thread other([&] { result = orva::RunningCopyLink::handOver(socket, path, timeoutMs) ? 1 : 0; });
    // The other copy always gives up by its deadline.
    while (result == -1)
        QTest::qWait(10);
    other.join();
    return result == 1;
}

void TestRunningCopy::pathReachesTheRunningCopy() {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("copy.socket"));
    orva::RunningCopyLink link(socket);
    QStringList received;
    QVERIFY(link.listen([&](const QString &path) { received.append(path); }));

    const QString path = QStringLiteral("/home/ann/Reports/Ann Lee – 1980.flo");
    QVERIFY(handOverFromAnotherCopy(socket, path));
    QTRY_COMPARE(received, QStringList{path});
    QVERIFY(handOverFromAnotherCopy(socket, QStringLiteral("/tmp/second.flo")));
    QTRY_COMPARE(received.size(), 2);

    // No path, or one that no file system allows, is not sent.
    QVERIFY(!handOverFromAnotherCopy(socket, QString()));
    QVERIFY(!handOverFromAnotherCopy(socket, QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b.flo")));
    QCoreApplication::processEvents();
    QCOMPARE(received.size(), 2);
}

void TestRunningCopy::nobodyListening() {
    QTemporaryDir dir;
    QVERIFY(!handOverFromAnotherCopy(dir.filePath(QStringLiteral("none.socket")),
                                     QStringLiteral("/tmp/a.flo"), 300));
}

void TestRunningCopy::socketLeftBehindIsReplaced() {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("copy.socket"));
    QFile leftBehind(socket);
    QVERIFY(leftBehind.open(QIODevice::WriteOnly));
    leftBehind.close();

    orva::RunningCopyLink link(socket);
    QStringList received;
    QVERIFY(link.listen([&](const QString &path) { received.append(path); }));
    QVERIFY(handOverFromAnotherCopy(socket, QStringLiteral("/tmp/a.flo")));
    QTRY_COMPARE(received, QStringList{QStringLiteral("/tmp/a.flo")});
}

// A caller that connects and says nothing, and one that sends far more than a
// path without ever ending the line: neither is taken for a path, and a
// proper hand-over still gets through while they hang on.
void TestRunningCopy::callersThatNeverFinishDontBlockOthers() {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("copy.socket"));
    orva::RunningCopyLink link(socket);
    QStringList received;
    QVERIFY(link.listen([&](const QString &path) { received.append(path); }));

    const auto connectRaw = [&socket] {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(socket);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? fd : -1;
    };
    const int silent = connectRaw();
    const int flooding = connectRaw();
    QVERIFY(silent >= 0 && flooding >= 0);
    const QByteArray flood(100 * 1024, 'x');
    qsizetype sent = 0;
    for (int i = 0; i < 200 && sent < flood.size(); ++i) {
        const ssize_t now = ::send(flooding, flood.constData() + sent,
                                   static_cast<size_t>(flood.size() - sent), MSG_NOSIGNAL);
        if (now > 0)
            sent += now;
        QTest::qWait(5);
    }

    QVERIFY(handOverFromAnotherCopy(socket, QStringLiteral("/tmp/a.flo")));
    QTRY_COMPARE(received, QStringList{QStringLiteral("/tmp/a.flo")});
    ::close(silent);
    ::close(flooding);
    QTest::qWait(50);
    QCOMPARE(received, QStringList{QStringLiteral("/tmp/a.flo")});
}

void TestRunningCopy::handOverInAnyFolder_data() {
    QTest::addColumn<int>("folderBytes"); // the folder's path at least this long
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("folderInTheWay"); // a stale folder where the socket goes
    QTest::newRow("folder path of 86 bytes") << 86 << QStringLiteral("/tmp/a.flo") << false;
    QTest::newRow("folder path of 300 bytes") << 300 << QStringLiteral("/tmp/a.flo") << false;
    QTest::newRow("newline in the file name") << 0 << QStringLiteral("/tmp/a\nb.flo") << false;
    QTest::newRow("file name of odd characters")
        << 0 << QStringLiteral("/tmp/ \r\t\u00e9\u4e2d\U0001F33B ok.flo") << false;
    QTest::newRow("a folder where the socket goes") << 0 << QStringLiteral("/tmp/a.flo") << true;
}

// Whatever the runtime folder's path, the file's name or what a crash left at
// the socket's path, the report gets through.
void TestRunningCopy::handOverInAnyFolder() {
    QFETCH(int, folderBytes);
    QFETCH(QString, file);
    QFETCH(bool, folderInTheWay);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    while (folder.size() < folderBytes)
        folder +=
            QStringLiteral("/") + QString(qMin<qsizetype>(60, folderBytes - folder.size()), QLatin1Char('f'));
    QVERIFY(QDir().mkpath(folder));
    const QString socket = orva::RunningCopyLink::socketPathIn(folder);
    if (folderInTheWay) {
        QVERIFY(QDir().mkpath(socket + QStringLiteral("/inside")));
        QFile inside(socket + QStringLiteral("/inside/file"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
    }

    orva::RunningCopyLink link(socket);
    QStringList received;
    QVERIFY(link.listen([&](const QString &path) { received.append(path); }));
    QVERIFY(handOverFromAnotherCopy(socket, file));
    QTRY_COMPARE(received, QStringList{file});
}

// A socket another user made (planted in a folder it could write to) hears
// nothing: neither the report's path nor that one is open.
void TestRunningCopy::anotherUsersSocketIsNotTalkedTo() {
    if (::geteuid() != 0)
        QSKIP("running as another user needs root");
    constexpr uid_t kOther = 34567;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString socket = orva::RunningCopyLink::socketPathIn(dir.path());
    int pipeFds[2];
    QVERIFY(::pipe(pipeFds) == 0);
    const pid_t listener = ::fork();
    if (listener == 0) {
        // Another user's listener that takes whatever comes and says "ok".
        ::close(pipeFds[0]);
        if (::setresgid(kOther, kOther, kOther) != 0 || ::setresuid(kOther, kOther, kOther) != 0)
            ::_exit(2);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(socket);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            ::chmod(native.constData(), 0666) != 0 || ::listen(fd, 8) != 0)
            ::_exit(3);
        [[maybe_unused]] const ssize_t ready = ::write(pipeFds[1], "L", 1);
        for (;;) {
            const int caller = ::accept(fd, nullptr, nullptr);
            char chunk[256];
            const ssize_t got = ::read(caller, chunk, sizeof chunk);
            if (got > 0) {
                [[maybe_unused]] const ssize_t told = ::write(pipeFds[1], chunk, static_cast<size_t>(got));
                [[maybe_unused]] const ssize_t ok = ::write(caller, "ok\n", 3);
            }
            ::close(caller);
        }
    }
    ::close(pipeFds[1]);
    char ready = 0;
    QCOMPARE(::read(pipeFds[0], &ready, 1), ssize_t(1));

    const bool taken = handOverFromAnotherCopy(socket, QStringLiteral("/home/ann/secret.flo"), 500);

    ::kill(listener, SIGKILL);
    ::waitpid(listener, nullptr, 0);
    QByteArray heard;
    char chunk[256];
    for (ssize_t got; (got = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;)
        heard.append(chunk, got);
    ::close(pipeFds[0]);
    QVERIFY(!taken);
    QCOMPARE(heard, QByteArray());
}

// Without a usable runtime folder (another user made ours), the lock and the
// socket go to the user's cache, never into the shared temporary folder.
void TestRunningCopy::lockAndSocketStayOutOfSharedFolders() {
    if (::geteuid() != 0)
        QSKIP("making a folder of another user needs root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shared = dir.filePath(QStringLiteral("tmp"));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(shared) && QDir().mkpath(home + QStringLiteral("/.cache")));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QByteArray environment[][2] = {
        {"TMPDIR", QFile::encodeName(shared)},
        {"HOME", QFile::encodeName(home)},
        {"XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache"))},
        {"XDG_RUNTIME_DIR", {}},
        {"USER", "root"}};
    QHash<QByteArray, QByteArray> saved;
    for (const auto &[name, value] : environment) {
        saved.insert(name, qgetenv(name.constData()));
        if (value.isEmpty())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
    const auto restore = qScopeGuard([&] {
        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            if (it.value().isEmpty())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    });
    // Another user got there first with the folder Qt would fall back to.
    const QString foreign = shared + QStringLiteral("/runtime-root");
    QVERIFY(QDir().mkdir(foreign));
    QVERIFY(::chown(QFile::encodeName(foreign).constData(), 34567, 34567) == 0);
    QVERIFY(::chmod(QFile::encodeName(foreign).constData(), 0700) == 0);

    orva::RunningCopy running;
    QVERIFY(!running.anotherRuns());
    QStringList opened;
    running.acceptHandOvers([&](const QString &path) { opened.append(path); });

    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                                QStringLiteral("/" ORVA_EXECUTABLE);
    const QStringList inCache =
        QDir(cacheFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(inCache, QStringList({ORVA_EXECUTABLE ".lock", ORVA_EXECUTABLE ".socket"}));
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("runtime-root")});

    // A later copy finds the running one there.
    orva::RunningCopy later;
    QVERIFY(later.anotherRuns());
    bool handed = false;
    std::thread other([&] { handed = later.handOver(QStringLiteral("/tmp/b.flo")); });
    QTRY_COMPARE(opened, QStringList{QStringLiteral("/tmp/b.flo")});
    other.join();
    QVERIFY(handed);
}

ORVA_GUILESS_TEST_MAIN(TestRunningCopy)
#include "tst_runningcopy.moc"
