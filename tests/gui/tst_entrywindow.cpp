#include "engine/BirthData.h"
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
const QString kOnlyLetters = QStringLiteral("Please Enter only Letters");
const QString kEnterName = QStringLiteral("Please Enter  Your Name !");
const QString kFebruary = QStringLiteral("Please Enter Correct Date Or Month!");
const QString kThirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");

// Types each character as a real keystroke, non-ASCII ones included.
void typeText(QWidget *widget, const QString &text) {
    for (const QChar ch : text) {
        const int key = ch.isLetter() && ch.unicode() < 128 ? Qt::Key_A + (ch.toUpper().unicode() - 'A')
                                                            : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}
} // namespace

class TestEntryWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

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
    const std::optional<orva::Report> &report() const { return app->session.currentReport(); }
    std::unique_ptr<testing::ProgramRun> app;
};

void TestEntryWindow::init() {
    app = std::make_unique<testing::ProgramRun>();
}

void TestEntryWindow::cleanup() {

    app.reset();
}

orva::EntryWindow *TestEntryWindow::entry() {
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
    QCOMPARE(ui->dayList->count(), 31);
    QCOMPARE(ui->monthList->count(), 12);
    QCOMPARE(ui->yearList->count(), 151);
    QCOMPARE(ui->dayList->currentText(), QStringLiteral("1"));
    QCOMPARE(ui->monthList->currentText(), QStringLiteral("January"));
    QCOMPARE(ui->yearList->currentText(), QStringLiteral("1900"));
    QCOMPARE(ui->yearList->itemText(150), QStringLiteral("2050"));
    QVERIFY(!ui->dayList->isEditable() && !ui->monthList->isEditable() && !ui->yearList->isEditable());
}

void TestEntryWindow::keyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("refusals");

    QTest::newRow("small letters become capitals") << "ann lee"
                                                   << "ANN LEE" << 0;
    QTest::newRow("capitals stay") << "Ann"
                                   << "ANN" << 0;
    QTest::newRow("digit refused") << "an1n"
                                   << "ANN" << 1;
    QTest::newRow("hyphen refused") << "ann-lee"
                                    << "ANNLEE" << 1;
    QTest::newRow("punctuation refused") << "a.b,c!"
                                         << "ABC" << 3;
    QTest::newRow("accented letter refused") << QString::fromUtf8("é") << "" << 1;
}

void TestEntryWindow::keyFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    QLineEdit *box = entry()->controls()->nameEdit;
    box->setFocus();
    typeText(box, typed);
    QCOMPARE(box->text(), shown);
    QCOMPARE(app->dialogs.messages.size(), refusals);
    for (const auto &m : std::as_const(app->dialogs.messages)) {
        QCOMPARE(m.text, kOnlyLetters);
        QCOMPARE(m.icon, QMessageBox::Information);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m.title, QStringLiteral("Orva Devore Zudadoror"));
    }
    // Backspace passes the filter.
    if (!shown.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), shown.chopped(1));
        QCOMPARE(app->dialogs.messages.size(), refusals);
    }
}

void TestEntryWindow::validation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: accepted

    QTest::newRow("empty name") << "" << 5 << 1 << 1980 << kEnterName;
    QTest::newRow("empty name beats a bad date") << "" << 31 << 4 << 1980 << kEnterName;
    QTest::newRow("spaces-only name passes") << "   " << 5 << 1 << 1980 << "";
    QTest::newRow("29 Feb 1900 never existed") << "ANN" << 29 << 2 << 1900 << kFebruary;
    QTest::newRow("29 Feb 2000") << "ANN" << 29 << 2 << 2000 << "";
    QTest::newRow("29 Feb 1904") << "ANN" << 29 << 2 << 1904 << "";
    QTest::newRow("29 Feb 1901") << "ANN" << 29 << 2 << 1901 << kFebruary;
    QTest::newRow("30 Feb leap year") << "ANN" << 30 << 2 << 2000 << kFebruary;
    QTest::newRow("31 Feb leap year") << "ANN" << 31 << 2 << 2000 << kFebruary;
    QTest::newRow("30 Feb common year") << "ANN" << 30 << 2 << 2001 << kFebruary;
    QTest::newRow("28 Feb common year") << "ANN" << 28 << 2 << 2001 << "";
    for (int month : {4, 6, 9, 11}) {
        QTest::newRow(qPrintable(QStringLiteral("31/%1").arg(month)))
            << "ANN" << 31 << month << 1980 << kThirtyDays;
        QTest::newRow(qPrintable(QStringLiteral("30/%1").arg(month))) << "ANN" << 30 << month << 1980 << "";
    }
    for (int month : {1, 3, 5, 7, 8, 10, 12})
        QTest::newRow(qPrintable(QStringLiteral("31/%1").arg(month))) << "ANN" << 31 << month << 2050 << "";
}

