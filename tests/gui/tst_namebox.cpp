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

const QString kOnlyLetters = QStringLiteral("Please Enter only Letters");

bool focusIn(QWidget *window, QWidget *control) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    control->setFocus();
    return QApplication::focusWidget() == control;
}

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

class TestNameBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void textBroughtIn_data();
    void textBroughtIn();
    void middleClickPastesTheSelection_data();
    void middleClickPastesTheSelection();
    void screenReaderReadsTheWholeText_data();
    void screenReaderReadsTheWholeText();

private:
    std::unique_ptr<testing::ProgramRun> app;
};

void TestNameBox::init() {
    app = std::make_unique<testing::ProgramRun>();
    QGuiApplication::clipboard()->clear();
}

void TestNameBox::cleanup() {
    app.reset();
}

void TestNameBox::textBroughtIn_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the box held "ANN", caret at the end
    QTest::addColumn<int>("refusals");

    for (const char *way : {"Shift+Insert", "context menu", "drop"}) {
        const QString w = QString::fromLatin1(way);
        QTest::newRow(qPrintable(w + ": small letters as capitals")) << w << " lee"
                                                                     << "ANN LEE" << 0;
        QTest::newRow(qPrintable(w + ": capitals as they are")) << w << " LEE"
                                                                << "ANN LEE" << 0;
        QTest::newRow(qPrintable(w + ": a digit refuses it all")) << w << "lee2"
                                                                  << "ANN" << 1;
        QTest::newRow(qPrintable(w + ": a line break refuses it all")) << w << " lee\n"
                                                                       << "ANN" << 1;
        QTest::newRow(qPrintable(w + ": an accented letter refuses it all"))
            << w << QString::fromUtf8(" léé") << "ANN" << 1;
    }
    // A Ctrl+letter is refused like any other, the clipboard untouched.
    QTest::newRow("Ctrl+V is a refused key") << "Ctrl+V"
                                             << " lee"
                                             << "ANN" << 1;
}

void TestNameBox::textBroughtIn() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    orva::EntryWindow *entry = app->entry();
    QLineEdit *box = entry->controls()->nameEdit;
    QVERIFY(focusIn(entry, box));
    box->setText(QStringLiteral("ANN"));
    QGuiApplication::clipboard()->setText(text);

    if (way == QLatin1String("Shift+Insert")) {
        pressKey(box, Qt::Key_Insert, Qt::ShiftModifier, QString());
    } else if (way == QLatin1String("Ctrl+V")) {
        pressKey(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    } else if (way == QLatin1String("context menu")) {
        pasteFromContextMenu(box);
    } else {
        QCOMPARE(drop(box, text), refusals == 0);
        QTest::qWait(0); // a refused drop is told once the drop is over
    }

    QCOMPARE(box->text(), shown);
    QCOMPARE(app->dialogs.messageTexts(), QStringList(refusals, kOnlyLetters));
}

void TestNameBox::middleClickPastesTheSelection_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("refusals");

    QTest::newRow("small letters as capitals") << " lee"
                                               << "ANN LEE" << 0;
    QTest::newRow("a digit refuses it all") << " lee2"
                                            << "ANN" << 1;
}

// X11's selection; the end-to-end tests paste it with a real middle click.
void TestNameBox::middleClickPastesTheSelection() {
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste");
    QFETCH(QString, selection);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    orva::EntryWindow *entry = app->entry();
    QLineEdit *box = entry->controls()->nameEdit;
    QVERIFY(focusIn(entry, box));
    box->setText(QStringLiteral("ANN"));
    QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);

    QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
    QCOMPARE(box->text(), shown);
    QCOMPARE(app->dialogs.messageTexts(), QStringList(refusals, kOnlyLetters));
}

void TestNameBox::screenReaderReadsTheWholeText_data() {
    QTest::addColumn<QString>("box");

    QTest::newRow("name box, typed") << "entry: txtName";
    QTest::newRow("exit window's name box, its hint") << "exit: txtName";
}

// Qt's line edits report an empty run of attributes at every offset; read
// that way "ANN LEE" lost its last letter.
void TestNameBox::screenReaderReadsTheWholeText() {
    QFETCH(QString, box);

    QLineEdit *line = nullptr;
    QString expected;
    if (box.startsWith(QLatin1String("entry"))) {
        orva::EntryWindow *entry = app->entry();
        line = entry->controls()->nameEdit;
        QVERIFY(focusIn(entry, line));
        QTest::keyClicks(line, QStringLiteral("ann lee"));
        expected = QStringLiteral("ANN LEE");
    } else {
        app->entry()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
