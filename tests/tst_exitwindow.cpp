/*
 * Drives the exit window (frmNagScreen2) through the ways the program reaches it and leaves it.
 * Outside effects such as random draws, seeding, opened links, program end and flushing go through
 * a testing::ScriptedSeam that init creates fresh for each test and cleanup drops after unloading
 * every form. A test reaches the window in one of three ways: by unloading the entry window, by
 * leaving the report view, or directly through raise. It then checks which top-level windows are
 * visible with visibleWindows. Call settle after each action that unloads forms, since unloads
 * finish through posted and deferred-delete events.
 */
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmMDI/frmMDI.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "shell/ExitFlow.h"
#include "shell/WebLinks.h"
#include "tests/support/FormsFixture.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TestMain.h"
#include "ui_frmMain.h"
#include "ui_frmNagScreen2.h"

#include <QScreen>

namespace {

// Counts how often the watched window is shown.
class ShowCounter : public QObject {
public:
    // Goes up by one for each Show event, so reading it after settle tells whether the window was
    // shown zero times, once or more often during the action.
    int shows = 0;

protected:
    // Returns false so the Show event still reaches the watched window; the filter only observes.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// Every top-level window on screen, by class: the program's and any other.
QStringList visibleWindows() {
    QStringList names;
    // The order follows QApplication::topLevelWidgets. Comparing against a fixed list is
    // order-free here only because at most one window is expected to be visible.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names.append(QString::fromLatin1(window->metaObject()->className()));
    return names;
}

// Runs pending events, then delivers deferred deletions twice. Deleting one batch can queue
// further deleteLater calls, which the second pass handles, so checks afterwards see the state
// once unloaded windows are gone.
void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestExitWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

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
    frmNagScreen2 *raise();
    frmDisplay *showReport();
    // Recreated in init and reset in cleanup after all forms are unloaded, so queued random values
    // and counters from one test never reach the next.
    std::unique_ptr<testing::ScriptedSeam> seam;
};

void TestExitWindow::init() {
    seam = std::make_unique<testing::ScriptedSeam>();
}

void TestExitWindow::cleanup() {
    testing::unloadEverything();
    seam.reset();
}

// Asks exitflow to raise the exit window and waits for it to become active. Returns null both when
// no frmNagScreen2 is loaded and when it never becomes active, so callers need only
// QVERIFY(window).
frmNagScreen2 *TestExitWindow::raise() {
    exitflow::RaiseExitWindow();
    frmNagScreen2 *window = forms::loaded<frmNagScreen2>();
    if (window && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// Loads and shows the entry window, types a name and presses proceed, which should open the report
// view. Returns null when no frmDisplay is loaded; callers check for that.
frmDisplay *TestExitWindow::showReport() {
    frmMain *entry = forms::load<frmMain>();
    entry->show();
    entry->controls()->txtName->setText(QStringLiteral("ANN"));
    entry->cmdProceed_Click();
    return forms::loaded<frmDisplay>();
}

// Each row fits text index = floor(draw × 4). For example, 0.2499 × 4 = 0.9996 gives 0, 0.25 gives
// exactly 1, and the largest float below 1, 0.99999994 × 4 = 3.99999976, still gives 3, so no draw
// reaches an index past 3.
void TestExitWindow::closingEntryWindowShowsIt_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("text");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just under a quarter") << 0.2499f << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("three quarters") << 0.75f << 3;
    QTest::newRow("largest draw") << 0.99999994f << 3;
}

void TestExitWindow::closingEntryWindowShowsIt() {
    QFETCH(float, draw);
    QFETCH(int, text);
    // One queued value; the queue being empty afterwards shows the exit window consumed the draw
    // while it was created.
    seam->randomValues.enqueue(draw);

    forms::load<frmMain>()->show();
    // Unloading the shown entry window is what brings up the exit window; settle lets the unload
    // finish before anything is checked.
    forms::unload<frmMain>();
    settle();

    frmNagScreen2 *window = forms::loaded<frmNagScreen2>();
    QVERIFY(window);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmNagScreen2")});
    QVERIFY(seam->seedCount >= 1);
    QVERIFY(seam->randomValues.isEmpty());
    QCOMPARE(window->controls()->Label2->text(), frmNagScreen2::supportText(text));
    // The four texts must differ, otherwise the Label2 comparison above could pass with the wrong
    // index.
    QCOMPARE(QSet<QString>({frmNagScreen2::supportText(0), frmNagScreen2::supportText(1),
                            frmNagScreen2::supportText(2), frmNagScreen2::supportText(3)})
                 .size(),
             4);

    // Kept above other windows, with no minimize or maximize button and equal minimum and maximum
    // sizes, so it cannot be resized.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window->minimumSize(), QSize(741, 315));
    QCOMPARE(window->maximumSize(), QSize(741, 315));
    // Centred up to the width of the window's own border.
    const QPoint offCentre = window->geometry().center() - window->screen()->availableGeometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Once the window is active, keyboard focus starts on the close button.
    QCOMPARE(QApplication::focusWidget(), window->controls()->cmdClose);
}

void TestExitWindow::leavingReportViewShowsItOnce_data() {
    QTest::addColumn<bool>("frameCloseBox");
    QTest::newRow("Exit command") << false;
    QTest::newRow("frame's close box") << true;
}

void TestExitWindow::leavingReportViewShowsItOnce() {
    QFETCH(bool, frameCloseBox);
    // 0.8 × 4 = 3.2 selects text 3. The spare 0.1 must still be queued at the end, which shows the
    // window drew only once even though it was created at the report request and shown later.
    seam->randomValues << 0.8f << 0.1f;
    frmDisplay *view = showReport();
    QVERIFY(view);
    // The report request already created it, hidden.
    frmNagScreen2 *window = forms::loaded<frmNagScreen2>();
    QVERIFY(window && !window->isVisible());
    ShowCounter counter;
    window->installEventFilter(&counter);

    // Both routes out of the report view must show the already-created exit window exactly once,
    // reuse the same object, and leave the entry window hidden.
    if (frameCloseBox)
        forms::loaded<frmMDI>()->close();
    else
        view->cmdExit_Click();
    settle();

    QCOMPARE(counter.shows, 1);
    QCOMPARE(forms::loaded<frmNagScreen2>(), window);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmNagScreen2")}); // the entry window stays hidden
    QCOMPARE(window->controls()->Label2->text(), frmNagScreen2::supportText(3));
    QCOMPARE(seam->randomValues.size(), 1); // drawn once
    window->removeEventFilter(&counter);
}

void TestExitWindow::backHidesItAndKeepsItsText() {
    // 0.9 × 4 = 3.6 selects text 3 when the report is requested. That text must survive going back
    // and later closing the entry window, with no second draw.
    seam->randomValues << 0.9f << 0.1f;
    frmDisplay *view = showReport();
    QVERIFY(view);
    // Back returns to the entry window and keeps the hidden exit window loaded for later.
    view->cmdBack_Click();
    settle();

    frmNagScreen2 *window = forms::loaded<frmNagScreen2>();
    QVERIFY(window && !window->isVisible());
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmMain")});

    // Closing the entry window now shows the same window created earlier rather than building
    // another.
    forms::unload<frmMain>();
    settle();
    QCOMPARE(forms::loaded<frmNagScreen2>(), window);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmNagScreen2")});
    QCOMPARE(window->controls()->Label2->text(), frmNagScreen2::supportText(3));
    QCOMPARE(seam->randomValues.size(), 1);
}

void TestExitWindow::leavingItEndsTheProgram_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("E&xit") << false;
    QTest::newRow("close box") << true;
}

void TestExitWindow::leavingItEndsTheProgram() {
    QFETCH(bool, closeBox);
    // Through a report, so the hidden entry window is unloaded by the end as well.
    frmDisplay *view = showReport();
    QVERIFY(view);
    // Leaves the report view, so the exit window is visible while the entry window stays loaded
    // but hidden.
    view->cmdExit_Click();
    settle();
    frmNagScreen2 *window = forms::loaded<frmNagScreen2>();
    QVERIFY(window && window->isVisible());
    ShowCounter counter;
    // Attached after the window is already showing, so any further Show event, such as one caused
    // while the entry window unloads, would be counted.
    window->installEventFilter(&counter);

    // Both the close box and the Exit button must end the program.
    if (closeBox)
        window->close();
    else
        QTest::mouseClick(window->controls()->cmdClose, Qt::LeftButton);
    settle();

    // Ending goes through the seam: one end call with code 0, at least one flush, and afterwards
    // no window loaded or visible.
    QCOMPARE(seam->endCount, 1);
    QCOMPARE(seam->endCode, 0);
    QVERIFY(seam->flushCount >= 1);
    QCOMPARE(counter.shows, 0); // not even for a moment, while the entry window unloads
    QCOMPARE(visibleWindows(), QStringList());
    QVERIFY(forms::loadedWindows().isEmpty());
}

void TestExitWindow::visitButtonOpensHomePageAndPopsUp() {
    frmNagScreen2 *window = raise();
    QVERIFY(window);
    QPushButton *visit = window->controls()->Check1;
    // Checkable, yet each press leaves it unchecked, so it behaves as a push button that opens the
    // home page.
    QVERIFY(visit->isCheckable());

    QTest::mouseClick(visit, Qt::LeftButton);
    QVERIFY(!visit->isChecked());
    visit->setFocus();
    QTest::keyClick(visit, Qt::Key_Space);
    QVERIFY(!visit->isChecked());

    const QUrl home(web::homePage());
    // One opened URL per press, by mouse and by Space alike, while the window stays up and the
    // program keeps running.
    QCOMPARE(seam->openedUrls, QList<QUrl>({home, home}));
    QVERIFY(window->isVisible());
    QCOMPARE(seam->endCount, 0);
}

void TestExitWindow::catalogueLinkOpensCatalogue() {
    frmNagScreen2 *window = raise();
    QVERIFY(window);
    // Clicking the label opens one URL, which must equal the one modHelp::OpenSoftwareCatalogue
    // opens when called directly.
    QTest::mouseClick(window->controls()->lblGoToHome, Qt::LeftButton);
    QCOMPARE(seam->openedUrls.size(), 1);
    modHelp::OpenSoftwareCatalogue();
    QCOMPARE(seam->openedUrls.first(), seam->openedUrls.last());
    QVERIFY(window->isVisible());
}

void TestExitWindow::focusOrder() {
    frmNagScreen2 *window = raise();
    QVERIFY(window);
    QCOMPARE(QApplication::focusWidget(), window->controls()->cmdClose);

    // Nine Tab presses starting from the close button must visit every stop and land back on the
    // close button, so the focus chain is a closed loop of nine.
    const QStringList expected{"Check1",         "Picture1",      "txtName",    "cmdSubmit", "txtEmail",
                               "txtFriendEmail", "txtFriendName", "txtMessage", "cmdClose"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);

    // The message box lies outside its frame, out of sight, yet takes its turn;
    // passing through the boxes leaves every one as it was.
    Ui::frmNagScreen2 *ui = window->controls();
    QVERIFY(!ui->Frame2->rect().contains(ui->txtMessage->geometry()));
    QCOMPARE(ui->txtName->text(), QStringLiteral("Your Name"));
    QCOMPARE(ui->txtEmail->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(ui->txtFriendName->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(ui->txtFriendEmail->text(), QStringLiteral("Friend's Email Address"));
    // The message box holds plain text and keeps a trailing newline after its starting text.
    QCOMPARE(ui->txtMessage->toPlainText(), QStringLiteral("Your Message\n"));
}

ORVA_TEST_MAIN(TestExitWindow)
#include "tst_exitwindow.moc"
