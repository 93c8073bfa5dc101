/*
 * Drives the entry window through the test program's harness and checks its starting controls, the
 * name box's key filter, how proceed() validates and stores a birth, how the report view is filled
 * and reused, the co-brand draw and the lazily built list popups. Each slot reaches the window
 * through entry(), which also shows it, and sets name and date with choose(). Message boxes are
 * not shown but recorded in app->dialogs, so each test reads their text, icon, buttons and title
 * from there. The rows for the filter and the date checks come from the support helpers, which
 * hold the expected texts.
 */
#include "engine/BirthData.h"
#include "tests/support/EntryRows.h"
#include "tests/support/NameRows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ReportView.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

// Types each character as a real keystroke, non-ASCII ones included.
void typeText(QWidget *widget, const QString &text) {
    for (const QChar ch : text) {
        // ASCII letters map to Qt's letter keys by their offset from 'A', so 'c' becomes 'C' and
        // then Key_A + 2, which is Key_C; every other character, accented letters and digits
        // included, goes as Key_unknown, and only the event's text carries it.
        const int key = ch.isLetter() && ch.unicode() < 128 ? Qt::Key_A + (ch.toUpper().unicode() - 'A')
                                                            : int(Qt::Key_unknown);
        // Press and release both carry the character as text, so a filter that looks at the text
        // rather than the key code still sees the whole keystroke.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}
} // namespace

// Each slot works through app, the program run that testing::ProgramTest provides, and reads its
// session, dialogs and clock.
class TestEntryWindow : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void opensEmptyOnFirstJanuary1900();
    void keyFilter_data();
    void keyFilter();
    void validation_data();
    void validation();
    void emptyNameMovesFocusToNameBox();
    void proceedStoresShowsAndHides();
    void rejectedProceedKeepsPreviousData();
    void laterReadingReplacesEveryText();
    void coBrandDraw_data();
    void coBrandDraw();
    void listPopupsBuiltOnFirstOpen();

private:
    orva::EntryWindow *entry();
    void choose(const QString &name, int day, int month, int year);
    // Empty until a proceed passes the checks; the refusal branch of validation expects it to stay
    // empty.
    const std::optional<orva::Report> &report() const { return app->session.currentReport(); }
};

orva::EntryWindow *TestEntryWindow::entry() {
    // Shown on every call so the visibility and focus checks have an on-screen window to inspect.
    orva::EntryWindow *window = app->entry();
    window->show();
    return window;
}

void TestEntryWindow::choose(const QString &name, int day, int month, int year) {
    app->choose(name, day, month, year);
}

void TestEntryWindow::opensEmptyOnFirstJanuary1900() {
    Ui::EntryWindow *ui = entry()->controls();
    QVERIFY(ui->nameEdit->text().isEmpty());
    // 151 years runs from 1900 to 2050 inclusive, so 2050 - 1900 + 1 = 151 items, and index 150 is
    // 2050.
    QCOMPARE(ui->dayList->count(), 31);
    QCOMPARE(ui->monthList->count(), 12);
    QCOMPARE(ui->yearList->count(), 151);
    QCOMPARE(ui->dayList->currentText(), QStringLiteral("1"));
    QCOMPARE(ui->monthList->currentText(), QStringLiteral("January"));
    QCOMPARE(ui->yearList->currentText(), QStringLiteral("1900"));
    QCOMPARE(ui->yearList->itemText(150), QStringLiteral("2050"));
    // None of the lists is editable, so a date can only be picked from the items they hold.
    QVERIFY(!ui->dayList->isEditable() && !ui->monthList->isEditable() && !ui->yearList->isEditable());
}

void TestEntryWindow::keyFilter_data() {
    testing::name::addTextRows();
}

// Typed, each character is kept or refused on its own, with one message per
// refused key.
void TestEntryWindow::keyFilter() {
    // Each row gives the text to type, the part the box should keep and how many characters it
    // should refuse.
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, refused);

    QLineEdit *box = entry()->controls()->nameEdit;
    box->setFocus();
    typeText(box, text);
    QCOMPARE(box->text(), kept);
    // One message per refused key: a row that refuses two characters expects exactly two recorded
    // messages.
    QCOMPARE(app->dialogs.messages.size(), refused);
    for (const auto &m : std::as_const(app->dialogs.messages)) {
        QCOMPARE(m.text, testing::name::kOnlyLetters);
        QCOMPARE(m.icon, QMessageBox::Information);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m.title, QStringLiteral("Orva Devore Zudadoror"));
    }
    // Backspace passes the filter.
    if (!kept.isEmpty()) {
        // Backspace removes the last kept character without raising a message, so the message
        // count must stay at the refused number.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), kept.chopped(1));
        QCOMPARE(app->dialogs.messages.size(), refused);
    }
}

