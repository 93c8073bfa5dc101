/*
 * Tests the entry window as the user drives it: its opening state, the name box's per-keystroke
 * filter, the date and name checks behind the Proceed button, where focus lands, what a successful
 * proceed stores and shows, and the co-brand draw. Each test function starts from a fresh scripted
 * seam and empty current birth data. It reaches controls through the Ui pointers and presses
 * Proceed by calling cmdProceed_Click() directly. cleanup() unloads every window before the seam
 * is dropped, so no window outlives the test that opened it.
 */
#include "engine/BirthData.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmMDI/frmMDI.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "tests/support/FormsFixture.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TestMain.h"
#include "ui_frmDisplay.h"
#include "ui_frmMain.h"

#include <QKeyEvent>

using shell::MsgButtons;
using shell::MsgIcon;

namespace {
// The refusal texts must match to the character: kEnterName has two spaces before "Your", and
// kThirtyDays differs from kFebruary only by the space before "!".
const QString kOnlyLetters = QStringLiteral("Please Enter only Letters");
const QString kEnterName = QStringLiteral("Please Enter  Your Name !");
const QString kFebruary = QStringLiteral("Please Enter Correct Date Or Month!");
const QString kThirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");

// Types each character as a real keystroke, non-ASCII ones included.
void typeText(QWidget *widget, const QString &text) {
    for (const QChar ch : text) {
        // ASCII letters get their Qt key code, Key_A plus the offset of the capital; anything
        // else, spaces and non-ASCII letters included, is sent as Key_unknown and relies on the
        // event's text alone.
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

private:
    frmMain *entry();
    void choose(const QString &name, int day, int month, int year);
    std::unique_ptr<testing::ScriptedSeam> seam;
};

void TestEntryWindow::init() {
    seam = std::make_unique<testing::ScriptedSeam>();
    // Cleared so that refused proceeds can be seen to leave BirthDay at 0.
    engine::CurrentBirthData() = {};
}

void TestEntryWindow::cleanup() {
    testing::unloadEverything();
    seam.reset();
}

frmMain *TestEntryWindow::entry() {
    frmMain *window = forms::load<frmMain>();
    window->show();
    return window;
}

void TestEntryWindow::choose(const QString &name, int day, int month, int year) {
    Ui::frmMain *ui = entry()->controls();
    ui->txtName->setText(name);
    // The lists are zero-based from their first value: day 5 is index 4, January is index 0, and
    // 1980 is index 80.
    ui->cboDate->setCurrentIndex(day - 1);
    ui->cboMonth->setCurrentIndex(month - 1);
    ui->cboYear->setCurrentIndex(year - 1900);
}

void TestEntryWindow::opensEmptyOnFirstJanuary1900() {
    Ui::frmMain *ui = entry()->controls();
    QVERIFY(ui->txtName->text().isEmpty());
    QCOMPARE(ui->cboDate->count(), 31);
    QCOMPARE(ui->cboMonth->count(), 12);
    // 151 years: 1900 through 2050 inclusive.
    QCOMPARE(ui->cboYear->count(), 151);
    QCOMPARE(ui->cboDate->currentText(), QStringLiteral("1"));
    QCOMPARE(ui->cboMonth->currentText(), QStringLiteral("January"));
    QCOMPARE(ui->cboYear->currentText(), QStringLiteral("1900"));
    QCOMPARE(ui->cboYear->itemText(150), QStringLiteral("2050"));
    QVERIFY(!ui->cboDate->isEditable() && !ui->cboMonth->isEditable() && !ui->cboYear->isEditable());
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
    // é is a letter but not ASCII, so typeText sends it as Key_unknown with its text; the filter
    // still refuses it.
    QTest::newRow("accented letter refused") << QString::fromUtf8("é") << "" << 1;
}

void TestEntryWindow::keyFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    QLineEdit *box = entry()->controls()->txtName;
    box->setFocus();
    typeText(box, typed);
    QCOMPARE(box->text(), shown);
    // One message per refused character, as each keystroke is judged alone.
    QCOMPARE(seam->messages.size(), refusals);
    for (const auto &m : std::as_const(seam->messages)) {
        QCOMPARE(m.text, kOnlyLetters);
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.title, QStringLiteral("Orva Devore Zudadoror"));
    }
    // Backspace passes the filter.
    if (!shown.isEmpty()) {
        // Runs only when something is shown; on the empty row there is nothing to erase.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), shown.chopped(1));
        QCOMPARE(seam->messages.size(), refusals);
    }
}

