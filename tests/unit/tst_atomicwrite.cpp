#include "files/AtomicWrite.h"
#include "tests/support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

mode_t modeOf(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

const QByteArray kOld = QByteArrayLiteral("the old report, all of it\r\n");
const QByteArray kNew = QByteArray(3000, 'n');

} // namespace

class TestAtomicWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replaces_data();
    void replaces();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
};

void TestAtomicWrite::replaces_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"new file", "existing file keeps its permissions", "symbolic link"})
        QTest::newRow(kind) << kind;
}

void TestAtomicWrite::replaces() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("report.flo"));
    QString written = file;
    mode_t expectedMode = 0666 & ~0022;
    const mode_t oldMask = ::umask(0022);
    if (kind == "existing file keeps its permissions") {
        QVERIFY(put(file, kOld));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        expectedMode = 0640;
    } else if (kind == "symbolic link") {
        QVERIFY(put(file, kOld));
        written = dir.filePath(QStringLiteral("link.flo"));
        QVERIFY(QFile::link(file, written));
        expectedMode = modeOf(file);
    }

    const QString failure = orva::writeFileAtomically(written, kNew);
    ::umask(oldMask);

    QCOMPARE(failure, QString());
    QCOMPARE(contents(file), kNew);
    QCOMPARE(modeOf(file), expectedMode);
    if (kind == "symbolic link") {
        QVERIFY(QFileInfo(written).isSymLink());
        QCOMPARE(entries(dir.path()), QStringList({"link.flo", "report.flo"}));
    } else {
        QCOMPARE(entries(dir.path()), QStringList{"report.flo"});
    }
}

void TestAtomicWrite::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file-size limit, nothing written") << "limit 0" << qt_error_string(EFBIG);
    QTest::newRow("file-size limit, part written") << "limit 100" << qt_error_string(EFBIG);
    QTest::newRow("full file system") << "full" << qt_error_string(ENOSPC);
}

void TestAtomicWrite::failedWriteKeepsTheOldFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<testing::FullFileSystem> full;
    if (kind == "full") {
        full = std::make_unique<testing::FullFileSystem>(dir.path());
        if (!full->mounted())
            QSKIP("no small file system can be mounted here (needs root)");
    }
    const QString file = dir.filePath(QStringLiteral("report.flo"));
    QVERIFY(put(file, kOld));
    if (full)
        QVERIFY(full->fill());
    const QStringList before = entries(dir.path());

    QString failure;
    if (kind.startsWith(QStringLiteral("limit"))) {
        testing::FileSizeLimit limit(kind.mid(6).toULong());
        QVERIFY(limit.active());
        failure = orva::writeFileAtomically(file, kNew);
    } else {
        failure = orva::writeFileAtomically(file, kNew);
    }

    QCOMPARE(failure, reason);
    QCOMPARE(contents(file), kOld);
    QCOMPARE(entries(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "tst_atomicwrite.moc"
