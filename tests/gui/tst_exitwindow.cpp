/*
 * Checks when the exit window appears, what it shows and how leaving it ends the program, all
 * through the session and harness from testing::ProgramTest. Random values queued on app->clock
 * choose the support text, and settle() runs the pending events after each close or click before
 * anything is inspected. visibleWindows() and ShowCounter confirm that only the exit window is on
 * screen and that it is shown exactly once, or never when the program ends. There are two ways in:
 * raise() shows the exit window directly, while showReport() proceeds from the entry window with
 * the name ANN so a report view exists.
 */
#include "engine/WebAddresses.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ExitWindow.h"
#include "ui_ReportView.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <QScreen>

namespace {

// Counts how often the watched window is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    // Counts Show events and returns false, so the watched window still gets every event.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// Every top-level window on screen, by class: the program's and any other.
QStringList visibleWindows() {
    QStringList names;
    // topLevelWidgets() lists every top-level widget, the program's or not, and className() gives
    // the qualified name, such as orva::ExitWindow.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names.append(QString::fromLatin1(window->metaObject()->className()));
    return names;
}

} // namespace

using testing::settle;

class TestExitWindow : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void closingEntryWindowShowsIt_data();
    void closingEntryWindowShowsIt();
    void leavingReportViewShowsItOnce_data();
    void leavingReportViewShowsItOnce();
    void backHidesItAndKeepsItsText();
    void leavingItEndsTheProgram_data();
    void leavingItEndsTheProgram();
    void visitButtonOpensHomePageAndPopsUp();
    void catalogueLinkOpensCatalogue();
    void focusOrder();

private:
    orva::ExitWindow *raise();
    orva::ReportView *showReport();
};

orva::ExitWindow *TestExitWindow::raise() {
    app->session.showExitWindow();
    orva::ExitWindow *window = app->session.exitWindow();
    // Returns null when the window never becomes active, so the callers' QVERIFY(window) fails at
    // once instead of a later focus check failing.
    if (window && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

orva::ReportView *TestExitWindow::showReport() {
    orva::EntryWindow *entry = app->entry();
    entry->show();
    // setText() bypasses the key filter; the date stays at the lists' defaults.
    entry->controls()->nameEdit->setText(QStringLiteral("ANN"));
    entry->proceed();
    return app->session.reportView();
}

void TestExitWindow::closingEntryWindowShowsIt_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("text");
    // The rows match taking draw × 4 with the fraction dropped: 0.2499 gives 0, 0.25 gives 1, 0.5
    // gives 2 and 0.75 gives 3.
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just under a quarter") << 0.2499f << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("three quarters") << 0.75f << 3;
    // The largest float below 1; it must still give 3, never an index of 4.
    QTest::newRow("largest draw") << 0.99999994f << 3;
}

void TestExitWindow::closingEntryWindowShowsIt() {
    QFETCH(float, draw);
    QFETCH(int, text);
    app->entry()->show();
    // Queued after the window is shown, so the close is what uses it, as the empty queue checked
    // below confirms.
    app->clock.randomValues.enqueue(draw);

    app->session.entryWindow()->close();
    settle();

    orva::ExitWindow *window = app->session.exitWindow();
    QVERIFY(window);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("orva::ExitWindow")});
    QVERIFY(app->clock.seedCount >= 1);
    QVERIFY(app->clock.randomValues.isEmpty());
    QCOMPARE(window->controls()->messageText->text(), orva::ExitWindow::supportText(text));
    // All four texts differ, so matching one of them pins down the index.
    QCOMPARE(QSet<QString>({orva::ExitWindow::supportText(0), orva::ExitWindow::supportText(1),
                            orva::ExitWindow::supportText(2), orva::ExitWindow::supportText(3)})
                 .size(),
             4);

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes fix the window at 741 by 315.
    QCOMPARE(window->minimumSize(), QSize(741, 315));
    QCOMPARE(window->maximumSize(), QSize(741, 315));
    // Centred up to the width of the window's own border.
    const QPoint offCentre = window->geometry().center() - window->screen()->availableGeometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->controls()->exitButton);
}

void TestExitWindow::leavingReportViewShowsItOnce_data() {
    QTest::addColumn<bool>("frameCloseBox");
    QTest::newRow("Exit command") << false;
    QTest::newRow("frame's close box") << true;
}

void TestExitWindow::leavingReportViewShowsItOnce() {
    QFETCH(bool, frameCloseBox);
    app->entry(); // started, its offer drawn
    // 0.8 picks text 3; the second value must still be queued at the end, which proves only one
    // draw happened.
    app->clock.randomValues << 0.8f << 0.1f;
    orva::ReportView *view = showReport();
    QVERIFY(view);
    // The report request already created it, hidden.
    orva::ExitWindow *window = app->session.exitWindow();
    QVERIFY(window && !window->isVisible());
    ShowCounter counter;
    window->installEventFilter(&counter);

    if (frameCloseBox)
        app->session.reportFrame()->close();
    else
        view->controls()->exitButton->click();
    settle();

    // Exactly one Show event whichever way the report view is left.
    QCOMPARE(counter.shows, 1);
    QCOMPARE(app->session.exitWindow(), window);
    QCOMPARE(visibleWindows(),
             QStringList{QStringLiteral("orva::ExitWindow")}); // the entry window stays hidden
    QCOMPARE(window->controls()->messageText->text(), orva::ExitWindow::supportText(3));
    QCOMPARE(app->clock.randomValues.size(), 1); // drawn once
    window->removeEventFilter(&counter);
}

