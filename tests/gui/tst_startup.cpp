/*
 * Tests how a copy of the program starts, hands a report to a copy that already runs, and arranges
 * and closes its windows. A `RunningCopy` holds the single-instance lock in this process, so the
 * program's start-up finds another copy; a later copy runs its blocking hand-over on a thread of
 * its own while the test's thread keeps the event loop going. Other tests drive `app->session`
 * directly to open handed-over files while the entry, report or exit window is up, during a save
 * dialog, or behind a modal message box. The rest check start-up order, the reminder question, the
 * icon timing, frame placement in twips and shutdown.
 */
#include "app/Session.h"
#include "files/Cp1252.h"
#include "files/ReportFile.h"
#include "platform/Appearance.h"
#include "platform/RunningCopyLock.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ReportView.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

// Notes whether the windows had an icon when `window` first painted.
class FirstPaintWatch : public QObject {
public:
    // The filter is installed on the watched window and stays until this watch is destroyed.
    explicit FirstPaintWatch(QWidget *window) { window->installEventFilter(this); }
    // Stays empty until the first paint event arrives.
    std::optional<bool> iconAtFirstPaint;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // Only the first paint is recorded; returning false lets painting go on.
        if (event->type() == QEvent::Paint && !iconAtFirstPaint)
            iconAtFirstPaint = !QApplication::windowIcon().isNull();
        return false;
    }
};

QString runtimeFolder() {
    // The same folder where the program puts its lock file.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// The lock of a copy that runs already, held by this test.
struct RunningCopy {
    // Claiming in the constructor means the lock is held for exactly as long as the object lives.
    orva::RunningCopyLock lock{QStringList{runtimeFolder()}};
    RunningCopy() { QCOMPARE(lock.claim(), orva::RunningCopyLock::Outcome::Claimed); }
};

} // namespace

// What a running copy shows when a report is handed over to it.
enum class Shown { Entry, Report, Exit };
Q_DECLARE_METATYPE(Shown)

class TestStartUp : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void secondCopyIsRefusedAndEnds();
    void withoutALockRunsUnguarded();
    void secondCopyWithReportHandsItOver_data();
    void secondCopyWithReportHandsItOver();
    void startWithReportOpensIt();
    void runningCopyOpensHandedOverReport_data();
    void runningCopyOpensHandedOverReport();
    void handOverDuringSaveSavesTheReportAsked();
    void refusedHandOverBringsItsValuesForward();
    void handOverWaitsForAnOpenMessageBox();
    void backLeavesTheFocusInTheNameBox();
    void normalStartShowsOnlyTheEntryWindow();
    void iconComesRightAfterTheFirstPaint();
    void dueReminderComesBeforeTheEntryWindow();
    void unstoredDateAsksOnlyOnce();
    void endClosesEverythingAndFlushes();
    void childPlacement_data();
    void childPlacement();
    void frameLivesExactlyAsLongAsTheReportView();
    void frameCloseBoxUnloadsTheReportViewFirst();

private:
    void showReport();
};

// Shows the entry window, fills a name and proceeds, leaving a report view open.
void TestStartUp::showReport() {
    orva::EntryWindow *entry = app->entry();
    entry->show();
    entry->controls()->nameEdit->setText(QStringLiteral("ANN"));
    entry->proceed();
    QVERIFY(app->session.reportView());
}