void TestEntryWindow::validation_data() {
    testing::entry::addCheckRows();
}

void TestEntryWindow::validation() {
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, refusal);
    QFETCH(bool, focusName);

    Ui::EntryWindow *ui = entry()->controls();
    // The window is made active because QApplication::focusWidget() only reports focus inside the
    // active window.
    QApplication::setActiveWindow(entry());
    choose(name, day, month, year);
    // Focus starts on the year list, so the test can tell whether a refusal moved it to the name
    // box or left it where it was.
    ui->yearList->setFocus();
    entry()->proceed();

    if (refusal.isEmpty()) {
        QVERIFY(app->dialogs.messages.isEmpty());
        QVERIFY(app->session.reportView());
        // An accepted entry creates the report view, and the stored report carries the chosen day.
        QCOMPARE(report()->birth.day, day);
    } else {
        QCOMPARE(app->dialogs.messageTexts(), QStringList{refusal});
        // The cast gives both branches of the conditional the same pointer type.
        QCOMPARE(QApplication::focusWidget(),
                 focusName ? static_cast<QWidget *>(ui->nameEdit) : ui->yearList);
        QCOMPARE(app->dialogs.messages.first().icon, QMessageBox::Information);
        QCOMPARE(app->dialogs.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!app->session.reportView());
        QVERIFY(entry()->isVisible());
        QVERIFY(!report());
    }
}

void TestEntryWindow::emptyNameMovesFocusToNameBox() {
    Ui::EntryWindow *ui = entry()->controls();
    QApplication::setActiveWindow(entry());
    ui->yearList->setFocus();
    entry()->proceed();
    QCOMPARE(QApplication::focusWidget(), ui->nameEdit);

    // A failed date check moves no focus.
    choose(QStringLiteral("ANN"), 31, 4, 1980);
    ui->yearList->setFocus();
    entry()->proceed();
    QCOMPARE(QApplication::focusWidget(), ui->yearList);
}

void TestEntryWindow::proceedStoresShowsAndHides() {
    // The surrounding spaces are trimmed while the inner space is kept, and 5 January 1980 gives
    // Capricorn.
    choose(QStringLiteral("  ANN LEE "), 5, 1, 1980);
    entry()->proceed();

    QVERIFY(report());
    QCOMPARE(report()->birth, (orva::BirthData{QStringLiteral("ANN LEE"), 5, 1, 1980}));
    QCOMPARE(report()->birth.monthName(), QStringLiteral("January"));

    orva::ReportView *view = app->session.reportView();
    QVERIFY(view);
    QCOMPARE(view->controls()->sunSignText->text(), QStringLiteral("Capricorn"));
    QCOMPARE(view->controls()->luckyFlowerText->text(), QStringLiteral("Carnation, Poinsettia"));
    QCOMPARE(view->controls()->flowerPicture->pixmap().size(), QSize(138, 102));
    QVERIFY(app->session.reportFrame() && app->session.reportFrame()->isVisible());
    QVERIFY(view->isVisible());
    QVERIFY(!app->session.entryWindow()->isVisible());
    // The entry window still exists after proceeding; it is only hidden.
    QVERIFY(app->session.entryWindow()); // hidden, not unloaded
    QVERIFY(app->session.exitWindow());
    QVERIFY(!app->session.exitWindow()->isVisible());
    QVERIFY(app->dialogs.messages.isEmpty());
}

void TestEntryWindow::rejectedProceedKeepsPreviousData() {
    choose(QStringLiteral("ANN"), 5, 1, 1980);
    entry()->proceed();
    // Shown again because the first proceed hid it.
    entry()->show();
    choose(QStringLiteral("BOB"), 31, 6, 1999);
    // 31 June is refused with the thirty-day message, so the report from the first proceed must
    // remain untouched.
    entry()->proceed();
    QCOMPARE(app->dialogs.messageTexts(), QStringList{testing::entry::kThirtyDays});
    QCOMPARE(report()->birth.name, QStringLiteral("ANN"));
    QCOMPARE(report()->birth.year, 1980);
}

