#include "engine/WebAddresses.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_ExitWindow.h"
#include "windows/ExitWindow/ExitWindow.h"

#include <QScopeGuard>
#include <QUrlQuery>

namespace {
const QString kDistinct = QStringLiteral("Please Enter Distinct Email Addresses");
const QString kProper = QStringLiteral("Please Enter Proper Email Address");
const QString kName = QStringLiteral("Please Enter Your Name");
const QString kMessage = QStringLiteral("Please Enter Your Message");
const QString kFriendName = QStringLiteral("Please Enter Your Friend's Name");
const QString kNoSpace = QStringLiteral("Email Address Cannot Contain Space");
// What the hidden message box holds until someone edits it.
const QString kUntouched = QStringLiteral("Your Message\n");
} // namespace

class TestTellAFriend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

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
    void fill(const QString &name, const QString &email, const QString &message, const QString &friendName,
              const QString &friendEmail);
    void press();
    void expectRefusal(const QString &text);

    std::unique_ptr<testing::ProgramRun> app;
    orva::ExitWindow *window = nullptr;
    Ui::ExitWindow *ui = nullptr;
};

void TestTellAFriend::init() {
    app = std::make_unique<testing::ProgramRun>();
    app->session.showExitWindow();
    window = app->session.exitWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    ui = window->controls();
}

void TestTellAFriend::cleanup() {
    app.reset();
}

