/*
 * Drives the exit window's tell-a-friend form with real focus, mouse and key events, and checks
 * what a submit does. runStarted shows the exit window, waits until it is active and keeps the
 * window and its generated controls for every test. fill and press then enter values and click the
 * refer button. A refusal must show exactly one critical box with only OK and open no address; an
 * accepted form must open exactly one URL built from the trimmed fields plus the program folder.
 * The hint tests check that each box's placeholder text clears on focus and comes back when the
 * box is left blank or holding only spaces.
 */
#include "engine/WebAddresses.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ReferralRows.h"
#include "tests/support/TestMain.h"
#include "ui_ExitWindow.h"
#include "windows/ExitWindow/ExitWindow.h"

#include <QScopeGuard>
#include <QUrlQuery>

using namespace testing::referral;

namespace {
// The text the e-mail boxes must show when a space is typed; spaceFilter compares it exactly.
const QString kNoSpace = QStringLiteral("Email Address Cannot Contain Space");
// The untouched message as its box shows it.
const QString kUntouchedBox = QStringLiteral("Your Message\n");

// A captured text as the user types it into the message box.
QString asTyped(const QString &message) {
    // Turns each CRLF into a single LF, so "Hi\r\nBob" is set as "Hi\nBob" and later compared as
    // "Hi\nBob"; a bare CR is left as it is.
    return QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

// Each test reads its outcome back from app->dialogs (message boxes) and app->desktop (opened
// URLs), and from the window's own controls.
class TestTellAFriend : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void untouchedFormAsksForProperAddress();
    void submitChecks_data();
    void submitChecks();
    void hints_data();
    void hints();
    void hintGoesAfterTheFocusIsAnnounced();
    void hintGoesWhenTheClickAlsoActivatesTheWindow();
    void messageBoxHint();
    void spaceFilter_data();
    void spaceFilter();
    void requestAddress_data();
    void requestAddress();

private:
    // Shows the exit window and waits until it is active, because the focus and click tests only
    // behave once the window holds the keyboard.
    void runStarted() override;
    // Writes all five fields directly, passing the message through asTyped so it matches what the
    // later comparisons expect.
    void fill(const QString &name, const QString &email, const QString &message, const QString &friendName,
              const QString &friendEmail);
    void press();
    // Asserts a single message with this text, a critical icon, only an OK button and the
    // program's title, and that no address was opened.
    void expectRefusal(const QString &text);

    // Null until runStarted sets it; every test uses this and ui.
    orva::ExitWindow *window = nullptr;
    Ui::ExitWindow *ui = nullptr;
};

void TestTellAFriend::runStarted() {
    app->session.showExitWindow();
    window = app->session.exitWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    ui = window->controls();
}

void TestTellAFriend::fill(const QString &name, const QString &email, const QString &message,
                           const QString &friendName, const QString &friendEmail) {
    ui->yourNameEdit->setText(name);
    ui->yourEmailEdit->setText(email);
    ui->messageEdit->setPlainText(asTyped(message));
    ui->friendNameEdit->setText(friendName);
    ui->friendEmailEdit->setText(friendEmail);
}

void TestTellAFriend::press() {
    QTest::mouseClick(ui->referButton, Qt::LeftButton);
}

void TestTellAFriend::expectRefusal(const QString &text) {
    QCOMPARE(app->dialogs.messageTexts(), QStringList{text});
    QCOMPARE(app->dialogs.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(app->dialogs.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(app->dialogs.messages.first().title, QStringLiteral("Orva Devore Zudadoror"));
    QVERIFY(app->desktop.openedUrls.isEmpty());
}

// Submitting the untouched form gives the kProper refusal, and the hints stay in the boxes rather
// than being cleared by the check.
void TestTellAFriend::untouchedFormAsksForProperAddress() {
    press();
    expectRefusal(kProper);
    QCOMPARE(ui->yourNameEdit->text(), QStringLiteral("Your Name"));
    QCOMPARE(ui->messageEdit->toPlainText(), kUntouchedBox);
}

void TestTellAFriend::submitChecks_data() {
    // addCheckRows supplies the columns this test fetches; an empty refusal column means the form
    // must be accepted.
    addCheckRows();
    // What the form adds: outer spaces go before the checks.
    const QString a = QStringLiteral("ann@mail.example");
    const QString b = QStringLiteral("bob@mail.example");
    QTest::newRow("same once outer spaces are gone") << "ANN"
                                                     << "  " + a + " "
                                                     << "Hi"
                                                     << "BOB" << a << kDistinct;
    // Three spaces trim to nothing, so the name counts as missing and kName is the refusal.
    QTest::newRow("name of spaces only") << "   " << a << "Hi"
                                         << "BOB" << b << kName;
}

void TestTellAFriend::submitChecks() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);

    fill(name, email, message, friendName, friendEmail);
    press();
    // Accepted: there is no message and exactly one address is opened.
    if (refusal.isEmpty()) {
        QVERIFY(app->dialogs.messages.isEmpty());
        QCOMPARE(app->desktop.openedUrls.size(), 1);
    } else {
        expectRefusal(refusal);
    }
    // Nothing the user typed is touched by a check.
    QCOMPARE(ui->yourNameEdit->text(), name);
    QCOMPARE(ui->yourEmailEdit->text(), email);
    QCOMPARE(ui->messageEdit->toPlainText(), asTyped(message));
    // Whether refused or accepted, the window stays open and the program does not end.
    QVERIFY(window->isVisible());
    QCOMPARE(app->endCount, 0);
}

void TestTellAFriend::hints_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("hint");
    QTest::newRow("name") << "yourNameEdit"
                          << "Your Name";
    QTest::newRow("e-mail") << "yourEmailEdit"
                            << "Your Email Address";
    QTest::newRow("friend's name") << "friendNameEdit"
                                   << "Friend's Name";
    QTest::newRow("friend's e-mail") << "friendEmailEdit"
                                     << "Friend's Email Address";
}

