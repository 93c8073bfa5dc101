/*
 * Checks where fixed-size windows open, and how they are framed, when the screen is too small to
 * hold them. The pure function orva::placementFor is checked against a table of frame sizes and
 * free areas. The other cases build real windows through testing::ProgramRun or a ScriptedDesktop,
 * show them, and compare the frame geometry with the screen's available geometry.
 */
#include "engine/Report.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_ExitWindow.h"
#include "windows/AboutDialog/AboutDialog.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"
#include "windows/common/WindowPlacement.h"

#include <QScreen>
#include <QStyleOptionButton>

// Runs on a screen scaled by 3 (QT_SCALE_FACTOR, set by the build): the
// offscreen screen's 800 x 600 pixels are then 267 x 200, smaller than every
// fixed window.
class TestPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placementFor_data();
    void placementFor();
    void fixedWindowsOpenOnScreen_data();
    void fixedWindowsOpenOnScreen();
    void exitWindowOpensWithFocusMarkOnExit();
    void restoredReportFrameStartsOnScreen();
};

// Each row centres the frame in the free area using integer halves, and uses the area's left or
// top edge on an axis where the frame is too large. For "fits: centred", x = (1280 - 473) / 2 =
// 403 (403.5 rounded down) and y = (1024 - 378) / 2 = 323. For "odd room rounds down", y = (1024 -
// 379) / 2 = 322.
void TestPlacement::placementFor_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QRect desktop(0, 0, 1280, 1024);
    QTest::newRow("fits: centred") << QSize(473, 378) << desktop << QPoint(403, 323);
    QTest::newRow("odd room rounds down") << QSize(474, 379) << desktop << QPoint(403, 322);
    QTest::newRow("exactly as large") << QSize(1280, 1024) << desktop << QPoint(0, 0);
    // 1484 is wider than 1280, so x is the left edge 0, while y is still centred: (1024 - 651) / 2
    // = 186.
    QTest::newRow("wider: left edge") << QSize(1484, 651) << desktop << QPoint(0, 186);
    QTest::newRow("taller: top edge") << QSize(1026, 1035) << desktop << QPoint(127, 0);
    QTest::newRow("both: top-left") << QSize(743, 529) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    // A panel on the top and one on the left: the corner of the free area.
    QTest::newRow("panels, fits") << QSize(473, 378) << QRect(40, 30, 1240, 994) << QPoint(423, 338);
    // Offsets are added to the free area's corner, so "panels, fits" gives x = 40 + (1240 - 473) /
    // 2 = 423. Here both sides overflow, so the result is the corner (40, 30) itself.
    QTest::newRow("panels, larger") << QSize(1300, 1000) << QRect(40, 30, 1240, 994) << QPoint(40, 30);
    // A free area away from the origin: x = 1280 + (800 - 400) / 2 = 1480 and y = (600 - 300) / 2
    // = 150.
    QTest::newRow("second screen") << QSize(400, 300) << QRect(1280, 0, 800, 600) << QPoint(1480, 150);
}

void TestPlacement::placementFor() {
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(orva::placementFor(frame, available), expected);
}

enum class FixedWindow { Entry, Document, Exit, About };

// The dialog column is the expected window type: only the About box must be a Qt::Dialog, and the
// others a plain Qt::Window.
void TestPlacement::fixedWindowsOpenOnScreen_data() {
    QTest::addColumn<FixedWindow>("window");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("entry window") << FixedWindow::Entry << false;
    QTest::newRow("report document") << FixedWindow::Document << false;
    QTest::newRow("exit window") << FixedWindow::Exit << false;
    QTest::newRow("about box") << FixedWindow::About << true;
}

void TestPlacement::fixedWindowsOpenOnScreen() {
    QFETCH(FixedWindow, window);
    QFETCH(bool, dialog);
    testing::ProgramRun run;
    QWidget *shown = nullptr;
    switch (window) {
    case FixedWindow::Entry:
        shown = run.own(new orva::EntryWindow(run.dialogs, run.desktop));
        break;
    case FixedWindow::Document: {
        // If reportFor yields no report, QVERIFY ends the test before a window is built from it.
        const std::optional<orva::Report> report = orva::reportFor({QStringLiteral("ANN LEE"), 5, 1, 1980});
        QVERIFY(report);
        shown = run.own(new orva::ReportDocumentWindow(run.dialogs, run.desktop, *report));
        break;
    }
    case FixedWindow::Exit:
        shown = run.own(new orva::ExitWindow(run.dialogs, run.desktop, run.clock));
        break;
    case FixedWindow::About:
        shown = run.own(new orva::AboutDialog(run.desktop));
        break;
    }
    shown->show();
    // Geometry is read only after the window is exposed and queued events have run, so the checks
    // see where the window settles.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QApplication::processEvents();

    const QRect available = shown->screen()->availableGeometry();
    // Makes sure the overflow case is the one exercised, since a window that fit would be centred
    // instead.
    QVERIFY2(shown->frameGeometry().width() > available.width(),
             "the screen should be smaller than the window");
    // Its title bar in the top-left corner, not above or left of the screen.
    QCOMPARE(shown->frameGeometry().topLeft(), available.topLeft());

    const Qt::WindowFlags flags = shown->windowFlags();
    QCOMPARE(shown->windowType(), dialog ? Qt::Dialog : Qt::Window);
    // The window may offer only a close button, with no minimise or maximise button. Its minimum
    // and maximum sizes must equal its size, so it cannot be resized.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(shown->minimumSize(), shown->size());
    QCOMPARE(shown->maximumSize(), shown->size());
}

// Closing the entry window must bring up the session's exit window, active, at the screen's
// top-left, with keyboard focus on its Exit button.
void TestPlacement::exitWindowOpensWithFocusMarkOnExit() {
    testing::ProgramRun run;
    run.entry()->close();
    QApplication::processEvents();
    orva::ExitWindow *window = run.session.exitWindow();
    QVERIFY(window && window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
    QCOMPARE(window->frameGeometry().topLeft(), window->screen()->availableGeometry().topLeft());

    // What the style is told when it draws Exit: focused, and reached as by
    // the keyboard, the state in which focus marks are drawn.
    QPushButton *exit = window->controls()->exitButton;
    QCOMPARE(QApplication::focusWidget(), exit);
    QStyleOptionButton option;
    // initFrom copies the button's state as the style would see it when painting.
    option.initFrom(exit);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
}

// Nothing shows the frame here, so the position checked is the one it has straight after
// construction.
void TestPlacement::restoredReportFrameStartsOnScreen() {
    testing::ScriptedDesktop desktop;
    orva::ReportFrame frame(new orva::ReportView(desktop));
    const QRect available = frame.screen()->availableGeometry();
    QVERIFY2(frame.height() > available.height(), "the screen should be smaller than the frame");
    // Where it stands when the user restores it from maximised.
    QCOMPARE(frame.pos(), available.topLeft());
}

ORVA_TEST_MAIN(TestPlacement)
#include "tst_placement.moc"
