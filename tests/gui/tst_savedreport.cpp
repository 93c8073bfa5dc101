/*
 * Drives the program's report files end to end through a scripted `testing::ProgramRun`, with file
 * dialogs answered from a queue and message boxes recorded instead of shown. Each test builds its
 * case in a fresh temporary folder, then uses `makeReport` and `save` to write a file or `open` to
 * read one, and checks the file bytes, the recorded messages and what the entry and report windows
 * show afterwards. `nextRun` swaps in a new program run, so a file read back cannot draw on
 * anything left in memory. Data-driven tests feed file contents, broken paths and save faults
 * through enums and byte fixtures; `runEnded` restores permissions so the folder can be removed.
 */
#include "engine/BirthData.h"
#include "files/Cp1252.h"
#include "files/ReportFile.h"
#include "tests/support/FileFaults.h"
#include "tests/support/FileNameRows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ReportDocumentWindow.h"
#include "ui_ReportView.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportView/ReportView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The message texts are compared verbatim, double space and trailing newline included; `kNotSaved`
// is only the start of the save-failure message, which carries a reason after it.
const QString kCheckFile = QStringLiteral("Please Check The File.");
const QString kEnterName = QStringLiteral("Please Enter  Your Name !");
const QString kNotSaved = QStringLiteral("The report could not be saved.\n");

// Builds file bytes with the program's own line encoder, so fixtures match what a save writes:
// name, day, month name, year, one per line.
QByteArray fileOf(const QString &name, const QString &day, const QString &month, const QString &year) {
    return orva::encodeLines({name, day, month, year});
}

// The shared well-formed fixture; the tests that open it unchanged expect the Capricorn reading.
QByteArray annFile() {
    return fileOf(QStringLiteral("ANN"), QStringLiteral("5"), QStringLiteral("January"),
                  QStringLiteral("1980"));
}

// A failed check here is recorded but only returns from this helper; the calling test then goes on
// with a missing or short file.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    // An unreadable file yields a marker that cannot match a real report's bytes, rather than an
    // empty array that might.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Used to skip cases that rely on a permission root ignores.
bool runningAsRoot() {
    return ::geteuid() == 0;
}
// What stands in the way of a save over an earlier file.
enum class Fault {
    MissingFolder,
    FolderInTheWay,
    ReadOnlyFile,
    ReadOnlyFolder,
    NoWritePermission,
    OwnerMayNotWrite,
    // These two faults are produced with `testing::FileSizeLimit` (0 and 10) during the save
    // rather than by changing the file.
    WriteFailsAtOnce,
    WriteFailsPartWay,
    FullFileSystem,
};
// A file name the reader is pointed at that holds no readable report.
enum class Unusable { Nonexistent, Folder, Unreadable, Pipe, Device, Huge };
} // namespace

// Needed so `QTest::addColumn` and `QFETCH` can carry the enums as row data.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Unusable)

class TestSavedReport : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void saveWritesTheCapturedValues();
    void roundTrip_data();
    void roundTrip();
    void openFile_data();
    void openFile();
    void unusableFilesEndInTheNameMessage_data();
    void unusableFilesEndInTheNameMessage();
    void fileNameCheck_data();
    void fileNameCheck();
    void spacesOnlyNameSavesEmptyLine();
    void cancelledDialogsDoNothing();
    void failedSaveKeepsEarlierFile_data();
    void failedSaveKeepsEarlierFile();
    void openButtonAndMenuRunTheReader_data();
    void openButtonAndMenuRunTheReader();

private:
    void runStarted() override;
    void runEnded() override;
    orva::EntryWindow *entry();
    void choose(const QString &name, int day, const QString &month, int year);
    void makeReport(const QString &name, int day, const QString &month, int year);
    void save(const QString &path);
    void open(const QString &path);
    void nextRun();
    // Resolves against the folder made in `runStarted`, so it is only valid between `runStarted`
    // and `runEnded`.
    QString path(const QString &name) const { return dir->filePath(name); }
    QStringList entryState();
    void expectReportShown(const QString &sign);

    // Recreated for each run and removed in `runEnded` after its permissions are given back.
    std::unique_ptr<QTemporaryDir> dir;
    // Set only by the full-file-system case; it is built on the temporary folder's path.
    std::unique_ptr<testing::FullFileSystem> fullFileSystem;
};