void TestExitWindow::backHidesItAndKeepsItsText() {
    app->entry(); // started, its offer drawn
    // 0.9 picks text 3; going back hides the window, and closing the entry window later shows the
    // same window with the same text and no new draw.
    app->clock.randomValues << 0.9f << 0.1f;
    orva::ReportView *view = showReport();
    QVERIFY(view);
    view->controls()->backButton->click();
    settle();

    orva::ExitWindow *window = app->session.exitWindow();
    QVERIFY(window && !window->isVisible());
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("orva::EntryWindow")});

    app->session.entryWindow()->close();
    settle();
    QCOMPARE(app->session.exitWindow(), window);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("orva::ExitWindow")});
    QCOMPARE(window->controls()->messageText->text(), orva::ExitWindow::supportText(3));
    QCOMPARE(app->clock.randomValues.size(), 1);
}

void TestExitWindow::leavingItEndsTheProgram_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("E&xit") << false;
    QTest::newRow("close box") << true;
}

void TestExitWindow::leavingItEndsTheProgram() {
    QFETCH(bool, closeBox);
    // Through a report, so the hidden entry window is unloaded by the end as well.
    orva::ReportView *view = showReport();
    QVERIFY(view);
    view->controls()->exitButton->click();
    settle();
    orva::ExitWindow *window = app->session.exitWindow();
    QVERIFY(window && window->isVisible());
    ShowCounter counter;
    window->installEventFilter(&counter);

    if (closeBox)
        window->close();
    else
        QTest::mouseClick(window->controls()->exitButton, Qt::LeftButton);
    settle();

    // Leaving ends the program once with code 0 and flushes the settings at least once.
    QCOMPARE(app->endCount, 1);
    QCOMPARE(app->endCode, 0);
    QVERIFY(app->settings.flushCount >= 1);
    QCOMPARE(counter.shows, 0); // not even for a moment, while the entry window unloads
    QCOMPARE(visibleWindows(), QStringList());
    // Not merely hidden: every top-level widget is gone.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestExitWindow::visitButtonOpensHomePageAndPopsUp() {
    orva::ExitWindow *window = raise();
    QVERIFY(window);
    QPushButton *visit = window->controls()->visitButton;
    // The button is checkable yet stays unchecked after both a click and a space key.
    QVERIFY(visit->isCheckable());

    QTest::mouseClick(visit, Qt::LeftButton);
    QVERIFY(!visit->isChecked());
    visit->setFocus();
    QTest::keyClick(visit, Qt::Key_Space);
    QVERIFY(!visit->isChecked());

    const QUrl home(orva::homePage());
    // Each activation opens the home page once, so two activations give two entries.
    QCOMPARE(app->desktop.openedUrls, QList<QUrl>({home, home}));
    QVERIFY(window->isVisible());
    QCOMPARE(app->endCount, 0);
}

void TestExitWindow::catalogueLinkOpensCatalogue() {
    orva::ExitWindow *window = raise();
    QVERIFY(window);
    QTest::mouseClick(window->controls()->homeLink, Qt::LeftButton);
    QCOMPARE(app->desktop.openedUrls, QList<QUrl>{orva::addressOf(orva::WebPage::SoftwareCatalogue)});
    QVERIFY(window->isVisible());
}

void TestExitWindow::focusOrder() {
    orva::ExitWindow *window = raise();
    QVERIFY(window);
    QCOMPARE(QApplication::focusWidget(), window->controls()->exitButton);

    // Eight Tab presses from the exit button visit every stop and return to it, so the order forms
    // a closed cycle.
    const QStringList expected{"visitButton",   "programIcon",     "yourNameEdit",   "referButton",
                               "yourEmailEdit", "friendEmailEdit", "friendNameEdit", "exitButton"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);

    // The message box lies outside its frame, out of sight, and is left out
    // of the tab order; passing through the boxes leaves every one as it was.
    Ui::ExitWindow *ui = window->controls();
    // The message box lies outside the refer box, which is why it is not among the tab stops
    // above.
    QVERIFY(!ui->referBox->rect().contains(ui->messageEdit->geometry()));
    QCOMPARE(ui->yourNameEdit->text(), QStringLiteral("Your Name"));
    QCOMPARE(ui->yourEmailEdit->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(ui->friendNameEdit->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(ui->friendEmailEdit->text(), QStringLiteral("Friend's Email Address"));
    QCOMPARE(ui->messageEdit->toPlainText(), QStringLiteral("Your Message\n"));
}

ORVA_TEST_MAIN(TestExitWindow)
#include "tst_exitwindow.moc"