void TestStartUp::secondCopyIsRefusedAndEnds() {
    RunningCopy first;
    // A refused copy ends with exit code 0, shows one message and never seeds the clock or opens a
    // window.
    QCOMPARE(app->startup.start(), std::optional<int>(0));
    QCOMPARE(app->dialogs.messages.size(), 1);
    QCOMPARE(app->dialogs.messages.first().text, QStringLiteral("Application is already running"));
    QCOMPARE(app->dialogs.messages.first().icon, QMessageBox::Information);
    QCOMPARE(app->dialogs.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(app->dialogs.messages.first().title, QStringLiteral("Orva Devore Zudadoror"));
    QCOMPARE(app->clock.seedCount, 0); // nothing after the refusal
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// No folder could hold the lock: the program runs without the guard (it
// says so on standard error) rather than refusing to start.
void TestStartUp::withoutALockRunsUnguarded() {
    // A folder where each lock file would go: no folder can hold one.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/" ORVA_EXECUTABLE);
    // Folders named like the lock file in both places it could go, so no lock file can be created.
    const QStringList blocked{runtimeFolder() + QStringLiteral("/" ORVA_EXECUTABLE ".lock"),
                              cache + QStringLiteral("/" ORVA_EXECUTABLE ".lock")};
    for (const QString &path : blocked) {
        // A file left there would stop `mkpath` from making the folder.
        QFile::remove(path); // an earlier copy's lock file
        QVERIFY(QDir().mkpath(path));
    }
    const std::optional<int> code = app->startup.start();
    // Cleaned up before the checks, as a failing `QCOMPARE` returns at once and would leave the
    // folders behind.
    for (const QString &path : blocked)
        QDir(path).removeRecursively();
    // An empty result means start-up goes on running rather than exiting.
    QCOMPARE(code, std::optional<int>());
    QVERIFY(app->dialogs.messages.isEmpty());
    QCOMPARE(app->clock.seedCount, 1);
    QVERIFY(app->session.entryWindow() && app->session.entryWindow()->isVisible());
}

void TestStartUp::secondCopyWithReportHandsItOver_data() {
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the running copy takes it") << true << QStringList();
    // A running copy that does not answer: the file is not silently lost.
    QTest::newRow("no answer") << false << QStringList{QStringLiteral("Application is already running")};
}

void TestStartUp::secondCopyWithReportHandsItOver() {
    QFETCH(bool, taken);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("saved")));
    QCOMPARE(orva::writeReport(dir.filePath(QStringLiteral("saved/ann.flo")),
                               orva::BirthData{QStringLiteral("ANN LEE"), 5, 1, 1980}),
             QString());
    std::unique_ptr<RunningCopy> silent;
    // Creating the entry window makes this test's program the running copy that listens for
    // hand-overs.
    if (taken)
        QVERIFY(app->entry()); // the running copy, listening
    else
        silent = std::make_unique<RunningCopy>(); // holds the lock, takes nothing

    // The later copy blocks while it hands over: on a thread of its own.
    testing::ProgramRun later;
    const QString before = QDir::currentPath();
    // Relative to this copy's working folder, which the running copy does not share.
    QDir::setCurrent(dir.path());
    std::atomic<int> code{-1};
    // `value_or(-2)` keeps a copy that wrongly goes on running apart from -1, which means not
    // finished yet.
    std::thread other([&] { code = later.startup.start(QStringLiteral("saved/ann.flo")).value_or(-2); });
    // The event loop must keep turning here, or the running copy in this thread could never take
    // the file.
    while (code == -1)
        QTest::qWait(10);
    other.join();
    // Restored at once, so later checks and tests resolve paths from the usual folder.
    QDir::setCurrent(before);

    QCOMPARE(code.load(), 0);
    QCOMPARE(later.dialogs.messageTexts(), messages);
    QVERIFY(!later.session.entryWindow()); // a copy that ends shows nothing
    if (taken) {
        // The file arrives through the event loop, so the check retries until it shows up.
        QTRY_VERIFY(app->session.currentReport());
        QCOMPARE(app->session.currentReport()->birth.name, QStringLiteral("ANN LEE"));
    }
}

void TestStartUp::startWithReportOpensIt() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ann.flo"));
    QCOMPARE(orva::writeReport(file, orva::BirthData{QStringLiteral("ANN LEE"), 5, 1, 1980}), QString());
    // With a file and no other copy, start-up keeps running and opens the report in the frame.
    QCOMPARE(app->startup.start(file), std::nullopt);
    QVERIFY(app->session.currentReport());
    QCOMPARE(app->session.currentReport()->birth.name, QStringLiteral("ANN LEE"));
    QVERIFY(app->session.reportFrame() && app->session.reportFrame()->isVisible());
}

void TestStartUp::runningCopyOpensHandedOverReport_data() {
    QTest::addColumn<Shown>("before"); // what the running copy shows
    QTest::newRow("entry window") << Shown::Entry;
    QTest::newRow("another reading") << Shown::Report;
    QTest::newRow("exit window") << Shown::Exit;
}

