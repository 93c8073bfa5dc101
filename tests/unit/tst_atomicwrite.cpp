/*
 * Exercises orva::writeFileAtomically, which returns an empty string on success or a reason text
 * on failure, against real files in temporary folders. One group replaces new files, existing
 * files and symbolic links while keeping permission bits. Another causes failures from a file-size
 * limit or a full file system, which must leave the old contents and the folder listing unchanged.
 * Further cases use names at the file-system length limit, and symbolic links in shared sticky
 * folders that must be refused where the kernel would not follow them, with orva::writeRefusal
 * giving the same reason.
 */
#include "files/AtomicWrite.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::contents;
using testing::put;

// Permission bits including set-id and sticky bits, or 0 when stat fails, so a missing file
// matches no expected mode other than 0.
mode_t modeOf(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Sorted names including hidden ones, so a temporary file left behind by a write shows up in
// comparisons.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

const QByteArray kOld = QByteArrayLiteral("the old report, all of it\r\n");
// 3000 bytes, more than the 100-byte size limit below, so that row writes part of the new data
// before failing.
const QByteArray kNew = QByteArray(3000, 'n');

// What the save is aimed at.
enum class Target { NewFile, ExistingFile, Link };

} // namespace

Q_DECLARE_METATYPE(Target)

class TestAtomicWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // As the program does first thing: a write beyond a file-size limit fails.
    void initTestCase() { orva::ignoreFileSizeSignal(); }
    void replaces_data();
    void replaces();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void namesUpToTheLongestSave_data();
    void namesUpToTheLongestSave();
    void linksOnlyWhereTheKernelFollows_data();
    void linksOnlyWhereTheKernelFollows();
};

void TestAtomicWrite::replaces_data() {
    QTest::addColumn<Target>("target");
    QTest::newRow("new file") << Target::NewFile;
    QTest::newRow("existing file keeps its permissions") << Target::ExistingFile;
    QTest::newRow("symbolic link") << Target::Link;
}

void TestAtomicWrite::replaces() {
    QFETCH(Target, target);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("report.flo"));
    QString written = file;
    // With umask 0022 a new file gets 0666 & ~0022 = 0644. The umask is set here so the
    // expectation does not depend on the environment, and it is restored right after the write.
    mode_t expectedMode = 0666 & ~0022;
    const mode_t oldMask = ::umask(0022);
    if (target == Target::ExistingFile) {
        QVERIFY(put(file, kOld));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        expectedMode = 0640;
    } else if (target == Target::Link) {
        QVERIFY(put(file, kOld));
        // The save goes through link.flo: the target must be rewritten and keep its own mode, and
        // the link must stay a link.
        written = dir.filePath(QStringLiteral("link.flo"));
        QVERIFY(QFile::link(file, written));
        expectedMode = modeOf(file);
    }

    const QString failure = orva::writeFileAtomically(written, kNew);
    ::umask(oldMask);

    QCOMPARE(failure, QString());
    QCOMPARE(contents(file), kNew);
    QCOMPARE(modeOf(file), expectedMode);
    // For a link the folder holds exactly the link and its target, otherwise only the file, so no
    // temporary file remains.
    if (target == Target::Link) {
        QVERIFY(QFileInfo(written).isSymLink());
        QCOMPARE(entries(dir.path()), QStringList({"link.flo", "report.flo"}));
    } else {
        QCOMPARE(entries(dir.path()), QStringList{"report.flo"});
    }
}

void TestAtomicWrite::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<int>("sizeLimit"); // bytes; -1: a full file system instead
    QTest::addColumn<QString>("reason");
    // EFBIG at limits of 0 and 100 bytes, and ENOSPC on the full file system, compared as the
    // system's error strings.
    QTest::newRow("file-size limit, nothing written") << 0 << qt_error_string(EFBIG);
    QTest::newRow("file-size limit, part written") << 100 << qt_error_string(EFBIG);
    QTest::newRow("full file system") << -1 << qt_error_string(ENOSPC);
}

void TestAtomicWrite::failedWriteKeepsTheOldFile() {
    QFETCH(int, sizeLimit);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<testing::FullFileSystem> full;
    if (sizeLimit < 0) {
        // Only for the full-file-system row: a small file system at the folder, which needs root;
        // otherwise the row is skipped.
        full = std::make_unique<testing::FullFileSystem>(dir.path());
        if (!full->mounted())
            QSKIP("no small file system can be mounted here (needs root)");
    }
    const QString file = dir.filePath(QStringLiteral("report.flo"));
    QVERIFY(put(file, kOld));
    // Filled only after the old file is written, so the old contents fit and the new write has no
    // room.
    if (full)
        QVERIFY(full->fill());
    const QStringList before = entries(dir.path());

    QString failure;
    if (sizeLimit >= 0) {
        // The limit object lives only inside this block, so it covers the write and not the checks
        // that read the file back.
        testing::FileSizeLimit limit(static_cast<rlim_t>(sizeLimit));
        QVERIFY(limit.active());
        failure = orva::writeFileAtomically(file, kNew);
    } else {
        failure = orva::writeFileAtomically(file, kNew);
    }

    QCOMPARE(failure, reason);
    QCOMPARE(contents(file), kOld);
    // The listing must match the one taken before the write, so a failed write leaves no partial
    // temporary file.
    QCOMPARE(entries(dir.path()), before);
}

