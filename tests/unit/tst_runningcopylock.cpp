/*
 * Checks how RunningCopyLock claims a lock file: it takes a list of candidate folders and a file
 * name, and claim() reports Claimed, AnotherRuns or Unguarded. The tests plant leftover lock
 * files, hold locks through a second RunningCopyLock or a raw flock(), and make the first folder
 * unfit by putting a file in its way, mounting a small file system over it, giving it a foreign
 * owner or making it world-writable. They then check which folder ends up holding the lock and
 * what the file says. Each test works inside its own QTemporaryDir. Forked children act as
 * processes that have ended or are still running.
 */
#include "files/AtomicWrite.h"
#include "platform/RunningCopyLock.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using orva::RunningCopyLock;
using Outcome = RunningCopyLock::Outcome;

namespace {

using testing::contents;
using testing::put;

// Builds lock-file text as three newline-ended lines: process id, program name and host. For
// example, lockSaying(42, "app", "box") gives "42\napp\nbox\n".
QByteArray lockSaying(qint64 pid, const QByteArray &program, const QByteArray &host) {
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n';
}

// The id of a process that has ended.
qint64 endedPid() {
    // The child exits at once, and waitpid() reaps it so it is not left as a zombie; the returned
    // id names no live process at the moment of return.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What makes the first folder unfit for the lock.
enum class Unfit { FileInTheWay, ReadOnly, AnotherUsers, EverybodyMayWrite };

} // namespace

// Registers Unfit so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(Unfit)

class TestRunningCopyLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // As the program does first thing: a write beyond a file-size limit fails.
    void initTestCase() { orva::ignoreFileSizeSignal(); }
    void leftOverLocksAreTakenOver_data();
    void leftOverLocksAreTakenOver();
    void runningCopyKeepsItsLock();
    void runningCopyIsRecognisedByWhatItsLockSays_data();
    void runningCopyIsRecognisedByWhatItsLockSays();
    void unusableFolderGivesWayToTheNext_data();
    void unusableFolderGivesWayToTheNext();
    void lockWithoutRoomForItsWordsStillLocks_data();
    void lockWithoutRoomForItsWordsStillLocks();
    void noUsableFolderIsAFailureNotAnotherCopy();
};

// In every row the lock file is left with no flock() held on it. Only its text differs, from
// unreadable bytes to ids of dead, foreign or impossible processes.
void TestRunningCopyLock::leftOverLocksAreTakenOver_data() {
    QTest::addColumn<QByteArray>("leftOver");
    // The name of this test executable, in the local file-name encoding: the program name a copy
    // of the same executable would write.
    const QByteArray us = QFile::encodeName(QCoreApplication::applicationFilePath().section('/', -1));
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty (cut off while written)") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xff garbage\n\n\x7f");
    QTest::newRow("process id 0") << lockSaying(0, us, host);
    QTest::newRow("process id -1") << lockSaying(-1, us, host);
    // 99999999999 is larger than any process id pid_t can hold.
    QTest::newRow("process id far out of range") << lockSaying(99999999999LL, us, host);
    // The parent process is running, but the lock names another host, so it must not count as a
    // copy here.
    QTest::newRow("another machine's copy") << lockSaying(qint64(::getppid()), us, "elsewhere.example");
    QTest::newRow("ended process") << lockSaying(endedPid(), us, host);
    // Process 1 is running but names a different program.
    QTest::newRow("running process of another program") << lockSaying(1, "init", host);
}

// Nobody holds these: whatever they say, the start goes through.
void TestRunningCopyLock::leftOverLocksAreTakenOver() {
    QFETCH(QByteArray, leftOver);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("app.lock"));
    // The leftover file is written before claim() runs, so claim meets an existing file rather
    // than creating one.
    QVERIFY(put(file, leftOver));

    RunningCopyLock lock({dir.path()}, QStringLiteral("app.lock"));
    QCOMPARE(lock.claim(), Outcome::Claimed);
    QCOMPARE(lock.path(), file);
    // The file is rewritten with this process's own text, so leftover bytes do not survive the
    // claim.
    QCOMPARE(contents(file), RunningCopyLock::contentsForThisProcess());
}