void TestSavedReport::runStarted() {
    // Every helper that builds a path depends on this folder existing.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestSavedReport::runEnded() {
    // Released first, as it was made on the folder that is cleaned up and removed next.
    fullFileSystem.reset();
    // Give back whatever a test took away, so the folder can be removed.
    for (const QFileInfo &info : QDir(dir->path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        ::chmod(QFile::encodeName(info.filePath()).constData(), 0700);
    ::chmod(QFile::encodeName(dir->path()).constData(), 0700);
    // Removing the folder only works after the chmod calls above restored write and search rights.
    dir.reset();
}

orva::EntryWindow *TestSavedReport::entry() {
    orva::EntryWindow *window = app->entry();
    // The entry window is shown only while no report view exists, so a call during a report does
    // not bring the entry window forward.
    if (!window->isVisible() && !app->session.reportView())
        window->show();
    return window;
}

void TestSavedReport::choose(const QString &name, int day, const QString &month, int year) {
    Ui::EntryWindow *ui = entry()->controls();
    ui->nameEdit->setText(name);
    // The lists are indexed from their first entry: day 5 is index 4, and year 1980 is index 80,
    // since index 0 is 1900.
    ui->dayList->setCurrentIndex(day - 1);
    ui->monthList->setCurrentIndex(ui->monthList->findText(month));
    ui->yearList->setCurrentIndex(year - 1900);
}

void TestSavedReport::makeReport(const QString &name, int day, const QString &month, int year) {
    choose(name, day, month, year);
    entry()->proceed();
    // No recorded message means the entry was accepted; a report view must then exist.
    QVERIFY(app->dialogs.messages.isEmpty());
    QVERIFY(app->session.reportView());
}

void TestSavedReport::save(const QString &file) {
    // Queues the answer for the next file dialog; an empty path is how `cancelledDialogsDoNothing`
    // cancels it.
    app->dialogs.fileAnswers.enqueue(file);
    // Needs a current report, so `makeReport` must have run first.
    app->session.saveReport(*app->session.currentReport());
}

void TestSavedReport::open(const QString &file) {
    app->dialogs.fileAnswers.enqueue(file);
    // Makes sure the entry window exists and is shown before the Open command runs, as when the
    // user clicks it there.
    entry();
    app->session.openReport();
}

// As if the program had ended and started again.
void TestSavedReport::nextRun() {
    // The old run is destroyed before the new one is made, so two runs never exist at once.
    app.reset();
    app = std::make_unique<testing::ProgramRun>();
}

QStringList TestSavedReport::entryState() {
    // Reads through `app->entry()` rather than `entry()`, so checking the state never shows the
    // window.
    Ui::EntryWindow *ui = app->entry()->controls();
    return {ui->nameEdit->text(), ui->dayList->currentText(), ui->monthList->currentText(),
            ui->yearList->currentText()};
}

void TestSavedReport::expectReportShown(const QString &sign) {
    QVERIFY(app->dialogs.messages.isEmpty());
    orva::ReportView *display = app->session.reportView();
    QVERIFY(display);
    QVERIFY(display->isVisible());
    QVERIFY(!app->entry()->isVisible());
    QCOMPARE(display->controls()->sunSignText->text(), sign);
}

// The report is made, the entry window is then changed, and the save must use the values captured
// when the report was made.
void TestSavedReport::saveWritesTheCapturedValues() {
    const QString file = path(QStringLiteral("ann.flo"));
    // The earlier content is longer than the report, so the exact comparison below also proves no
    // old tail survives.
    writeFile(file, "an older, longer report that is replaced");
    makeReport(QStringLiteral("ANN"), 5, QStringLiteral("January"), 1980);
    // What the entry window shows now is not what the report was made from.
    app->entry()->controls()->nameEdit->setText(QStringLiteral("BOB"));

    app->dialogs.fileAnswers.enqueue(file);
    // The Print button opens the document window modally; this hook clicks Save inside it while it
    // is open.
    app->dialogs.whileModal = [](QDialog *window) {
        static_cast<orva::ReportDocumentWindow *>(window)->controls()->saveButton->click();
    };
    app->session.reportView()->controls()->printButton->click();
    QCOMPARE(app->dialogs.modalWindows.size(), 1);

    QVERIFY(app->dialogs.messages.isEmpty());
    // The four encoded lines of the report that was made, each ending in CR LF; the later name in
    // the entry window is absent.
    QCOMPARE(readFile(file), QByteArray("\x96\xA3\xA3\r\n"
                                        "\x8A\r\n"
                                        "\x9F\xB6\xC3\xCA\xB6\xC7\xCE\r\n"
                                        "\x86\x8E\x8D\x85\r\n"));
    // Hidden entries are listed too, so a leftover temporary file from the save would fail this.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("ann.flo")});

    QCOMPARE(app->dialogs.fileDialogs.size(), 1);
    const orva::FileDialogOptions options = app->dialogs.fileDialogs.first();
    QCOMPARE(options.title, QStringLiteral("Orva Free Devore Zudadoror"));
    QCOMPARE(options.filter, QStringLiteral("Orva Free Devore Zudadoror (*.flo)"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("flo"));
    // Saving asks before replacing a file and does not require one to exist; opening, below, is
    // the reverse.
    QVERIFY(options.confirmOverwrite);
    QVERIFY(!options.fileMustExist);
}

void TestSavedReport::roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("sign");
    QTest::newRow("ANN") << "ANN" << 5 << "January" << 1980 << "Capricorn";
    // Checks a leap day and that inner spaces in a name survive the round trip.
    QTest::newRow("inner spaces, leap day") << "MARY  JANE" << 29 << "February" << 2000 << "Pisces";
    // Day 31, December and 2050 are the final entries of their lists.
    QTest::newRow("last entries") << "Z" << 31 << "December" << 2050 << "Capricorn";
    // The expected values trim the name, so leading and trailing spaces are dropped on storing.
    QTest::newRow("padded name is stored trimmed") << "  BO B " << 21 << "June" << 1900 << "Cancer";
}

void TestSavedReport::roundTrip() {
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(int, year);
    QFETCH(QString, sign);
    const QString file = path(QStringLiteral("report.flo"));
    makeReport(name, day, month, year);
    save(file);
    QVERIFY(app->dialogs.messages.isEmpty());

    // Reading in a fresh run proves the values came from the file.
    nextRun();
    open(file);

    expectReportShown(sign);
    const QStringList values = {name.trimmed(), QString::number(day), month, QString::number(year)};
    QCOMPARE(entryState(), values);
    // The report's own birth data must agree with the entry window, not only the widgets.
    const orva::BirthData &birth = app->session.currentReport()->birth;
    QCOMPARE(
        QStringList({birth.name, QString::number(birth.day), birth.monthName(), QString::number(birth.year)}),
        values);

    // Only one file dialog in this run: the save dialog belonged to the previous run.
    QCOMPARE(app->dialogs.fileDialogs.size(), 1);
    const orva::FileDialogOptions options = app->dialogs.fileDialogs.first();
    QCOMPARE(options.title, QStringLiteral("Select the source file"));
    QCOMPARE(options.filter, QStringLiteral("Orva Free Devore Zudadoror (*.flo)"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("flo"));
    QVERIFY(options.fileMustExist);
    QVERIFY(!options.confirmOverwrite);
}

void TestSavedReport::openFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entryAfter"); // the entry window was OLD, 10, March, 1975
    QTest::addColumn<QString>("outcome");        // a sign, or the one message shown

    const QString ann = QStringLiteral("ANN");
    const QString five = QStringLiteral("5");
    const QString january = QStringLiteral("January");
    const QString y1980 = QStringLiteral("1980");
    // One byte longer than the longest accepted line, then CR LF.
    const QByteArray longLine = QByteArray(orva::kLongestLine + 1, char(0xB6)) + "\r\n";

    // Lines after the fourth are ignored; the second report's values never appear.
    QTest::newRow("more than four lines") << annFile() + fileOf("BOB", "7", "July", "1999")
                                          << QStringList{ann, five, january, y1980} << "Capricorn";
    // 17 bytes are the first three lines, 5 + 3 + 9 with CR LF; with no year line the entry keeps
    // 1975.
    QTest::newRow("three lines keep the year")
        << annFile().left(17) << QStringList{ann, five, january, "1975"} << "Capricorn";
    // Day 32, a lowercase month name and 1899, below the first year 1900, match no list entry, so
    // those lists keep 10, March, 1975 while the name is still taken.
    QTest::newRow("values the lists cannot take")
        << fileOf("ANN", "32", "march", "1899") << QStringList{ann, "10", "March", "1975"} << "Pisces";
    QTest::newRow("empty name line") << fileOf("", "5", "January", "1980")
                                     << QStringList{"", five, january, y1980} << kEnterName;
    // Dropping the first 5 bytes removes the name line, and the oversized line put there leaves
    // the name empty while the rest is read.
    QTest::newRow("oversized name line")
        << longLine + annFile().mid(5) << QStringList{"", five, january, y1980} << kEnterName;
    // An oversized year line counts like a missing one: the old year stays.
    QTest::newRow("oversized year line")
        << annFile().left(17) + longLine << QStringList{ann, five, january, "1975"} << "Capricorn";
    QTest::newRow("plain text loses A to T, digits, spaces")
        << QByteArray("ANNA\r\n5\r\nJanuary\r\n1980\r\n") << QStringList{"", "10", "March", "1975"}
        << kEnterName;
    // Every byte value once, in order; from byte 85 on, each is expected in the name as
    // `cp1252::character(byte - 85)`.
    QByteArray binary;
    QString binaryName;
    for (int byte = 0; byte <= 255; ++byte) {
        binary.append(char(byte));
        if (byte >= 85)
            binaryName.append(orva::cp1252::character(uchar(byte - 85)));
    }
    QTest::newRow("binary") << binary << QStringList{binaryName, "10", "March", "1975"} << "Pisces";
    // An empty file clears only the name; day, month and year keep the old entry.
    QTest::newRow("empty file") << QByteArray() << QStringList{"", "10", "March", "1975"} << kEnterName;
}

void TestSavedReport::openFile() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entryAfter);
    QFETCH(QString, outcome);
    const QString file = path(QStringLiteral("fixture.flo"));
    writeFile(file, content);
    choose(QStringLiteral("OLD"), 10, QStringLiteral("March"), 1975);

    open(file);

    QCOMPARE(entryState(), entryAfter);
    // The outcome column holds either the name message or a sign; only the message case leaves the
    // entry window up.
    if (outcome == kEnterName) {
        QCOMPARE(app->dialogs.messageTexts(), QStringList{kEnterName});
        QVERIFY(!app->session.reportView());
        QVERIFY(app->entry()->isVisible());
    } else {
        expectReportShown(outcome);
    }
}

