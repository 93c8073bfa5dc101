/*
 * Drives the program's text boxes and buttons with key events and input method commits shaped as
 * the platform sends them. It then checks three things: the text each box shows, the refusal
 * messages the run's dialogs recorded, and which buttons were clicked. Each _data slot gives rows
 * of key, modifiers and text, and the matching slot puts the focus in one box or button of the
 * entry, exit or report document window before sending them through press or commit. The exit
 * window is reached by closing the entry window and letting events settle. Afterwards app->session
 * shows whether a report view opened, and app->endCount whether the program ended.
 */
#include "tests/support/NameRows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ExitWindow.h"
#include "ui_ReportDocumentWindow.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <QInputMethodEvent>
#include <QSignalSpy>

// The keyboard as it reaches the program's text boxes and buttons on X11:
// key events carry the text the platform gives them (Delete types 0x7F,
// Escape 0x1B, Ctrl+letter its control code, Alt+letter the plain letter),
// and text from an input method comes as one commit.

namespace {

using testing::name::kOnlyLetters;
// The refusal message of both e-mail boxes. The tests compare the recorded messages against that
// many copies of it, one per refused key or character.
const QString kNoSpace = QStringLiteral("Email Address Cannot Contain Space");

// Where a key goes: the entry window, a report document window, the exit window.
enum class Window { Entry, Document, Exit };

// Presses and releases a key the way the platform delivers it, shortcut
// check first, to whatever has the focus.
void press(int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    // Sending to the focus widget rather than to a named box lets an access key or a Tab go
    // wherever the program routes it. The test fails here when nothing has the focus, so every
    // caller must focus a control first.
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    // A release follows the press with the same key, text and modifiers, so each call is one
    // complete keystroke.
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), text, modifiers);
}

// Sends a single input method event holding only a commit string, with no preedit text, straight
// to the box. The box's filtering therefore sees the whole committed string at once, not one key
// at a time.
void commit(QWidget *box, const QString &text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

} // namespace

// Lets the Window enum be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Window)

using testing::focusIn;
using testing::settle;

class TestKeyboard : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void nameBoxKeys_data();
    void nameBoxKeys();
    void altKeyGoesToTheAccessKey();
    void emailBoxKeys_data();
    void emailBoxKeys();
    void inputMethodCommit_data();
    void inputMethodCommit();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterOnTheExitWindowEndsTheProgram();
    void tabGoesRoundTheReportView();
};

// Each row starts from ANN, with the caret after the first letter or with everything selected. It
// gives the text the box must then show and the number of only-letters refusals. Keys with empty
// text only move the caret, so the slot types a B after them to show where it went: Home gives
// BANN and End gives ANNB, while Insert and F5 leave the caret after A, so the B makes ABNN.
void TestKeyboard::nameBoxKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selectAll"); // otherwise the caret stands after the A of ANN
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("refusals");

    const int none = Qt::NoModifier;
    // With the caret after A, Delete removes the first N: ANN becomes AN.
    QTest::newRow("Delete deletes") << int(Qt::Key_Delete) << none << "\x7f" << false << "AN" << 0;
    QTest::newRow("Delete over a selection") << int(Qt::Key_Delete) << none << "\x7f" << true << "" << 0;
    // Backspace removes the A before the caret, leaving NN.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << false << "NN" << 0;
    // The control character that Escape carries is refused with one message, and the text stays as
    // it was.
    QTest::newRow("Escape is refused") << int(Qt::Key_Escape) << none << "\x1b" << false << "ANN" << 1;
    QTest::newRow("Ctrl+B is refused")
        << int(Qt::Key_B) << int(Qt::ControlModifier) << "\x02" << false << "ANN" << 1;
    // Alt+Q carries a plain q, but the row expects nothing typed and no message.
    QTest::newRow("Alt+Q types nothing")
        << int(Qt::Key_Q) << int(Qt::AltModifier) << "q" << false << "ANN" << 0;
    // Return is neither typed nor refused, and the slot's last check also requires that no report
    // view opened.
    QTest::newRow("Enter passes") << int(Qt::Key_Return) << none << "\r" << false << "ANN" << 0;
    QTest::newRow("Home, then a letter") << int(Qt::Key_Home) << none << "" << false << "BANN" << 0;
    QTest::newRow("End, then a letter") << int(Qt::Key_End) << none << "" << false << "ANNB" << 0;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << "" << false << "ABNN" << 0;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << "" << false << "ABNN" << 0;
    // With everything selected, a refused digit must leave the selection's text in place.
    QTest::newRow("refused digit keeps the selected text")
        << int(Qt::Key_1) << none << "1" << true << "ANN" << 1;
    // The row expects the accepted small z to replace the whole selection as a capital Z.
    QTest::newRow("small letter replaces the selection") << int(Qt::Key_Z) << none << "z" << true << "Z" << 0;
}