// The first candidate folder lies under "missing", which is made a regular file just before the
// claim. The lock therefore has to land in the second folder.
void TestRunningCopyLock::runningCopyKeepsItsLock() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString second = dir.filePath(QStringLiteral("second"));
    // A copy that had to use its second folder keeps later copies out too.
    auto first = std::make_unique<RunningCopyLock>(
        QStringList{dir.filePath(QStringLiteral("missing/x")), second}, QStringLiteral("app.lock"));
    // This happens after construction and before claim(), so it is claim() that meets the blocked
    // path.
    QVERIFY(put(dir.filePath(QStringLiteral("missing")), "a file where the folder should be"));
    QCOMPARE(first->claim(), Outcome::Claimed);
    QCOMPARE(first->path(), QDir(second).filePath(QStringLiteral("app.lock")));

    // With the file gone, a later copy's first folder is usable. Each later claim still reports
    // AnotherRuns, so later copies find the running copy's lock in its second folder.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("missing"))));
    for (int i = 0; i < 3; ++i) {
        RunningCopyLock later({dir.filePath(QStringLiteral("missing/x")), second},
                              QStringLiteral("app.lock"));
        QCOMPARE(later.claim(), Outcome::AnotherRuns);
    }
    // However old its lock file, the running copy keeps it.
    QFile(first->path())
        .setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    RunningCopyLock again({second}, QStringLiteral("app.lock"));
    QCOMPARE(again.claim(), Outcome::AnotherRuns);
    // Failed claims leave the holder's text untouched.
    QCOMPARE(contents(first->path()), RunningCopyLock::contentsForThisProcess());

    // Destroying the holder releases its lock, and only then does a new claim succeed.
    first.reset();
    RunningCopyLock next({second}, QStringLiteral("app.lock"));
    QCOMPARE(next.claim(), Outcome::Claimed);
}

void TestRunningCopyLock::runningCopyIsRecognisedByWhatItsLockSays_data() {
    // The test replaces CHILD with the id of a child it keeps alive while namesRunningCopy() runs.
    QTest::addColumn<QByteArray>("says"); // CHILD stands for a running copy's process id
    QTest::addColumn<bool>("running");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray us = QFile::encodeName(QCoreApplication::applicationFilePath().section('/', -1));
    QTest::newRow("a running copy") << "CHILD\n" + us + "\n" + host + "\n" << true;
    QTest::newRow("a running copy, no machine named") << "CHILD\n" + us + "\n\n" << true;
    // This very process does not count as another running copy.
    QTest::newRow("this very process") << lockSaying(qint64(::getpid()), us, host) << false;
    QTest::newRow("another machine") << "CHILD\n" + us + "\nelsewhere.example\n" << false;
    // Process 1 is alive, but it does not run this test's executable.
    QTest::newRow("another program") << lockSaying(1, us, host) << false;
    // Empty text never names a running copy.
    QTest::newRow("empty") << QByteArray() << false;
}

// Where there is no flock(), the file's words decide; a running copy of this
// program is another process running the same executable.
void TestRunningCopyLock::runningCopyIsRecognisedByWhatItsLockSays() {
    QFETCH(QByteArray, says);
    QFETCH(bool, running);
    // The child waits in pause() until it is killed. As a fork, it runs the same executable as the
    // test.
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    QVERIFY(child > 0);
    says.replace("CHILD", QByteArray::number(qint64(child)));
    // The child is killed and reaped before QCOMPARE. A failing comparison returns at once and
    // would otherwise leave the child running.
    const bool named = RunningCopyLock::namesRunningCopy(says);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    QCOMPARE(named, running);
}

void TestRunningCopyLock::unusableFolderGivesWayToTheNext_data() {
    QTest::addColumn<Unfit>("unfit");
    QTest::newRow("a file in the way") << Unfit::FileInTheWay;
    QTest::newRow("read-only file system") << Unfit::ReadOnly;
    QTest::newRow("another user's folder") << Unfit::AnotherUsers;
    QTest::newRow("a folder everybody may write to") << Unfit::EverybodyMayWrite;
}