void TestTellAFriend::fill(const QString &name, const QString &email, const QString &message,
                           const QString &friendName, const QString &friendEmail) {
    ui->yourNameEdit->setText(name);
    ui->yourEmailEdit->setText(email);
    ui->messageEdit->setPlainText(message);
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

void TestTellAFriend::untouchedFormAsksForProperAddress() {
    press();
    expectRefusal(kProper);
    QCOMPARE(ui->yourNameEdit->text(), QStringLiteral("Your Name"));
    QCOMPARE(ui->messageEdit->toPlainText(), kUntouched);
}

void TestTellAFriend::submitChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal"); // empty: the request is opened

    const QString a = QStringLiteral("ann@mail.example");
    const QString b = QStringLiteral("bob@mail.example");
    QTest::newRow("same address beats every other check") << "Your Name" << a << ""
                                                          << "Friend's Name" << a << kDistinct;
    QTest::newRow("same once outer spaces are gone") << "ANN"
                                                     << "  " + a + " "
                                                     << "Hi"
                                                     << "BOB" << a << kDistinct;
    QTest::newRow("same text without @ is still 'distinct' first") << "ANN"
                                                                   << "x"
                                                                   << "Hi"
                                                                   << "BOB"
                                                                   << "x" << kDistinct;
    QTest::newRow("capitals make addresses distinct") << "ANN"
                                                      << "Ann@Mail.example"
                                                      << "Hi"
                                                      << "BOB"
                                                      << "ann@mail.example"
                                                      << "";
    QTest::newRow("sender without @") << "ANN"
                                      << "ann.mail.example"
                                      << "Hi"
                                      << "BOB" << b << kProper;
    QTest::newRow("friend without @") << "ANN" << a << "Hi"
                                      << "BOB"
                                      << "bob.mail.example" << kProper;
    QTest::newRow("sender without .") << "ANN"
                                      << "ann@mail"
                                      << "Hi"
                                      << "BOB" << b << kProper;
    QTest::newRow("friend without .") << "ANN" << a << "Hi"
                                      << "BOB"
                                      << "bob@mail" << kProper;
    QTest::newRow("dot before @ passes") << "ANN"
                                         << "a.b@c"
                                         << "Hi"
                                         << "BOB" << b << "";
    QTest::newRow("name at its hint") << "Your Name" << a << "Hi"
                                      << "BOB" << b << kName;
    QTest::newRow("name of spaces only") << "   " << a << "Hi"
                                         << "BOB" << b << kName;
    QTest::newRow("message at its hint") << "ANN" << a << "Your Message"
                                         << "BOB" << b << kMessage;
    QTest::newRow("message empty") << "ANN" << a << ""
                                   << "BOB" << b << kMessage;
    QTest::newRow("untouched message passes") << "ANN" << a << kUntouched << "BOB" << b << "";
    QTest::newRow("friend's name at its hint") << "ANN" << a << "Hi"
                                               << "Friend's Name" << b << kFriendName;
    QTest::newRow("name is asked before friend's name") << "" << a << "Hi"
                                                        << "" << b << kName;
    QTest::newRow("message is asked before friend's name") << "ANN" << a << ""
                                                           << "" << b << kMessage;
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
    if (refusal.isEmpty()) {
        QVERIFY(app->dialogs.messages.isEmpty());
        QCOMPARE(app->desktop.openedUrls.size(), 1);
    } else {
        expectRefusal(refusal);
    }
    // Nothing the user typed is touched by a check.
    QCOMPARE(ui->yourNameEdit->text(), name);
    QCOMPARE(ui->yourEmailEdit->text(), email);
    QCOMPARE(ui->messageEdit->toPlainText(), message);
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

    QCOMPARE(edit->text(), hint);
    edit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(edit->text(), QString());
    leave();
    QCOMPARE(edit->text(), hint);

    edit->setText("  " + hint + " "); // still the hint once the spaces are gone
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(edit->text(), QString());
    edit->setText(QStringLiteral("   "));
    leave();
    QCOMPARE(edit->text(), hint);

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
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, window, [&heldWhenFocused, box](QWidget *, QWidget *now) {
            if (now == box)
                heldWhenFocused = box->text();
        });
    const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
    ui->referButton->setFocus();
    QTest::keyClick(ui->referButton, Qt::Key_Backtab); // from the button back to the name box
    QCOMPARE(QApplication::focusWidget(), ui->yourNameEdit);
    QCOMPARE(heldWhenFocused, QStringLiteral("Your Name"));
    QTRY_COMPARE(ui->yourNameEdit->text(), QString());

    // Typed before the event loop came round: the hint goes before the key lands.
    ui->exitButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(ui->yourNameEdit->text(), QStringLiteral("Your Name"));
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
    QCOMPARE(box->toPlainText(), kUntouched); // the line break keeps it from matching the hint
    leave();
    QCOMPARE(box->toPlainText(), kUntouched);

    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QVERIFY(box->toPlainText().isEmpty());
    leave();
    QCOMPARE(box->toPlainText(), QStringLiteral("Your Message"));

    ui->yourNameEdit->setText(QStringLiteral("ANN"));
    ui->yourEmailEdit->setText(QStringLiteral("ann@mail.example"));
    ui->friendNameEdit->setText(QStringLiteral("BOB"));
    ui->friendEmailEdit->setText(QStringLiteral("bob@mail.example"));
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
    app->dialogs.onMessage = [this](const testing::ScriptedDialogs::Message &) { ui->exitButton->setFocus(); };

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
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QByteArray>("query"); // up to "&taf6="

    QTest::newRow("plain") << "ANN"
                           << "ann@mail.example"
                           << "Hello"
                           << "BOB"
                           << "bob@mail.example"
                           << QByteArray("taf1=ANN&taf2=ann%40mail.example&taf3=Hello&taf4=BOB"
                                         "&taf5=bob%40mail.example");
    QTest::newRow("untouched message")
        << "ANN"
        << "ann@mail.example" << kUntouched << "BOB"
        << "bob@mail.example"
        << QByteArray("taf1=ANN&taf2=ann%40mail.example&taf3=Your%20Message%0D%0A"
                      "&taf4=BOB&taf5=bob%40mail.example");
    QTest::newRow("two-line message")
        << "ANN"
        << "ann@mail.example"
        << "Hi Bob,\nTry this."
        << "BOB"
        << "bob@mail.example"
        << QByteArray("taf1=ANN&taf2=ann%40mail.example&taf3=Hi%20Bob%2C%0D%0ATry%20this."
                      "&taf4=BOB&taf5=bob%40mail.example");
    QTest::newRow("ampersand, equals and hash stay inside their value")
        << "Ann & Co"
        << "ann@mail.example"
        << "a=b #1"
        << "BOB&taf6=x"
        << "bob@mail.example"
        << QByteArray("taf1=Ann%20%26%20Co&taf2=ann%40mail.example&taf3=a%3Db%20%231&taf4=BOB%26taf6%3Dx"
                      "&taf5=bob%40mail.example");
    QTest::newRow("outer spaces go, plus and percent are kept")
        << "  Ann  "
        << " ann+tag@mail.example "
        << "100%"
        << "BOB"
        << "bob@mail.example"
        << QByteArray("taf1=Ann&taf2=ann%2Btag%40mail.example&taf3=100%25&taf4=BOB&taf5=bob%40mail.example");
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("Zoë") << "ann@mail.example"
                                        << "Hi"
                                        << "BOB"
                                        << "bob@mail.example"
                                        << QByteArray("taf1=Zo%C3%AB&taf2=ann%40mail.example&taf3=Hi&taf4=BOB"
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