void TestEntryWindow::validation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: accepted

    QTest::newRow("empty name") << "" << 5 << 1 << 1980 << kEnterName;
    // The name check runs first: 31 April alone would also be refused.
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
    entry()->cmdProceed_Click();

    if (message.isEmpty()) {
        QVERIFY(seam->messages.isEmpty());
        QVERIFY(forms::loaded<frmDisplay>());
        QCOMPARE(engine::CurrentBirthData().BirthDay, day);
    } else {
        QCOMPARE(seam->messageTexts(), QStringList{message});
        QCOMPARE(seam->messages.first().icon, MsgIcon::Information);
        QCOMPARE(seam->messages.first().buttons, MsgButtons::Ok);
        QVERIFY(!forms::loaded<frmDisplay>());
        QVERIFY(entry()->isVisible());
        // Refused: the birth data keeps the empty value set in init().
        QCOMPARE(engine::CurrentBirthData().BirthDay, 0);
    }
}

void TestEntryWindow::emptyNameMovesFocusToNameBox() {
    Ui::frmMain *ui = entry()->controls();
    // Makes the entry window active so that focusWidget() reports the focus set inside it.
    QApplication::setActiveWindow(entry());
    ui->cboYear->setFocus();
    // The name is still empty, so the refusal must move focus from the year list to the name box.
    entry()->cmdProceed_Click();
    QCOMPARE(QApplication::focusWidget(), ui->txtName);

    // A failed date check moves no focus.
    choose(QStringLiteral("ANN"), 31, 4, 1980);
    ui->cboYear->setFocus();
    entry()->cmdProceed_Click();
    QCOMPARE(QApplication::focusWidget(), ui->cboYear);
}

void TestEntryWindow::proceedStoresShowsAndHides() {
    // Padded with spaces; the stored name comes back trimmed.
    choose(QStringLiteral("  ANN LEE "), 5, 1, 1980);
    entry()->cmdProceed_Click();

    const engine::BirthData &data = engine::CurrentBirthData();
    QCOMPARE(data.PersonName, QStringLiteral("ANN LEE"));
    QCOMPARE(data.BirthDay, 5);
    QCOMPARE(data.BirthMonth, QStringLiteral("January"));
    QCOMPARE(data.BirthYear, 1980);

    frmDisplay *view = forms::loaded<frmDisplay>();
    QVERIFY(view);
    QCOMPARE(view->controls()->lblSunSignYourSunSign->text(), QStringLiteral("Capricorn"));
    QCOMPARE(view->controls()->lblLuckyFlower->text(), QStringLiteral("Carnation, Poinsettia"));
    // The flower picture for this reading is 138 by 102.
    QCOMPARE(view->controls()->picFlower->pixmap().size(), QSize(138, 102));
    QVERIFY(forms::loaded<frmMDI>() && forms::loaded<frmMDI>()->isVisible());
    QVERIFY(view->isVisible());
    // Proceed hides the entry window but keeps it loaded, and loads the nag screen without showing
    // it.
    QVERIFY(!forms::loaded<frmMain>()->isVisible());
    QVERIFY(forms::loaded<frmMain>()); // hidden, not unloaded
    QVERIFY(forms::loaded<frmNagScreen2>());
    QVERIFY(!forms::loaded<frmNagScreen2>()->isVisible());
    QVERIFY(seam->messages.isEmpty());
}