void TestStartUp::runningCopyOpensHandedOverReport() {
    QFETCH(Shown, before);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bob.flo"));
    QCOMPARE(orva::writeReport(file, orva::BirthData{QStringLiteral("BOB"), 20, 7, 1975}), QString());

    app->entry();
    if (before == Shown::Report) {
        showReport();
    } else if (before == Shown::Exit) {
        // Closing the entry window is what brings up the exit window.
        app->session.entryWindow()->close();
        QVERIFY(app->session.exitWindow()->isVisible());
    }

    app->session.openHandedOver(file);
    QVERIFY(app->session.currentReport());
    QCOMPARE(app->session.currentReport()->birth, (orva::BirthData{QStringLiteral("BOB"), 20, 7, 1975}));
    QVERIFY(app->session.reportFrame() && app->session.reportFrame()->isVisible());
    QVERIFY(!app->session.entryWindow()->isVisible());
    QVERIFY(!app->session.exitWindow()->isVisible());
    QVERIFY(app->dialogs.messages.isEmpty());
    // Taking a hand-over while the exit window shows must not end the program.
    QCOMPARE(app->endCount, 0);

    // A file that is no report is refused as the Open command refuses it.
    app->session.openHandedOver(dir.filePath(QStringLiteral("notes.txt")));
    QCOMPARE(app->dialogs.messageTexts(), QStringList{QStringLiteral("Please Check The File.")});
}

// The user is in the Save dialog of ANN's document when another copy hands
// over FAY's file: what is saved is still ANN's report.
void TestStartUp::handOverDuringSaveSavesTheReportAsked() {
    QTemporaryDir dir;
    const QString fay = dir.filePath(QStringLiteral("fay.flo"));
    QCOMPARE(orva::writeReport(fay, orva::BirthData{QStringLiteral("FAY"), 15, 6, 1985}), QString());
    const QString target = dir.filePath(QStringLiteral("ann.flo"));
    QVERIFY(app->showAnnLeeReport());

    // Keeps the document window open, so the Save button can be clicked inside it.
    app->dialogs.keepModalOpen = true;
    app->session.showDocument();
    QPointer<QDialog> document(app->session.documentWindow());
    QVERIFY(document);
    app->dialogs.fileAnswers.enqueue(target);
    // The hand-over runs while the save's file dialog is up, after the report to save was chosen.
    app->dialogs.whileFileDialog = [&](const orva::FileDialogOptions &) { app->session.openHandedOver(fay); };
    QPushButton *save = nullptr;
    // The button is found by its text with the Alt key marker; the last match wins.
    for (QPushButton *button : document->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("&Save"))
            save = button;
    QVERIFY(save);
    save->click();

    // The hand-over did take effect, yet the file holds the report whose Save was clicked.
    QCOMPARE(app->session.currentReport()->birth.name, QStringLiteral("FAY"));
    const orva::SavedEntry saved = orva::readReport(target);
    QCOMPARE(saved.name, QStringLiteral("ANN LEE"));
    QCOMPARE(saved.day, std::optional<int>(5));
    QCOMPARE(saved.month, std::optional<int>(1));
    QCOMPARE(saved.year, std::optional<int>(1980));
}

// A handed-over file that is refused after the entry window took its values:
// the entry window comes forward with them, not hidden behind another report.
void TestStartUp::refusedHandOverBringsItsValuesForward() {
    QTemporaryDir dir;
    const QString max = dir.filePath(QStringLiteral("max.flo"));
    QCOMPARE(orva::writeReport(max, orva::BirthData{QStringLiteral("MAX"), 30, 2, 2000}), QString());
    QVERIFY(app->showAnnLeeReport());

    app->session.openHandedOver(max);
    QCOMPARE(app->dialogs.messages.size(), 1);
    // The refused file does not replace the report that was showing.
    QCOMPARE(app->session.currentReport()->birth.name, QStringLiteral("ANN LEE"));
    orva::EntryWindow *entry = app->session.entryWindow();
    QVERIFY(entry->isVisible());
    // The report frame is either gone or hidden, so nothing covers the entry window.
    QVERIFY(!app->session.reportFrame() || !app->session.reportFrame()->isVisible());
    // The entry window holds the refused file's values as read, ready to correct.
    const orva::BirthEntry shown = entry->entry();
    QCOMPARE(shown.name, QStringLiteral("MAX"));
    QCOMPARE(shown.day, 30);
    QCOMPARE(shown.month, 2);
    QCOMPARE(shown.year, 2000);
}