void TestTellAFriend::hints() {
    QFETCH(QString, box);
    QFETCH(QString, hint);
    auto *edit = window->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    auto leave = [this] { ui->exitButton->setFocus(Qt::TabFocusReason); };

    // The box starts out holding its hint. Tab focus clears it, and QTRY waits because the
    // clearing comes after the focus events.
    QCOMPARE(edit->text(), hint);
    edit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(edit->text(), QString());
    leave();
    QCOMPARE(edit->text(), hint);

    // Text that equals the hint once trimmed is still treated as the hint and cleared on mouse
    // focus.
    edit->setText("  " + hint + " "); // still the hint once the spaces are gone
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(edit->text(), QString());
    // Leaving a box with only spaces in it puts the hint back.
    edit->setText(QStringLiteral("   "));
    leave();
    QCOMPARE(edit->text(), hint);

    // Real text keeps its outer spaces when the box is left, and no message appears.
    edit->setText(QStringLiteral(" A.B "));
    edit->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    leave();
    QCOMPARE(edit->text(), QStringLiteral(" A.B "));
    QVERIFY(app->dialogs.messages.isEmpty());
}

void TestTellAFriend::hintGoesAfterTheFocusIsAnnounced() {
    // The focus change is announced once the focus events are through: by
    // then the box must still hold its hint, or a screen reader hears text
    // and caret changes of a box that, for it, does not have the focus yet.
    QString heldWhenFocused;
    QLineEdit *box = ui->yourNameEdit;
    // The window is the connection's context, and the scope guard disconnects at the end of the
    // test, so the lambda never runs after heldWhenFocused, a local, is gone.
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, window, [&heldWhenFocused, box](QWidget *, QWidget *now) {
            if (now == box)
                heldWhenFocused = box->text();
        });
    const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
    ui->referButton->setFocus();
    QTest::keyClick(ui->referButton, Qt::Key_Backtab); // from the button back to the name box
    QCOMPARE(QApplication::focusWidget(), ui->yourNameEdit);
    // At the moment the focus is announced, the box still holds its hint.
    QCOMPARE(heldWhenFocused, QStringLiteral("Your Name"));
    QTRY_COMPARE(ui->yourNameEdit->text(), QString());

    // Typed before the event loop came round: the hint goes before the key lands.
    ui->exitButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(ui->yourNameEdit->text(), QStringLiteral("Your Name"));
    // Typing comes straight after the focus with no event loop in between, so "ANN" must land in
    // an emptied box, not after the hint.
    ui->yourNameEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui->yourNameEdit, QStringLiteral("ANN"));
    QCOMPARE(ui->yourNameEdit->text(), QStringLiteral("ANN"));
}

void TestTellAFriend::hintGoesWhenTheClickAlsoActivatesTheWindow() {
    // Another window has the keyboard; a click in the e-mail box brings the
    // exit window back and puts the focus there in the same go.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The click goes in while the other window is active. Activation is then forced so the focus
    // check sees the exit window.
    QTest::mouseClick(ui->yourEmailEdit, Qt::LeftButton);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), ui->yourEmailEdit);
    QTRY_COMPARE(ui->yourEmailEdit->text(), QString());

    // The window going and coming back leaves the box as it is.
    ui->yourEmailEdit->setText(QStringLiteral("  "));
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(ui->yourEmailEdit->text(), QStringLiteral("  "));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    QCOMPARE(ui->yourEmailEdit->text(), QStringLiteral("  "));

    // A click in another box while the window was away leaves the first box
    // as Tab would: its hint comes back.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // A click on the friend's name box moves the focus away from the e-mail box. On return, the
    // e-mail box's hint is back and the clicked box is cleared.
    QTest::mouseClick(ui->friendNameEdit, Qt::LeftButton);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(ui->yourEmailEdit->text(), QStringLiteral("Your Email Address"));
    QTRY_COMPARE(ui->friendNameEdit->text(), QString());
}