void TestEntryWindow::rejectedProceedKeepsPreviousData() {
    choose(QStringLiteral("ANN"), 5, 1, 1980);
    entry()->cmdProceed_Click();
    // Shown again because the first proceed hid it.
    entry()->show();
    // 31 June: June is a thirty-day month, so this is refused with kThirtyDays.
    choose(QStringLiteral("BOB"), 31, 6, 1999);
    entry()->cmdProceed_Click();
    QCOMPARE(seam->messageTexts(), QStringList{kThirtyDays});
    // The refused second attempt leaves the first reading's data in place.
    QCOMPARE(engine::CurrentBirthData().PersonName, QStringLiteral("ANN"));
    QCOMPARE(engine::CurrentBirthData().BirthYear, 1980);
}

void TestEntryWindow::laterReadingReplacesEveryText() {
    choose(QStringLiteral("ANN"), 5, 1, 1980); // Capricorn
    entry()->cmdProceed_Click();
    Ui::frmDisplay *ui = forms::loaded<frmDisplay>()->controls();
    const QStringList before{ui->lblSunSignYourSunSign->text(), ui->lblLuckyFlower->text(),
                             ui->lblLuckyPlants->text(),        ui->lblFlowerPlantDesc->text(),
                             ui->lblPositiveTraits->text(),     ui->lblNegativeTraits->text()};
    // The picture is kept as an image so it can be compared after the pixmap is replaced.
    const QImage pictureBefore = ui->picFlower->pixmap().toImage();

    entry()->show();
    // 1 August falls under a different sign from 5 January.
    choose(QStringLiteral("ANN"), 1, 8, 1980); // Leo, same report view
    entry()->cmdProceed_Click();
    // The same Ui pointer shows that the existing report view is refilled, not replaced.
    QCOMPARE(forms::loaded<frmDisplay>()->controls(), ui);
    const QStringList after{ui->lblSunSignYourSunSign->text(), ui->lblLuckyFlower->text(),
                            ui->lblLuckyPlants->text(),        ui->lblFlowerPlantDesc->text(),
                            ui->lblPositiveTraits->text(),     ui->lblNegativeTraits->text()};
    QCOMPARE(after.first(), QStringLiteral("Leo"));
    // Each of the six texts must change; the failure message shows the text that did not.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(before.at(i) != after.at(i), qPrintable(after.at(i)));
    QVERIFY(ui->picFlower->pixmap().toImage() != pictureBefore);
}

void TestEntryWindow::coBrandDraw_data() {
    // r is the random value queued for the draw; front is the label expected on top within Frame5.
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("front");

    QTest::newRow("draw 1") << 0.0f << "lblCobrand";
    // The row titles name the draw each r is meant to give. Odd draws expect lblCobrand in front,
    // even draws and 7 expect lblFullBrand, and the halves show ties going to the even draw.
    QTest::newRow("1.5 rounds to even 2") << 0.5f / 6.0f << "lblFullBrand";
    QTest::newRow("draw 3") << 2.0f / 6.0f << "lblCobrand";
    QTest::newRow("2.5 rounds to even 2") << 1.5f / 6.0f << "lblFullBrand";
    QTest::newRow("draw 5") << 4.0f / 6.0f << "lblCobrand";
    QTest::newRow("draw 6") << 5.0f / 6.0f << "lblFullBrand";
    QTest::newRow("draw 7 keeps the layout") << 0.99f << "lblFullBrand";
}

void TestEntryWindow::coBrandDraw() {
    QFETCH(float, r);
    QFETCH(QString, front);
    // Queued before the draw, so the test decides it rather than chance.
    seam->randomValues.enqueue(r);
    Ui::frmMain *ui = entry()->controls();
    CoBrand_Randomize();
    // Qt stacks later children above earlier ones, so whichever label comes later in Frame5's
    // child list is the one in front.
    const QObjectList order = ui->Frame5->children();
    const QString shown = order.indexOf(ui->lblCobrand) > order.indexOf(ui->lblFullBrand)
                              ? QStringLiteral("lblCobrand")
                              : QStringLiteral("lblFullBrand");
    QCOMPARE(shown, front);
}

// Runs under ORVA_TEST_MAIN, so the application is set up the way the program sets itself up, with
// private paths.
ORVA_TEST_MAIN(TestEntryWindow)
#include "tst_entrywindow.moc"