void TestKeyboard::nameBoxKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, selectAll);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    orva::EntryWindow *entry = app->entry();
    QLineEdit *box = entry->controls()->nameEdit;
    QVERIFY(focusIn(entry, box));
    box->setText(QStringLiteral("ANN"));
    if (selectAll)
        box->selectAll();
    else
        box->setCursorPosition(1);

    // Modifiers travel through the data as int, so they are turned back into the flag type here.
    press(key, Qt::KeyboardModifiers(modifiers), text);
    // Keys that move the caret show where they left it with the next letter.
    if (text.isEmpty())
        press(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));

    QCOMPARE(box->text(), shown);
    // QStringList(n, text) holds n copies of the message, so zero refusals expects an empty list.
    QCOMPARE(app->dialogs.messageTexts(), QStringList(refusals, kOnlyLetters));
    QVERIFY(!app->session.reportView()); // Enter in the box is no report request
}

// Alt+G arrives with a plain g as its text, just like the Alt+Q rows above. Here the letter is an
// access key, so it must request a report for the name already in the box and add nothing to the
// box.
void TestKeyboard::altKeyGoesToTheAccessKey() {
    orva::EntryWindow *entry = app->entry();
    QLineEdit *box = entry->controls()->nameEdit;
    QVERIFY(focusIn(entry, box));
    box->setText(QStringLiteral("ANN"));

    // "&Get My Devore Zudadoror Report" asks for the report; the box stays as it was.
    press(Qt::Key_G, Qt::AltModifier, QStringLiteral("g"));
    QTRY_VERIFY(app->session.reportView()); // an access key presses its button visibly first
    // The report is made from the box's text as it stood when the access key was pressed.
    QCOMPARE(app->session.currentReport()->birth.name, QStringLiteral("ANN"));
    QCOMPARE(box->text(), QStringLiteral("ANN"));
    QVERIFY(app->dialogs.messages.isEmpty());
}

void TestKeyboard::emailBoxKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("refusals");

    const int none = Qt::NoModifier;
    for (const char *box : {"yourEmailEdit", "friendEmailEdit"}) {
        const QString b = QString::fromLatin1(box);
        QTest::newRow(qPrintable(b + " Delete")) << b << int(Qt::Key_Delete) << none << "\x7f"
                                                 << "a@.c" << 0;
        QTest::newRow(qPrintable(b + " Alt+Q")) << b << int(Qt::Key_Q) << int(Qt::AltModifier) << "q"
                                                << "a@b.c" << 0;
        QTest::newRow(qPrintable(b + " space")) << b << int(Qt::Key_Space) << none << " "
                                                << "a@b.c" << 1;
        QTest::newRow(qPrintable(b + " letter")) << b << int(Qt::Key_X) << none << "x"
                                                 << "a@xb.c" << 0;
    }
}

void TestKeyboard::emailBoxKeys() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    // Closing the entry window brings up the exit window once events have settled. The box is then
    // found by its object name.
    app->entry()->close();
    settle();
    orva::ExitWindow *window = app->session.exitWindow();
    QVERIFY(window);
    auto *line = window->findChild<QLineEdit *>(box);
    QVERIFY(focusIn(window, line));
    line->setText(QStringLiteral("a@b.c"));
    line->setCursorPosition(2);

    press(key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(line->text(), shown);
    QCOMPARE(app->dialogs.messageTexts(), QStringList(refusals, kNoSpace));
}

// The name rows come from the shared text rows. Each commits its text into a box holding ANN; the
// kept characters are appended, and one only-letters message is expected per refused character. A
// dead-key é is refused in the name box but accepted in the friend's e-mail box. Committing x1y
// keeps XY and refuses the 1 alone. Committing a b into an e-mail box keeps ab and refuses the
// space.
void TestKeyboard::inputMethodCommit_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown"); // the box held "ANN"
    QTest::addColumn<QStringList>("messages");

    // The name box's rule, character by character, one message per refused one.
    for (const testing::name::TextRow &row : testing::name::textRows())
        QTest::addRow("name: %s", row.title) << Window::Entry << "nameEdit" << row.text << "ANN" + row.kept
                                             << QStringList(row.refused, kOnlyLetters);
    QTest::newRow("name: dead key accent")
        << Window::Entry << "nameEdit" << QString::fromUtf8("é") << "ANN" << QStringList{kOnlyLetters};
    QTest::newRow("name: mixed, letter by letter") << Window::Entry << "nameEdit"
                                                   << "x1y"
                                                   << "ANNXY" << QStringList{kOnlyLetters};
    QTest::newRow("e-mail: space refused") << Window::Exit << "yourEmailEdit"
                                           << "a b"
                                           << "ANNab" << QStringList{kNoSpace};
    QTest::newRow("friend's e-mail: accent passes")
        << Window::Exit << "friendEmailEdit" << QString::fromUtf8("é") << QString::fromUtf8("ANNé")
        << QStringList();
}