void TestTellAFriend::messageBoxHint() {
    QPlainTextEdit *box = ui->messageEdit;
    auto leave = [this] { ui->exitButton->setFocus(Qt::TabFocusReason); };

    box->setFocus(Qt::TabFocusReason);
    // "Your Message\n" differs from the hint "Your Message" by its line break, so focus does not
    // clear it.
    QCOMPARE(box->toPlainText(), kUntouchedBox); // the line break keeps it from matching the hint
    leave();
    QCOMPARE(box->toPlainText(), kUntouchedBox);

    box->setFocus(Qt::TabFocusReason);
    // Select all, then delete, empties the box. Leaving it then restores the hint without a line
    // break.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QVERIFY(box->toPlainText().isEmpty());
    leave();
    QCOMPARE(box->toPlainText(), QStringLiteral("Your Message"));

    ui->yourNameEdit->setText(QStringLiteral("ANN"));
    ui->yourEmailEdit->setText(QStringLiteral("ann@mail.example"));
    ui->friendNameEdit->setText(QStringLiteral("BOB"));
    ui->friendEmailEdit->setText(QStringLiteral("bob@mail.example"));
    // With every other field valid, a message box that holds only its hint is refused with
    // kMessage.
    press();
    expectRefusal(kMessage);
}

void TestTellAFriend::spaceFilter_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("e-mail") << "yourEmailEdit";
    QTest::newRow("friend's e-mail") << "friendEmailEdit";
}

void TestTellAFriend::spaceFilter() {
    QFETCH(QString, box);
    auto *edit = window->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setFocus(Qt::TabFocusReason);
    // A real message box takes the focus away while it is up.
    app->dialogs.onMessage = [this](const testing::ScriptedDialogs::Message &) {
        ui->exitButton->setFocus();
    };

    // The one space is dropped, so "a b@c" becomes "ab@c", with exactly one message.
    QTest::keyClicks(edit, QStringLiteral("a b@c"));
    QCOMPARE(edit->text(), QStringLiteral("ab@c"));
    QCOMPARE(app->dialogs.messageTexts(), QStringList{kNoSpace});
    QCOMPARE(app->dialogs.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(app->dialogs.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(QApplication::focusWidget(), edit);

    // The name boxes take spaces.
    QTest::keyClicks(ui->yourNameEdit, QStringLiteral("A B"));
    QCOMPARE(app->dialogs.messages.size(), 1);
}

void TestTellAFriend::requestAddress_data() {
    addAddressRows();
    // The outer spaces are trimmed; "+", "@" and "%" are percent-encoded as %2B, %40 and %25, and
    // "BOB" passes through unchanged.
    QTest::newRow("outer spaces go") << "  Ann  "
                                     << " ann+tag@mail.example "
                                     << "100%"
                                     << "BOB"
                                     << "bob@mail.example"
                                     << QByteArray(
                                            "taf1=Ann&taf2=ann%2Btag%40mail.example&taf3=100%25&taf4=BOB"
                                            "&taf5=bob%40mail.example");
}

void TestTellAFriend::requestAddress() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QByteArray, query);

    fill(name, email, message, friendName, friendEmail);
    press();
    QVERIFY(app->dialogs.messages.isEmpty());
    QCOMPARE(app->desktop.openedUrls.size(), 1);
    const QUrl url = app->desktop.openedUrls.first();
    QVERIFY(url.isValid());
    // The expected URL is the script address, "?", the row's query, and then the program folder
    // appended as taf6.
    const QByteArray expected =
        orva::tellAFriendScript().toUtf8() + '?' + query + "&taf6=" + orva::programFolder().toUtf8();
    QCOMPARE(url.toEncoded(), expected);

    // Whatever was typed, the script sees exactly six values and its own folder last.
    const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(items.at(i).first, QStringLiteral("taf%1").arg(i + 1));
    QCOMPARE(items.at(5).second, orva::programFolder());
    QVERIFY(window->isVisible());
}

ORVA_TEST_MAIN(TestTellAFriend)
#include "tst_tellafriend.moc"