void TestEntryWindow::laterReadingReplacesEveryText() {
    choose(QStringLiteral("ANN"), 5, 1, 1980); // Capricorn
    entry()->proceed();
    Ui::ReportView *ui = app->session.reportView()->controls();
    const QStringList before{ui->sunSignText->text(),     ui->luckyFlowerText->text(),
                             ui->luckyPlantsText->text(), ui->descriptionText->text(),
                             ui->positiveText->text(),    ui->negativeText->text()};
    const QImage pictureBefore = ui->flowerPicture->pixmap().toImage();

    entry()->show();
    // 1 August falls under Leo, so every text and the picture must change while the same view
    // object is reused.
    choose(QStringLiteral("ANN"), 1, 8, 1980); // Leo, same report view
    entry()->proceed();
    QCOMPARE(app->session.reportView()->controls(), ui);
    const QStringList after{ui->sunSignText->text(),     ui->luckyFlowerText->text(),
                            ui->luckyPlantsText->text(), ui->descriptionText->text(),
                            ui->positiveText->text(),    ui->negativeText->text()};
    QCOMPARE(after.first(), QStringLiteral("Leo"));
    // Each of the six texts must differ from its Capricorn value; a failure prints the new text.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(before.at(i) != after.at(i), qPrintable(after.at(i)));
    QVERIFY(ui->flowerPicture->pixmap().toImage() != pictureBefore);
}

void TestEntryWindow::coBrandDraw_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("front");

    // By the row names, each r stands for the draw r × 6 + 1, with halves rounded to even; 0.5/6
    // gives 1.5, which rounds to 2, and 0.99 gives about 6.94, which rounds to 7.
    QTest::newRow("draw 1") << 0.0f << "cobrandLink";
    QTest::newRow("1.5 rounds to even 2") << 0.5f / 6.0f << "fullBrandLink";
    QTest::newRow("draw 3") << 2.0f / 6.0f << "cobrandLink";
    QTest::newRow("2.5 rounds to even 2") << 1.5f / 6.0f << "fullBrandLink";
    QTest::newRow("draw 5") << 4.0f / 6.0f << "cobrandLink";
    QTest::newRow("draw 6") << 5.0f / 6.0f << "fullBrandLink";
    QTest::newRow("draw 7 keeps the layout") << 0.99f << "fullBrandLink";
}

void TestEntryWindow::coBrandDraw() {
    QFETCH(float, r);
    QFETCH(QString, front);
    // Queued before entry(), so the draw made when the window starts takes this value.
    app->clock.randomValues.enqueue(r);
    Ui::EntryWindow *ui = entry()->controls(); // the draw is part of the start
    const QObjectList order = ui->brandStrip->children();
    // Qt keeps children() in stacking order, so whichever link comes later in the list is drawn in
    // front.
    const QString shown = order.indexOf(ui->cobrandLink) > order.indexOf(ui->fullBrandLink)
                              ? QStringLiteral("cobrandLink")
                              : QStringLiteral("fullBrandLink");
    QCOMPARE(shown, front);
}

void TestEntryWindow::listPopupsBuiltOnFirstOpen() {
    Ui::EntryWindow *ui = entry()->controls();
    // The window must be exposed before a popup can open from it.
    QVERIFY(QTest::qWaitForWindowExposed(entry()));
    const QList<QComboBox *> lists{ui->dayList, ui->monthList, ui->yearList};
    for (QComboBox *list : lists)
        QVERIFY2(!list->findChild<QAbstractItemView *>(), qPrintable(list->objectName()));

    for (QComboBox *list : lists) {
        list->showPopup();
        const QAbstractItemView *view = list->findChild<QAbstractItemView *>();
        QVERIFY2(view && view->isVisible(), qPrintable(list->objectName()));
        // The style sheet's font and colours, and every entry.
        QCOMPARE(view->font(), list->font());
        QCOMPARE(view->window()->font(), list->font());
        // The popup keeps the list's colours: a base of 0x8080FF with yellow text.
        QCOMPARE(view->palette().color(QPalette::Base), QColor(0x80, 0x80, 0xFF));
        QCOMPARE(view->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(view->model()->rowCount(), list->count());
        list->hidePopup();
        // A later font change reaches the built popup as before.
        QFont larger = list->font();
        larger.setPointSize(20);
        list->setFont(larger);
        // Changing the list's font after the popup exists must still reach the popup's own window.
        QCOMPARE(view->window()->font(), list->font());
    }
}

ORVA_TEST_MAIN(TestEntryWindow)
#include "tst_entrywindow.moc"