void TestStartUp::handOverWaitsForAnOpenMessageBox() {
    QTemporaryDir dir;
    const QString bob = dir.filePath(QStringLiteral("bob.flo"));
    QCOMPARE(orva::writeReport(bob, orva::BirthData{QStringLiteral("BOB"), 20, 7, 1975}), QString());
    QVERIFY(app->showAnnLeeReport());
    QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("question"));
    // Application-modal, like a question the program itself might show.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    // Waits until Qt treats the box as the active modal window before the hand-over.
    QTRY_COMPARE(QApplication::activeModalWidget(), &box);

    app->session.openHandedOver(bob);
    // After 150 ms the old report must still be current: the hand-over waits while the box is
    // open.
    QTest::qWait(150);
    QCOMPARE(app->session.currentReport()->birth.name, QStringLiteral("ANN LEE"));
    box.close();
    // Closing the box lets the waiting hand-over through.
    QTRY_COMPARE(app->session.currentReport()->birth.name, QStringLiteral("BOB"));
}

void TestStartUp::backLeavesTheFocusInTheNameBox() {
    orva::EntryWindow *entry = app->entry();
    // Focus checks need a window the system has activated.
    QVERIFY(QTest::qWaitForWindowActive(entry));
    entry->controls()->reportButton->setFocus(); // as a click on it leaves it
    showReport();
    orva::ReportFrame *frame = app->session.reportFrame();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    app->session.reportView()->controls()->backButton->setFocus();
    // Alt+B triggers Back through its shortcut rather than a click.
    QTest::keyClick(app->session.reportView()->controls()->backButton, Qt::Key_B, Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowActive(entry));
    // Focus lands in the name box, not on the report button that had it before the report opened.
    QCOMPARE(QApplication::focusWidget(), entry->controls()->nameEdit);
    QCOMPARE(QApplication::activeWindow(), entry);
    QVERIFY(!app->session.exitWindow()->isVisible());
}

void TestStartUp::normalStartShowsOnlyTheEntryWindow() {
    app->entry();
    // At least one seed: start-up must draw its random numbers after seeding.
    QVERIFY(app->clock.seedCount >= 1);
    QCOMPARE(app->endCount, 0);
    QVERIFY(app->dialogs.messages.isEmpty()); // first run: no update question
    orva::EntryWindow *entry = app->session.entryWindow();
    QVERIFY(entry && entry->isVisible());
    // Every other top-level window must be hidden; the failing window's name is printed.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(window == entry || !window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(!app->session.reportFrame());
    QVERIFY(!app->session.reportView());
}

// On X11 a title bar reads the icon as its window is made: the program's
// pictures are decoded only once the entry window is on screen.
void TestStartUp::iconComesRightAfterTheFirstPaint() {
    // With the icon cleared, any icon seen afterwards was set by this start-up.
    QApplication::setWindowIcon(QIcon());
    app->startup.start();
    orva::EntryWindow *entry = app->session.entryWindow();
    QVERIFY(entry);
    // Installed after start-up but before the window is exposed, so the first paint is seen.
    FirstPaintWatch watch(entry);
    QVERIFY(QTest::qWaitForWindowExposed(entry));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // The first paint came before any icon was set.
    QCOMPARE(watch.iconAtFirstPaint, std::optional<bool>(false));
    // Equal cache keys mean the application and the entry window carry the program's icon itself,
    // not a copy made elsewhere.
    QCOMPARE(QApplication::windowIcon().cacheKey(), orva::programIcon().cacheKey());
    QCOMPARE(entry->windowIcon().cacheKey(), orva::programIcon().cacheKey());
}

void TestStartUp::dueReminderComesBeforeTheEntryWindow() {
    // Keys and values in this settings store are written through `encodeText`.
    const QString key = QStringLiteral("Settings/") + orva::encodeText(QStringLiteral("ReminderDate"));
    app->settings.store.insert(key, orva::encodeText(QStringLiteral("2026-10-01")));
    // Answers No to the update question.
    app->dialogs.messageAnswers.enqueue(QMessageBox::No);
    app->clock.randomValues.enqueue(0.0f); // draw 1: the co-brand offer in front
    // The starting text tells "never asked" apart from "asked while no window was visible".
    QStringList onScreenAtQuestion{QStringLiteral("not asked")};
    // Records which windows were visible at the moment the question was asked.
    app->dialogs.onMessage = [&](const testing::ScriptedDialogs::Message &) {
        onScreenAtQuestion.clear();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                onScreenAtQuestion << window->objectName();
    };

    orva::EntryWindow *entry = app->entry();
    QCOMPARE(app->dialogs.messages.size(), 1); // asked once, not again by the new entry window
    QVERIFY(app->dialogs.messages.first().text.startsWith(QStringLiteral("There maybe an update")));
    // Empty: no window was on screen yet when the question came.
    QCOMPARE(onScreenAtQuestion, QStringList());
    QVERIFY(entry->isVisible());
    QVERIFY(app->clock.seedCount >= 1);
    // The draw ran after the window showed and took the seeded number.
    QVERIFY(app->clock.randomValues.isEmpty());
    // Child order in the strip tells which link the draw put in front.
    const QObjectList order = entry->controls()->brandStrip->children();
    QVERIFY(order.indexOf(entry->controls()->cobrandLink) > order.indexOf(entry->controls()->fullBrandLink));
}