void TestSavedReport::unusableFilesEndInTheNameMessage_data() {
    QTest::addColumn<Unusable>("kind");
    QTest::newRow("nonexistent") << Unusable::Nonexistent;
    QTest::newRow("folder") << Unusable::Folder;
    QTest::newRow("unreadable") << Unusable::Unreadable;
    QTest::newRow("pipe") << Unusable::Pipe;
    QTest::newRow("device") << Unusable::Device;
    QTest::newRow("huge") << Unusable::Huge;
}

void TestSavedReport::unusableFilesEndInTheNameMessage() {
    QFETCH(Unusable, kind);
    const QString file = path(QStringLiteral("fixture.flo"));
    const QByteArray native = QFile::encodeName(file);
    // Each kind puts a different non-report object at the same path; the nonexistent kind leaves
    // the path empty.
    if (kind == Unusable::Folder) {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == Unusable::Unreadable) {
        writeFile(file, annFile());
        QVERIFY(::chmod(native.constData(), 0) == 0);
        // The skip comes after the chmod so `runEnded` still finds a file to restore.
        if (runningAsRoot())
            QSKIP("root reads any file");
    } else if (kind == Unusable::Pipe) {
        // The test only passes if the reader returns with the name message instead of waiting for
        // a writer.
        QVERIFY(::mkfifo(native.constData(), 0600) == 0); // nobody ever writes to it
    } else if (kind == Unusable::Device) {
        // A link to a device that yields zero bytes without end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    } else if (kind == Unusable::Huge) {
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 256 << 20 is 268,435,456 bytes, and resizing leaves it sparse.
        QVERIFY(big.resize(qint64(256) << 20)); // sparse: one endless line of zero bytes
    }
    choose(QStringLiteral("OLD"), 10, QStringLiteral("March"), 1975);

    open(file);

    // For every kind only the name is cleared; the other lists keep their values.
    QCOMPARE(entryState(), QStringList({"", "10", "March", "1975"}));
    QCOMPARE(app->dialogs.messageTexts(), QStringList{kEnterName});
    QVERIFY(!app->session.reportView());
}