void TestEntryWindow::validation() {
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);

    choose(name, day, month, year);
    entry()->proceed();

    if (message.isEmpty()) {
        QVERIFY(app->dialogs.messages.isEmpty());
        QVERIFY(app->session.reportView());
        QCOMPARE(report()->birth.day, day);
    } else {
        QCOMPARE(app->dialogs.messageTexts(), QStringList{message});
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
    QVERIFY(app->session.entryWindow()); // hidden, not unloaded
    QVERIFY(app->session.exitWindow());
    QVERIFY(!app->session.exitWindow()->isVisible());
    QVERIFY(app->dialogs.messages.isEmpty());
}

void TestEntryWindow::rejectedProceedKeepsPreviousData() {
    choose(QStringLiteral("ANN"), 5, 1, 1980);
    entry()->proceed();
    entry()->show();
    choose(QStringLiteral("BOB"), 31, 6, 1999);
    entry()->proceed();
    QCOMPARE(app->dialogs.messageTexts(), QStringList{kThirtyDays});
    QCOMPARE(report()->birth.name, QStringLiteral("ANN"));
    QCOMPARE(report()->birth.year, 1980);
}

void TestEntryWindow::laterReadingReplacesEveryText() {
    choose(QStringLiteral("ANN"), 5, 1, 1980); // Capricorn
    entry()->proceed();
    Ui::ReportView *ui = app->session.reportView()->controls();
    const QStringList before{ui->sunSignText->text(), ui->luckyFlowerText->text(),
                             ui->luckyPlantsText->text(),        ui->descriptionText->text(),
                             ui->positiveText->text(),     ui->negativeText->text()};
    const QImage pictureBefore = ui->flowerPicture->pixmap().toImage();

    entry()->show();
    choose(QStringLiteral("ANN"), 1, 8, 1980); // Leo, same report view
    entry()->proceed();
    QCOMPARE(app->session.reportView()->controls(), ui);
    const QStringList after{ui->sunSignText->text(), ui->luckyFlowerText->text(),
                            ui->luckyPlantsText->text(),        ui->descriptionText->text(),
                            ui->positiveText->text(),     ui->negativeText->text()};
    QCOMPARE(after.first(), QStringLiteral("Leo"));
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(before.at(i) != after.at(i), qPrintable(after.at(i)));
    QVERIFY(ui->flowerPicture->pixmap().toImage() != pictureBefore);
}

void TestEntryWindow::coBrandDraw_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("front");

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
    app->clock.randomValues.enqueue(r);
    Ui::EntryWindow *ui = entry()->controls(); // the draw is part of the start
    const QObjectList order = ui->brandStrip->children();
    const QString shown = order.indexOf(ui->cobrandLink) > order.indexOf(ui->fullBrandLink)
                              ? QStringLiteral("cobrandLink")
                              : QStringLiteral("fullBrandLink");
    QCOMPARE(shown, front);
}

void TestEntryWindow::listPopupsBuiltOnFirstOpen() {
    Ui::EntryWindow *ui = entry()->controls();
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
        QCOMPARE(view->palette().color(QPalette::Base), QColor(0x80, 0x80, 0xFF));
        QCOMPARE(view->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(view->model()->rowCount(), list->count());
        list->hidePopup();
        // A later font change reaches the built popup as before.
        QFont larger = list->font();
        larger.setPointSize(20);
        list->setFont(larger);
        QCOMPARE(view->window()->font(), list->font());
    }
}

ORVA_TEST_MAIN(TestEntryWindow)
#include "tst_entrywindow.moc"
