/*
 * Checks start-up and shut-down through a testing::ScriptedSeam made fresh for each test. The
 * start-up cases are refusing a second running copy, reporting a lock that could not be taken, and
 * a normal start that shows only the entry window; the shut-down case unloads and flushes
 * everything. The remaining tests cover the frame window (frmMDI), which exists only while the
 * report view does, the placement arithmetic for its child, and closing the frame, which unloads
 * the report view and raises the exit window.
 */
#include "engine/BirthData.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmMDI/frmMDI.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "shell/Program.h"
#include "shell/StartUp.h"
#include "tests/support/FormsFixture.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TestMain.h"
#include "ui_frmMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>

class TestStartUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void secondCopyIsRefusedAndEnds();
    void noLockIsSaidAndEnds();
    void normalStartShowsOnlyTheEntryWindow();
    void unloadAllAndEndClosesEverythingAndFlushes();
    void childPlacement_data();
    void childPlacement();
    void frameLivesExactlyAsLongAsTheReportView();
    void frameCloseBoxUnloadsTheReportViewFirst();

private:
    void showReport();
    std::unique_ptr<testing::ScriptedSeam> seam;
};

void TestStartUp::init() {
    seam = std::make_unique<testing::ScriptedSeam>();
}

void TestStartUp::cleanup() {
    testing::unloadEverything();
    seam.reset();
}

// Loads the entry window, enters a name and proceeds to the report view; records a test failure
// when no report view is loaded.
void TestStartUp::showReport() {
    frmMain *entry = forms::load<frmMain>();
    entry->show();
    entry->controls()->txtName->setText(QStringLiteral("ANN"));
    entry->cmdProceed_Click();
    QVERIFY(forms::loaded<frmDisplay>());
}

void TestStartUp::secondCopyIsRefusedAndEnds() {
    // A running copy makes StartUp show one information message with an OK button and end with
    // code 0, before seeding or loading any window.
    seam->otherCopyRunning = true;
    StartUp();
    QCOMPARE(seam->messages.size(), 1);
    QCOMPARE(seam->messages.first().text, QStringLiteral("Application is already running"));
    QCOMPARE(seam->messages.first().icon, shell::MsgIcon::Information);
    QCOMPARE(seam->messages.first().buttons, shell::MsgButtons::Ok);
    QCOMPARE(seam->messages.first().title, QStringLiteral("Orva Devore Zudadoror"));
    QCOMPARE(seam->endCount, 1);
    QCOMPARE(seam->endCode, 0);
    QCOMPARE(seam->seedCount, 0); // nothing after the refusal
    QVERIFY(forms::loadedWindows().isEmpty());
}

// No folder could hold the lock: that is said as it is, not as another copy.
void TestStartUp::noLockIsSaidAndEnds() {
    // A lock failure gives a critical message: a fixed sentence, then the seam's problem text on
    // its own line. It ends with code 1 rather than 0.
    seam->lockProblem = QStringLiteral("/run/user/1000: No space left on device");
    StartUp();
    QCOMPARE(seam->messages.size(), 1);
    QCOMPARE(seam->messages.first().text,
             QStringLiteral("The program cannot make sure that it runs only once.\n"
                            "/run/user/1000: No space left on device"));
    QCOMPARE(seam->messages.first().icon, shell::MsgIcon::Critical);
    QCOMPARE(seam->messages.first().buttons, shell::MsgButtons::Ok);
    QCOMPARE(seam->endCount, 1);
    QCOMPARE(seam->endCode, 1);
    QCOMPARE(seam->seedCount, 0);
    QVERIFY(forms::loadedWindows().isEmpty());
}

void TestStartUp::normalStartShowsOnlyTheEntryWindow() {
    StartUp();
    QVERIFY(seam->seedCount >= 1);
    QCOMPARE(seam->endCount, 0);
    QVERIFY(seam->messages.isEmpty()); // first run: no update question
    frmMain *entry = forms::loaded<frmMain>();
    QVERIFY(entry && entry->isVisible());
    // Other loaded windows may exist but must stay hidden, and the frame and report view must not
    // be loaded at all.
    for (QWidget *window : forms::loadedWindows())
        QVERIFY2(window == entry || !window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(!forms::loaded<frmMDI>());
    QVERIFY(!forms::loaded<frmDisplay>());
}

void TestStartUp::unloadAllAndEndClosesEverythingAndFlushes() {
    StartUp();
    showReport();
    // One deferred-delete pass follows processEvents before checking that the report view and
    // frame are gone and everything else is hidden.
    UnloadAllAndEnd();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(seam->endCount, 1);
    QVERIFY(seam->flushCount >= 1);
    for (QWidget *window : forms::loadedWindows())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(!forms::loaded<frmDisplay>());
    QVERIFY(!forms::loaded<frmMDI>());
}

void TestStartUp::childPlacement_data() {
    QTest::addColumn<float>("screen");
    QTest::addColumn<float>("child");
    QTest::addColumn<float>("left");
    // Both rows fit left = (screen − child − 300) / 2. For example, (15360 − 11385 − 300) / 2 =
    // 1837.5, and a child wider than the screen gives (9000 − 11265 − 300) / 2 = −1282.5, a
    // negative left that is kept as is. 15360 for 1024 px is 15 units per pixel.
    QTest::newRow("report view on a 1024 px screen") << 15360.0f << 11385.0f << 1837.5f;
    QTest::newRow("wider than the screen") << 9000.0f << 11265.0f << -1282.5f;
}

void TestStartUp::childPlacement() {
    QFETCH(float, screen);
    QFETCH(float, child);
    QFETCH(float, left);
    QCOMPARE(frmMDI::childLeftTwips(screen, child), left);
}

void TestStartUp::frameLivesExactlyAsLongAsTheReportView() {
    QVERIFY(!forms::loaded<frmMDI>());
    showReport();
    frmMDI *frame = forms::loaded<frmMDI>();
    QVERIFY(frame);
    QVERIFY(frame->windowState() & Qt::WindowMaximized);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Orva Devore Zudadoror v1.45"));
    // Exactly one MDI child, frameless. Its top at 40 twips and 15 twips per pixel is 2.67, which
    // lands at 3.
    QCOMPARE(frame->area()->subWindowList().size(), 1);
    QVERIFY(frame->subWindow()->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(frame->subWindow()->pos().y(), 3); // 40 twips

    // Unloading the report view alone must take the frame with it once deferred deletions are
    // delivered; the second pass covers deletions queued during the first.
    forms::unload<frmDisplay>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!forms::loaded<frmDisplay>());
    QVERIFY(!forms::loaded<frmMDI>());
}

void TestStartUp::frameCloseBoxUnloadsTheReportViewFirst() {
    showReport();
    // Closing the frame unloads the report view first; then the exit window appears while the
    // entry window stays loaded but hidden.
    forms::loaded<frmMDI>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!forms::loaded<frmDisplay>());
    QVERIFY(!forms::loaded<frmMDI>());
    frmNagScreen2 *exitWindow = forms::loaded<frmNagScreen2>();
    QVERIFY(exitWindow && exitWindow->isVisible());
    QVERIFY(!forms::loaded<frmMain>()->isVisible());
}

ORVA_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