void TestSavedReport::fileNameCheck_data() {
    // Shared rows with a `fileName` and an `accepted` column.
    testing::filename::addRows();
}

void TestSavedReport::fileNameCheck() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    // The file holds a valid report, so a refusal can only come from the name itself.
    writeFile(path(fileName), annFile());
    choose(QStringLiteral("OLD"), 10, QStringLiteral("March"), 1975);

    open(path(fileName));

    if (accepted) {
        expectReportShown(QStringLiteral("Capricorn"));
        return;
    }
    QCOMPARE(app->dialogs.messages.size(), 1);
    const testing::ScriptedDialogs::Message &m = app->dialogs.messages.first();
    QCOMPARE(m.text, kCheckFile);
    QCOMPARE(m.icon, QMessageBox::Critical);
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m.title, QStringLiteral("Orva Devore Zudadoror"));
    // A rejected name leaves every entry value untouched, unlike unreadable content, which clears
    // the name.
    QCOMPARE(entryState(), QStringList({"OLD", "10", "March", "1975"}));
    QVERIFY(!app->session.reportView());
}

void TestSavedReport::spacesOnlyNameSavesEmptyLine() {
    const QString spaces = path(QStringLiteral("spaces.flo"));
    makeReport(QStringLiteral("   "), 5, QStringLiteral("January"), 1980);
    save(spaces);
    // The spaces-only name is stored as an empty first line, followed by the encoded day line.
    QVERIFY(readFile(spaces).startsWith("\r\n\x8A\r\n"));

    // A pasted e acute (0xE9) cannot be stored and is missing when read back.
    const QString accented = path(QStringLiteral("accented.flo"));
    // Each save and open is done in a fresh run, so nothing read comes from the previous report.
    nextRun();
    makeReport(QStringLiteral("REN\u00E9E"), 5, QStringLiteral("January"), 1980);
    save(accented);

    nextRun();
    open(spaces);
    QCOMPARE(app->dialogs.messageTexts(), QStringList{kEnterName});
    QCOMPARE(entryState().constFirst(), QString());

    nextRun();
    open(accented);
    expectReportShown(QStringLiteral("Capricorn"));
    // The character that could not be stored is dropped, and the rest of the name is read back.
    QCOMPARE(entryState().constFirst(), QStringLiteral("RENE"));
}