void TestKeyboard::inputMethodCommit() {
    QFETCH(Window, window);
    QFETCH(QString, box);
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);

    // Entry rows use the entry window directly. Exit rows close it first and look for the box in
    // the exit window instead.
    QWidget *top = app->entry();
    if (window == Window::Exit) {
        app->entry()->close();
        settle();
        top = app->session.exitWindow();
    }
    auto *line = top->findChild<QLineEdit *>(box);
    QVERIFY(line);
    QVERIFY(focusIn(top, line));
    line->setText(QStringLiteral("ANN"));

    commit(line, committed);
    QCOMPARE(line->text(), shown);
    QCOMPARE(app->dialogs.messageTexts(), messages);
}

// Each row names the one button that must be clicked when it has the focus and Enter is pressed.
// Keypad Enter is tried on the open button as well as Return.
void TestKeyboard::enterPressesTheFocusedButton_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");

    QTest::newRow("entry: report button") << Window::Entry << "reportButton" << int(Qt::Key_Return);
    QTest::newRow("entry: open button") << Window::Entry << "openButton" << int(Qt::Key_Return);
    QTest::newRow("entry: open button, keypad Enter") << Window::Entry << "openButton" << int(Qt::Key_Enter);
    QTest::newRow("document: Print") << Window::Document << "printButton" << int(Qt::Key_Return);
    QTest::newRow("document: Save") << Window::Document << "saveButton" << int(Qt::Key_Return);
    QTest::newRow("exit: refer a friend") << Window::Exit << "referButton" << int(Qt::Key_Return);
    QTest::newRow("exit: visit button") << Window::Exit << "visitButton" << int(Qt::Key_Return);
}

void TestKeyboard::enterPressesTheFocusedButton() {
    QFETCH(Window, window);
    QFETCH(QString, button);
    QFETCH(int, key);

    QWidget *top = nullptr;
    if (window == Window::Entry) {
        top = app->entry();
        app->entry()->controls()->nameEdit->setText(QStringLiteral("ANN"));
    } else if (window == Window::Document) {
        // The document window is built directly from a report for ANN, not opened through the
        // report view's print button.
        const orva::Report report = *orva::reportFor({QStringLiteral("ANN"), 5, 1, 1980});
        top = app->own(new orva::ReportDocumentWindow(app->dialogs, app->desktop, report));
    } else {
        app->entry()->close();
        settle();
        top = app->session.exitWindow();
    }
    QVERIFY(top);
    auto *pushButton = top->findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    QStringList clicks;
    // Every push button in the window is watched. A key that clicked the window's default button
    // as well, or a different button, would show as an extra or wrong name in the list.
    for (QPushButton *any : top->findChildren<QPushButton *>())
        connect(any, &QPushButton::clicked, this, [&clicks, any] { clicks.append(any->objectName()); });
    QVERIFY(focusIn(top, pushButton));

    // Keypad Enter comes with KeypadModifier, as the platform delivers it. Both keys carry a
    // carriage return as their text.
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, QStringLiteral("\r"));
    QCOMPARE(clicks, QStringList{button});
}

void TestKeyboard::enterOnTheExitWindowEndsTheProgram() {
    app->entry()->close();
    settle();
    orva::ExitWindow *window = app->session.exitWindow();
    QVERIFY(window && window->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Its Exit button has the focus as the window opens.
    QCOMPARE(QApplication::focusWidget(), window->controls()->exitButton);

    // The Return goes to the focused Exit button checked above. Exactly one end of the program is
    // expected.
    press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    settle();
    QCOMPARE(app->endCount, 1);
}

// Tab walks the report view's stops as laid out and from the last comes back
// to the first, without the focus passing through anything else on the way
// (a screen reader announces every stop the focus touches).
void TestKeyboard::tabGoesRoundTheReportView() {
    // ANN is filled in so that proceeding opens the report frame. The focus must then start on the
    // sun sign strip.
    app->entry()->controls()->nameEdit->setText(QStringLiteral("ANN"));
    app->entry()->proceed();
    settle();
    QWidget *frame = app->session.reportFrame();
    QVERIFY(frame);
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("sunSignStrip"));

    QStringList touched;
    // The connection is tied to this local object, so it ends when the slot returns and no later
    // focus change reaches the captured list.
    QObject listening;
    connect(qApp, &QApplication::focusChanged, &listening, [&touched](QWidget *, QWidget *now) {
        touched.append(now ? now->objectName() : QStringLiteral("(none)"));
    });
    // Ten presses from sunSignStrip pass its nine stops and come round to flowerPicture again,
    // which is why the expected list ends with it. Any extra focus change on the way would
    // lengthen the list.
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        settle();
    }
    const QStringList round{QStringLiteral("flowerPicture"),    QStringLiteral("discussionStrip"),
                            QStringLiteral("commandStrip"),     QStringLiteral("exitButton"),
                            QStringLiteral("backButton"),       QStringLiteral("printButton"),
                            QStringLiteral("luckyPlantsStrip"), QStringLiteral("luckyFlowerStrip"),
                            QStringLiteral("sunSignStrip"),     QStringLiteral("flowerPicture")};
    QCOMPARE(touched, round);
}

ORVA_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