// Each row spoils the first folder in a different way. The lock must then be made in the fallback
// folder.
void TestRunningCopyLock::unusableFolderGivesWayToTheNext() {
    QFETCH(Unfit, unfit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    const QString fallback = dir.filePath(QStringLiteral("cache/app"));
    // Holds the mount for the rest of the test when the ReadOnly row sets it up.
    std::unique_ptr<testing::FullFileSystem> fs;
    int heldThere = -1;
    // Closes the raw lock descriptor on every way out of the test, including QSKIP and failed
    // checks.
    const auto release = qScopeGuard([&heldThere] {
        if (heldThere >= 0)
            ::close(heldThere);
    });
    if (unfit == Unfit::FileInTheWay) {
        QVERIFY(put(runtime, "not a folder"));
    } else if (unfit == Unfit::AnotherUsers || unfit == Unfit::EverybodyMayWrite) {
        // Where another user may put or hold the lock, it doesn't guard anything.
        QVERIFY(QDir().mkdir(runtime));
        const QByteArray native = QFile::encodeName(runtime);
        // A lock held there, as by another user's running copy.
        heldThere = ::open(QFile::encodeName(QDir(runtime).filePath(QStringLiteral("app.lock"))).constData(),
                           O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // An exclusive flock() on the first folder's lock file. Had the lock used this folder,
        // claim() would report AnotherRuns, so Claimed proves the folder was passed over.
        QVERIFY(heldThere >= 0 && ::flock(heldThere, LOCK_EX | LOCK_NB) == 0);
        if (unfit == Unfit::AnotherUsers) {
            if (::geteuid() != 0)
                QSKIP("making a folder of another user needs root");
            // 34567 is an arbitrary id that is not the test's own. Mode 0700 gives access only to
            // that owner.
            QVERIFY(::chown(native.constData(), 34567, 34567) == 0 && ::chmod(native.constData(), 0700) == 0);
        } else {
            // 01777 is writable by everyone, with the sticky bit set.
            QVERIFY(::chmod(native.constData(), 01777) == 0);
        }
    } else {
        QVERIFY(QDir().mkdir(runtime));
        // The support helper mounts a small file system at the first folder; the test skips when
        // mounting is not possible.
        fs = std::make_unique<testing::FullFileSystem>(runtime, true);
        if (!fs->mounted())
            QSKIP("no small file system can be mounted here (needs root)");
    }

    RunningCopyLock lock({runtime, fallback}, QStringLiteral("app.lock"));
    QCOMPARE(lock.claim(), Outcome::Claimed);
    QCOMPARE(lock.path(), QDir(fallback).filePath(QStringLiteral("app.lock")));
    // The fallback folder is made with no read, write or search rights for others.
    QCOMPARE(QFileInfo(fallback).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    QCOMPARE(lock.folder(), fallback);

    // A later copy finds the running one there, and so where to reach it.
    RunningCopyLock second({runtime, fallback}, QStringLiteral("app.lock"));
    QCOMPARE(second.claim(), Outcome::AnotherRuns);
    QCOMPARE(second.folder(), fallback);
    // The lock file in the first folder stays absent or empty (QFileInfo reports size 0 for both).
    // The second copy wrote nothing there.
    QCOMPARE(QFileInfo(QDir(runtime).filePath(QStringLiteral("app.lock"))).size(), 0);
}

void TestRunningCopyLock::lockWithoutRoomForItsWordsStillLocks_data() {
    // When false, a file-size limit of 0 bytes is used instead.
    QTest::addColumn<bool>("fullFileSystem"); // else a file-size limit of 0 bytes
    QTest::newRow("full file system") << true;
    QTest::newRow("file-size limit") << false;
}

// flock() needs no room: a lock file that stays empty still keeps later
// copies out, and nothing is left in the next folder.
void TestRunningCopyLock::lockWithoutRoomForItsWordsStillLocks() {
    QFETCH(bool, fullFileSystem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    const QString fallback = dir.filePath(QStringLiteral("cache/app"));
    QVERIFY(QDir().mkdir(runtime));
    // Mode 0700, owned by the test's own user, keeps the folder from being rejected as shared. The
    // lock is expected to stay in it.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    std::unique_ptr<testing::FullFileSystem> fs;
    std::unique_ptr<testing::FileSizeLimit> limit;
    if (fullFileSystem) {
        fs = std::make_unique<testing::FullFileSystem>(runtime);
        if (!fs->mounted())
            QSKIP("no small file system can be mounted here (needs root)");
        // Fills the file system so that the lock's text cannot be written.
        QVERIFY(fs->fill());
    } else {
        // Because initTestCase() ignores the file-size signal, writes past the limit fail rather
        // than end the process.
        limit = std::make_unique<testing::FileSizeLimit>(0);
        QVERIFY(limit->active());
    }

    RunningCopyLock lock({runtime, fallback}, QStringLiteral("app.lock"));
    QCOMPARE(lock.claim(), Outcome::Claimed);
    // The claim stays in the first folder even though the lock's text could not be written.
    QCOMPARE(lock.folder(), runtime);
    RunningCopyLock second({runtime, fallback}, QStringLiteral("app.lock"));
    QCOMPARE(second.claim(), Outcome::AnotherRuns);
    QCOMPARE(second.folder(), runtime);
    // The fallback folder is never even created.
    QVERIFY(!QFileInfo::exists(fallback));
}

// Both candidates lie at or under a regular file, so no folder can hold the lock. That must be
// reported as Unguarded, not as another copy running.
void TestRunningCopyLock::noUsableFolderIsAFailureNotAnotherCopy() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QVERIFY(put(blocked, "not a folder"));
    RunningCopyLock lock({blocked, blocked + QStringLiteral("/deeper")}, QStringLiteral("app.lock"));
    QCOMPARE(lock.claim(), Outcome::Unguarded);
    const QString notAFolder = qt_error_string(ENOTDIR);
    // reason() has one line per folder, each the path, a colon and a space, then the system's text
    // for ENOTDIR, joined by a newline with none at the end.
    QCOMPARE(lock.reason(), QStringLiteral("%1: %2\n%1/deeper: %2").arg(blocked, notAFolder));
}

// Provides a QCoreApplication without a GUI, which applicationFilePath() in the data rows relies
// on.
QTEST_GUILESS_MAIN(TestRunningCopyLock)
#include "tst_runningcopylock.moc"