void TestSavedReport::cancelledDialogsDoNothing() {
    makeReport(QStringLiteral("ANN"), 5, QStringLiteral("January"), 1980);
    // A cancelled save shows its dialog but writes nothing, not even a temporary file.
    save(QString());
    QCOMPARE(app->dialogs.fileDialogs.size(), 1);
    QVERIFY(app->dialogs.messages.isEmpty());
    QVERIFY(QDir(dir->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    nextRun();
    choose(QStringLiteral("OLD"), 10, QStringLiteral("March"), 1975);
    open(QString());
    QCOMPARE(app->dialogs.fileDialogs.size(), 1);
    QVERIFY(app->dialogs.messages.isEmpty());
    QCOMPARE(entryState(), QStringList({"OLD", "10", "March", "1975"}));
    QVERIFY(!app->session.reportView());
    // A cancelled open leaves no report at all, not merely no report view.
    QVERIFY(!app->session.currentReport());
}

void TestSavedReport::failedSaveKeepsEarlierFile_data() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("missing folder") << Fault::MissingFolder;
    QTest::newRow("folder in the way") << Fault::FolderInTheWay;
    QTest::newRow("read-only file") << Fault::ReadOnlyFile;
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
    QTest::newRow("file without write permission") << Fault::NoWritePermission;
    QTest::newRow("file its owner may not write") << Fault::OwnerMayNotWrite;
    QTest::newRow("write fails at once") << Fault::WriteFailsAtOnce;
    QTest::newRow("write fails part-way") << Fault::WriteFailsPartWay;
    QTest::newRow("full file system") << Fault::FullFileSystem;
}

void TestSavedReport::failedSaveKeepsEarlierFile() {
    QFETCH(Fault, fault);
    QString file = path(QStringLiteral("earlier.flo"));
    const QByteArray earlier = annFile();
    switch (fault) {
    case Fault::MissingFolder:
        // The parent folder is never created, so the save cannot make the file.
        file = path(QStringLiteral("missing/earlier.flo"));
        break;
    case Fault::FolderInTheWay:
        // A folder stands where the file would go.
        QVERIFY(QDir().mkdir(file));
        break;
    case Fault::FullFileSystem:
        fullFileSystem = std::make_unique<testing::FullFileSystem>(dir->path());
        if (!fullFileSystem->mounted())
            QSKIP("no small file system can be mounted here (needs root)");
        writeFile(file, earlier);
        QVERIFY(fullFileSystem->fill());
        break;
    case Fault::WriteFailsAtOnce:
    case Fault::WriteFailsPartWay:
        writeFile(file, earlier);
        break;
    case Fault::ReadOnlyFile:
    case Fault::ReadOnlyFolder:
    case Fault::NoWritePermission:
    case Fault::OwnerMayNotWrite: {
        writeFile(file, earlier);
        // Root may write anything, but a file or folder whose owner has no
        // write permission is read-only for root too.
        const QString target = fault == Fault::ReadOnlyFolder ? dir->path() : file;
        // 0444 and 0404 leave no write bit on the file, 0555 none on the folder, and 0464
        // withholds it only from the owner while the group keeps it.
        const mode_t mode = fault == Fault::ReadOnlyFile       ? 0444
                            : fault == Fault::ReadOnlyFolder   ? 0555
                            : fault == Fault::OwnerMayNotWrite ? 0464
                                                               : 0404;
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode) == 0);
        break;
    }
    }
    // Snapshots are taken before the report is made, so any file the failed save leaves behind
    // shows up in the final compare.
    const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QFile::Permissions permissionsBefore = QFileInfo(file).permissions();
    makeReport(QStringLiteral("BOB"), 7, QStringLiteral("July"), 1999);

    if (fault == Fault::WriteFailsAtOnce || fault == Fault::WriteFailsPartWay) {
        // As on a full disk, without needing one: the new file cannot grow
        // beyond a few bytes, less than the report.
        testing::FileSizeLimit limit(fault == Fault::WriteFailsAtOnce ? 0 : 10);
        QVERIFY(limit.active());
        save(file);
    } else {
        save(file);
    }

    QCOMPARE(app->dialogs.messages.size(), 1);
    const testing::ScriptedDialogs::Message &m = app->dialogs.messages.first();
    // A reason must follow the fixed text; the text is printed if the check fails.
    QVERIFY2(m.text.startsWith(kNotSaved) && m.text.size() > kNotSaved.size(), qPrintable(m.text));
    QCOMPARE(m.icon, QMessageBox::Critical);
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Content and permissions are compared only where a regular file existed; the missing-folder
    // and folder-in-the-way cases have none.
    if (QFileInfo(file).isFile()) {
        QCOMPARE(readFile(file), earlier);
        QCOMPARE(QFileInfo(file).permissions(), permissionsBefore);
    }
    // Compared as a list, so a new or removed entry, such as a leftover temporary file, fails.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestSavedReport::openButtonAndMenuRunTheReader_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button") << false;
    QTest::newRow("menu entry") << true;
}

void TestSavedReport::openButtonAndMenuRunTheReader() {
    QFETCH(bool, fromMenu);
    writeFile(path(QStringLiteral("ann.flo")), annFile());
    app->dialogs.fileAnswers.enqueue(path(QStringLiteral("ann.flo")));
    Ui::EntryWindow *ui = entry()->controls();
    // Both routes must reach the same reader with the same dialog title.
    if (fromMenu)
        ui->openAction->trigger();
    else
        ui->openButton->click();
    QCOMPARE(app->dialogs.fileDialogs.size(), 1);
    QCOMPARE(app->dialogs.fileDialogs.first().title, QStringLiteral("Select the source file"));
    expectReportShown(QStringLiteral("Capricorn"));
}

ORVA_TEST_MAIN(TestSavedReport)
#include "tst_savedreport.moc"
