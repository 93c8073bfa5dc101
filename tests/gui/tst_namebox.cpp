#include "tests/support/NameRows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ExitWindow.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

// The name box takes text the user brings in by other ways than typing under
// the same rule as typed keys, and a screen reader reads back all it holds.

namespace {

using testing::focusIn;
using testing::name::kOnlyLetters;

// How a text comes into the box.
enum class Way { ShiftInsert, ContextMenu, Drop, MiddleClick };
// The entry window's name box, or the exit window's.
enum class Box { EntryName, ExitName };

void pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

// The Paste entry of the box's own context menu, opened by a right click.
void pasteFromContextMenu(QLineEdit *box) {
    const QPoint at = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *paste = nullptr;
    for (QAction *entry : menu->actions())
        if (entry->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
            paste = entry;
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    paste->trigger();
    menu->close();
}

// Text dropped at the end of the box from outside the program.
bool drop(QLineEdit *box, const QString &text) {
    QMimeData data;
    data.setText(text);
    const QPoint at(box->width() - 4, box->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent event(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
    return event.isAccepted();
}

// The text of a line as a screen reader puts it together: from the runs of
// like attributes, one after another, as Orca does to split a line by language.
QString textByAttributeRuns(QAccessibleTextInterface *text) {
    QString joined;
    const int count = text->characterCount();
    for (int offset = 0; offset < count;) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        joined += text->text(qMax(start, offset), end);
        offset = qMax(end, offset + 1);
    }
    return joined;
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Box)

class TestNameBox : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void textBroughtIn_data();
    void textBroughtIn();
    void ctrlVIsARefusedKey();
    void screenReaderReadsTheWholeText_data();
    void screenReaderReadsTheWholeText();

private:
    void runStarted() override;
};

void TestNameBox::runStarted() {
    QGuiApplication::clipboard()->clear();
}

void TestNameBox::textBroughtIn_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("refused");

    const std::pair<Way, const char *> ways[] = {{Way::ShiftInsert, "Shift+Insert"},
                                                 {Way::ContextMenu, "context menu"},
                                                 {Way::Drop, "drop"},
                                                 {Way::MiddleClick, "middle click"}};
    for (const auto &[way, wayName] : ways) {
        for (const testing::name::TextRow &row : testing::name::textRows())
            QTest::addRow("%s: %s", wayName, row.title) << way << row.text << row.kept << row.refused;
    }
}

// Brought in whole, the text is taken with its letters as capitals, or
// refused with one message and the box left as it was.
void TestNameBox::textBroughtIn() {
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, refused);

    // X11's selection; the end-to-end tests paste it with a real middle click.
    if (way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste");
    orva::EntryWindow *entry = app->entry();
    QLineEdit *box = entry->controls()->nameEdit;
    QVERIFY(focusIn(entry, box));
    box->setText(QStringLiteral("ANN"));

    switch (way) {
    case Way::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        pressKey(box, Qt::Key_Insert, Qt::ShiftModifier, QString());
        break;
    case Way::ContextMenu:
        QGuiApplication::clipboard()->setText(text);
        pasteFromContextMenu(box);
        break;
    case Way::Drop:
        QCOMPARE(drop(box, text), refused == 0);
        QTest::qWait(0); // a refused drop is told once the drop is over
        break;
    case Way::MiddleClick:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
        break;
    }

    QCOMPARE(box->text(), refused ? QStringLiteral("ANN") : QStringLiteral("ANN") + kept);
    QCOMPARE(app->dialogs.messageTexts(), QStringList(refused ? 1 : 0, kOnlyLetters));
}

// A Ctrl+letter is refused like any other key, the clipboard untouched.
void TestNameBox::ctrlVIsARefusedKey() {
    orva::EntryWindow *entry = app->entry();
    QLineEdit *box = entry->controls()->nameEdit;
    QVERIFY(focusIn(entry, box));
    box->setText(QStringLiteral("ANN"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" lee"));

    pressKey(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCOMPARE(box->text(), QStringLiteral("ANN"));
    QCOMPARE(app->dialogs.messageTexts(), QStringList{kOnlyLetters});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" lee"));
}

void TestNameBox::screenReaderReadsTheWholeText_data() {
    QTest::addColumn<Box>("box");

    QTest::newRow("name box, typed") << Box::EntryName;
    QTest::newRow("exit window's name box, its hint") << Box::ExitName;
}

// Qt's line edits report an empty run of attributes at every offset; read
// that way "ANN LEE" lost its last letter.
void TestNameBox::screenReaderReadsTheWholeText() {
    QFETCH(Box, box);

    QLineEdit *line = nullptr;
    QString expected;
    if (box == Box::EntryName) {
        orva::EntryWindow *entry = app->entry();
        line = entry->controls()->nameEdit;
        QVERIFY(focusIn(entry, line));
        QTest::keyClicks(line, QStringLiteral("ann lee"));
        expected = QStringLiteral("ANN LEE");
    } else {
        app->entry()->close();
        testing::settle();
        QVERIFY(app->session.exitWindow());
        line = app->session.exitWindow()->controls()->yourNameEdit;
        expected = line->text();
        QVERIFY(!expected.isEmpty());
    }
    QCOMPARE(line->text(), expected);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(line);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), expected);
    QCOMPARE(textByAttributeRuns(text), expected);
    int start = -1;
    int end = -1;
    text->attributes(int(expected.size()) - 1, &start, &end);
    QCOMPARE(end, int(expected.size()));
    QVERIFY(accessible->editableTextInterface());
    QVERIFY(accessible->state().editable);
}

ORVA_TEST_MAIN(TestNameBox)
#include "tst_namebox.moc"