// A date that could not be stored: the question comes once per start, not
// again for the entry window that start-up then opens.
void TestStartUp::unstoredDateAsksOnlyOnce() {
    const QString key = QStringLiteral("Settings/") + orva::encodeText(QStringLiteral("ReminderDate"));
    app->settings.store.insert(key, orva::encodeText(QStringLiteral("2026-11-12")));
    // The new reminder date cannot be stored, yet the question still comes only once.
    app->settings.refuseWrites = true;
    app->dialogs.messageAnswers.enqueue(QMessageBox::No);
    QVERIFY(app->entry());
    QCOMPARE(app->dialogs.messageTexts(),
             QStringList{QStringLiteral("There maybe an update to this software available\r"
                                        "Do you want to check for an update?")});
}

void TestStartUp::endClosesEverythingAndFlushes() {
    showReport();
    app->session.end();
    // Lets deferred deletions and closes finish before checking.
    testing::settle();
    QCOMPARE(app->endCount, 1);
    // Settings are written out at least once on ending.
    QVERIFY(app->settings.flushCount >= 1);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(!app->session.reportView());
    QVERIFY(!app->session.reportFrame());
}

void TestStartUp::childPlacement_data() {
    QTest::addColumn<float>("screen");
    QTest::addColumn<float>("child");
    QTest::addColumn<float>("left");
    // Left is (screen - child) / 2 - 150: (15360 - 11385) / 2 = 1987.5, minus 150 gives 1837.5;
    // 15360 twips is 1024 px at 15 twips per pixel.
    QTest::newRow("report view on a 1024 px screen") << 15360.0f << 11385.0f << 1837.5f;
    // A child wider than the screen gets a negative left: (9000 - 11265) / 2 - 150 = -1282.5.
    QTest::newRow("wider than the screen") << 9000.0f << 11265.0f << -1282.5f;
}

void TestStartUp::childPlacement() {
    QFETCH(float, screen);
    QFETCH(float, child);
    QFETCH(float, left);
    QCOMPARE(orva::ReportFrame::childLeftTwips(screen, child), left);
}

void TestStartUp::frameLivesExactlyAsLongAsTheReportView() {
    QVERIFY(!app->session.reportFrame());
    showReport();
    orva::ReportFrame *frame = app->session.reportFrame();
    QVERIFY(frame);
    QVERIFY(frame->windowState() & Qt::WindowMaximized);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Orva Devore Zudadoror v1.45"));
    QCOMPARE(frame->area()->subWindowList().size(), 1);
    QVERIFY(frame->subWindow()->windowFlags() & Qt::FramelessWindowHint);
    // 40 twips over 15 twips per pixel is 2.67, rounded to 3 px.
    QCOMPARE(frame->subWindow()->pos().y(), 3); // 40 twips

    // Closing the report view alone must also remove its frame.
    app->session.reportView()->close();
    testing::settle();
    QVERIFY(!app->session.reportView());
    QVERIFY(!app->session.reportFrame());
}

void TestStartUp::frameCloseBoxUnloadsTheReportViewFirst() {
    showReport();
    // Closing the frame removes the report view too, then shows the exit window while the entry
    // window stays hidden.
    app->session.reportFrame()->close();
    testing::settle();
    QVERIFY(!app->session.reportView());
    QVERIFY(!app->session.reportFrame());
    orva::ExitWindow *exitWindow = app->session.exitWindow();
    QVERIFY(exitWindow && exitWindow->isVisible());
    QVERIFY(!app->session.entryWindow()->isVisible());
}

ORVA_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