void TestAtomicWrite::namesUpToTheLongestSave_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("existing");
    // Total name lengths in bytes, including the four-byte .flo suffix; 255 is the longest name
    // common Linux file systems accept.
    for (const int length : {249, 250, 255}) {
        const QByteArray name = QByteArray(length - 4, 'n') + ".flo";
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes, new").arg(length))) << name << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes, existing").arg(length))) << name << true;
    }
    // Cut anywhere, a two-byte letter would leave a name that reads back differently.
    QTest::newRow("254 bytes of two-byte letters") << QString(125, QChar(0xE9)).toUtf8() + ".flo" << false;
}

// The new file is made beside a name as long as the file system takes, and
// nothing else is left in the folder.
void TestAtomicWrite::namesUpToTheLongestSave() {
    QFETCH(QByteArray, name);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QFile::decodeName(name));
    if (existing)
        QVERIFY(put(file, kOld));

    QCOMPARE(orva::writeFileAtomically(file, kNew), QString());
    QCOMPARE(contents(file), kNew);
    // Exactly one entry afterwards: the saved name itself.
    QCOMPARE(entries(dir.path()), QStringList{QFile::decodeName(name)});
}

enum class LinkOwner { User, FolderOwner, Other };

void TestAtomicWrite::linksOnlyWhereTheKernelFollows_data() {
    QTest::addColumn<LinkOwner>("owner");
    QTest::addColumn<bool>("sharedFolder"); // sticky, and everybody may write
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<bool>("onTheWay"); // a link to a folder the path goes through
    QTest::addColumn<bool>("followed");
    // The rows follow the kernel's protected-symlink rule. In a sticky, world-writable folder a
    // link is followed only when its owner is the follower or the folder's owner; outside such a
    // folder, a link by any owner is followed.
    QTest::newRow("another user's link in a shared folder")
        << LinkOwner::Other << true << false << false << false;
    QTest::newRow("another user's dangling link in a shared folder")
        << LinkOwner::Other << true << true << false << false;
    QTest::newRow("another user's link to a folder, in a shared folder")
        << LinkOwner::Other << true << false << true << false;
    QTest::newRow("the user's own link in a shared folder")
        << LinkOwner::User << true << false << false << true;
    QTest::newRow("the folder owner's link in a shared folder")
        << LinkOwner::FolderOwner << true << false << false << true;
    QTest::newRow("another user's link in a folder of its own")
        << LinkOwner::Other << false << false << false << true;
}

// A link planted by another user in a shared folder never sends the save to
// the user's own files; links the kernel itself would follow still work.
void TestAtomicWrite::linksOnlyWhereTheKernelFollows() {
    QFETCH(LinkOwner, owner);
    QFETCH(bool, sharedFolder);
    QFETCH(bool, dangling);
    QFETCH(bool, onTheWay);
    QFETCH(bool, followed);
    // Runs only as root, so in the User rows root owns the link, and the two fixed ids are users
    // other than root.
    if (::geteuid() != 0)
        QSKIP("making files of other users needs root");
    constexpr uid_t kFolderOwner = 23456;
    constexpr uid_t kOther = 34567;
    QTemporaryDir home;
    QTemporaryDir shared;
    QVERIFY(home.isValid() && shared.isValid());
    const QByteArray sharedName = QFile::encodeName(shared.path());
    QVERIFY(::chown(sharedName.constData(), kFolderOwner, kFolderOwner) == 0);
    // 01777 makes the folder sticky and writable by everybody; 0755 gives an ordinary folder with
    // the same owner.
    QVERIFY(::chmod(sharedName.constData(), sharedFolder ? 01777 : 0755) == 0);
    const QString precious = home.filePath(QStringLiteral("precious.txt"));
    if (!dangling)
        QVERIFY(put(precious, kOld));

    // With onTheWay the link is a path component, so the save would pass through
    // shared/folder/precious.txt into the home folder.
    const QString link = shared.filePath(onTheWay ? QStringLiteral("folder") : QStringLiteral("report.flo"));
    QVERIFY(QFile::link(onTheWay ? home.path() : precious, link));
    const uid_t linkOwner = owner == LinkOwner::User          ? ::geteuid()
                            : owner == LinkOwner::FolderOwner ? kFolderOwner
                                                              : kOther;
    QVERIFY(::lchown(QFile::encodeName(link).constData(), linkOwner, linkOwner) == 0);
    const QString saved = onTheWay ? link + QStringLiteral("/precious.txt") : link;

    const QString failure = orva::writeFileAtomically(saved, kNew);

    // Every refusal gives one fixed reason, and writeRefusal on the same path reports the same
    // text.
    QCOMPARE(failure, followed ? QString()
                               : QStringLiteral("It is a link that another user made in a shared folder."));
    QCOMPARE(orva::writeRefusal(saved), followed ? QString() : failure);
    // A refused save leaves precious.txt as it was, or absent for a dangling link, which contents
    // reports as <unreadable>. A followed save replaces it with the new data.
    QCOMPARE(contents(precious), followed ? kNew : dangling ? QByteArray("<unreadable>") : kOld);
    QCOMPARE(entries(home.path()), dangling && !followed ? QStringList() : QStringList{"precious.txt"});
    QVERIFY(QFileInfo(link).isSymLink());
    // The shared folder still holds only the link, with no temporary file left beside it.
    QCOMPARE(entries(shared.path()).size(), 1);
}

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "tst_atomicwrite.moc"
