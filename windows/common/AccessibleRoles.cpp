/*
 * Supplies Qt accessibility interfaces for a few widget classes through one factory, which
 * installAccessibleRoles registers once. Qt calls accessibleFor with a class name and object; it
 * returns one of four interface types, or nullptr so another factory or Qt's own answers.
 * ReadOnlyTextAccessible supplies a text interface with no selection or caret, and its two
 * subclasses say which text it reads: a label's, laid out into lines to answer line and position
 * queries, or a non-editable list's current entry. LineEditAccessible implements the text and
 * editable text interfaces for a line edit, with every edit going through setText.
 * ContainerAccessible reports frames and windows as a Window or a Pane by where they sit now.
 */
#include "windows/common/AccessibleRoles.h"

#include "windows/common/ReadingText.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTextLayout>
#include <QValidator>

#include <memory>

namespace orva {

namespace {

// A container: a window while it stands alone, a panel once set inside
// another window (the report view in its frame). Screen readers treat a
// window as a world of their own and stop reading at its edge.
class ContainerAccessible : public QAccessibleWidget {
public:
    // The role given here is only the starting value; role() below decides each time it is asked.
    explicit ContainerAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Pane) {}

    QAccessible::Role role() const override {
        // Checked on every call, so the same widget reports Window while top level and Pane once
        // reparented into the frame's sub-window.
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
    }

    // A window set inside another (the report view's host) keeps its title as its name.
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget still wins over the title.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A control whose text is there to be read: nothing in it can be selected
// and it has no caret. Subclasses say what the text is.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Hands out the text interface so a screen reader can query the shown text; every other
    // interface type comes from the base.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Both bases declare a function named text; declaring both overloads here lets either be
    // called on this class without ambiguity.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int startOffset, int endOffset) const override {
        // mid takes a start and a length: with shown text ROSE, text(1, 3) gives OS.
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }

    // No selection exists: its one range is reported as empty at 0.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    // One run with no attributes covering the whole text, from 0 to characterCount.
    QString attributes(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    // The only thing a subclass must supply: the text the offsets and counts above refer to.
    virtual QString shownText() const = 0;
};

// A label's text, as text: what it says, line by line as it is laid out.
class ReadingTextAccessible : public ReadOnlyTextAccessible {
public:
    explicit ReadingTextAccessible(ReadingText *label)
        : ReadOnlyTextAccessible(label, QAccessible::StaticText) {}

    using ReadOnlyTextAccessible::text;
    QString text(QAccessible::Text t) const override {
        // With no accessible name set, the label's own text serves as its name.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        // Reported as multi-line only when the label wraps, matching the wrap mode layOut uses.
        s.multiLine = label()->wordWrap();
        return s;
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override {
        // Only line boundaries need the label's layout; the base works out characters, words and
        // sentences from text(int, int) and characterCount.
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        const Lines lines = layOut();
        for (qsizetype i = 0; i < lines.lines.size(); ++i) {
            const QTextLine &line = lines.lines.at(i);
            // Picks the first line ending after offset, and the last line for any offset past the
            // end: with ROSE BUSH wrapped into ROSE (0 to 5) and BUSH (5 to 9), offset 7 and
            // offset 9 both give 5 to 9.
            if (offset < line.textStart() + line.textLength() || i == lines.lines.size() - 1) {
                *startOffset = line.textStart();
                *endOffset = line.textStart() + line.textLength();
                return text(*startOffset, *endOffset);
            }
        }
        *startOffset = *endOffset = 0;
        // Reached only when the layout produced no lines.
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        int start = 0;
        int end = 0;
        textAtOffset(offset, boundary, &start, &end);
        // A start of 0 means offset is on the first line, so there is no line before it.
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        int start = 0;
        int end = 0;
        textAtOffset(offset, boundary, &start, &end);
        // An end at or past the text's end means offset is on the last line, so no line follows.
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        // A line's end offset is the first offset of the line after it.
        return textAtOffset(end, boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        const Lines lines = layOut();
        for (qsizetype i = 0; i < lines.lines.size(); ++i) {
            const QTextLine &line = lines.lines.at(i);
            // Lines ending at or before offset are passed over, except the last, which takes any
            // offset beyond the text.
            if (offset >= line.textStart() + line.textLength() && i != lines.lines.size() - 1)
                continue;
            // The character's width is the distance between the caret positions before and after
            // it.
            const qreal left = line.cursorToX(offset);
            const qreal right = line.cursorToX(offset + 1);
            const QRectF box(lines.origin.x() + left, lines.origin.y() + line.y(), right - left,
                             line.height());
            // Layout positions are moved by the room's origin into label coordinates, then mapped
            // to the screen, where the interface reports its rectangles.
            return QRect(label()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
        }
        return {};
    }

    int offsetAtPoint(const QPoint &point) const override {
        const Lines lines = layOut();
        // The screen point is turned into layout coordinates by undoing the same origin
        // characterRect adds.
        const QPointF local = QPointF(label()->mapFromGlobal(point)) - lines.origin;
        for (const QTextLine &line : lines.lines)
            if (local.y() < line.y() + line.height())
                return line.xToCursor(local.x());
        // -1 when the point lies below every line.
        return -1;
    }

private:
    QString shownText() const override { return label()->text(); }

    // The QTextLine values are usable only while their layout exists; the shared pointer keeps it
    // alive in every copy of Lines.
    struct Lines {
        std::shared_ptr<QTextLayout> layout;
        QList<QTextLine> lines;
        QPointF origin;
    };

    // The constructor takes a ReadingText, so the widget is always one.
    ReadingText *label() const { return static_cast<ReadingText *>(widget()); }

    // The label's text broken into lines as the label draws it.
    Lines layOut() const {
        const QLabel *shown = label();
        Lines result;
        result.layout = std::make_shared<QTextLayout>(shown->text(), shown->font());
        QTextOption option(shown->alignment());
        option.setWrapMode(shown->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        result.layout->setTextOption(option);
        // The room is the contents rectangle less the margin on each side: contents 200 wide with
        // margin 4 leave 192 for each line.
        const QRect room = shown->contentsRect().adjusted(shown->margin(), shown->margin(), -shown->margin(),
                                                          -shown->margin());
        // Each line gets the room's full width and is stacked under the one before by its height,
        // as the label lays them out.
        result.layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = result.layout->createLine(); line.isValid();
             line = result.layout->createLine()) {
            line.setLineWidth(room.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
            result.lines.append(line);
        }
        result.layout->endLayout();
        // Line positions are relative to the room's top-left corner, kept here for the coordinate
        // conversions.
        result.origin = room.topLeft();
        return result;
    }
};

// A drop-down list that isn't edited: named by its caption (the label whose
// buddy it is), its entry read as its value and as text. Qt on Linux names a
// list after its entry, so a screen reader says "1 combo box" and never which
// list it is on; with its own name it says "Date combo box, 1".
class ListAccessible : public ReadOnlyTextAccessible {
public:
    explicit ListAccessible(QComboBox *list)
        : ReadOnlyTextAccessible(list, QAccessible::ComboBox) {}

    using ReadOnlyTextAccessible::text;
    QString text(QAccessible::Text t) const override {
        // The value is the entry currently shown.
        if (t == QAccessible::Value)
            return list()->currentText();
        // The Down key, written as the platform writes keys.
        if (t == QAccessible::Accelerator)
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Asked on every focus: look for the popup rather than build it.
        const auto *popupList = list()->findChild<QAbstractItemView *>();
        // Expanded and collapsed are always reported as opposites.
        s.expanded = popupList && popupList->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    // Its one child is the popup's list of entries, as with Qt's own lists.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override {
        // Index 0 is the only child; any other index has none.
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // A null or unrelated child gives -1.
        return child && child->object() == list()->view() ? 0 : -1;
    }
    // No child is reported under any point, so hit tests stop at the list itself.
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // Both actions do the same thing: doAction toggles the popup for either.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString &action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }
    void doAction(const QString &action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        // Toggles: a shown popup is hidden, a hidden one shown.
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    // No key is offered for any action here; the Down key is given as the accelerator text
    // instead.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Character positions are not reported for a list's entry.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }

private:
    QString shownText() const override { return list()->currentText(); }
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// A line edit as Qt describes it, except for its text attributes. Qt's own
// reports an empty run at every offset; a screen reader that joins the runs
// to find the words of a line (Orca splits a line by language that way)
// then ends the line one character short and reads "ANN LE" for "ANN LEE".
// Here the one run of plain text covers the whole text.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    // Accessibility events are raised whenever the text changes or Return is pressed.
    explicit LineEditAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Both the text and the editable text interface are served by this object.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString value;
        if (t == QAccessible::Value) {
            // Normal echo gives the text; other masked modes give one star per character, abc
            // becoming ***; NoEcho gives nothing.
            if (box()->echoMode() == QLineEdit::Normal)
                value = box()->text();
            else if (box()->echoMode() != QLineEdit::NoEcho)
                value = QString(box()->text().size(), u'*');
        }
        // An empty value, from empty text or NoEcho, falls back to the base's answer.
        return value.isEmpty() ? QAccessibleWidget::text(t) : value;
    }

    void setText(QAccessible::Text t, const QString &text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString changed = text;
        int position = 0;
        // validate may change the text and needs a position it can write to; anything short of
        // Acceptable, Intermediate included, is dropped without change.
        if (box()->validator() && box()->validator()->validate(changed, position) != QValidator::Acceptable)
            return;
        // Sets the text as the validator left it, not necessarily the text passed in.
        box()->setText(changed);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Read-only and editable are reported as exclusive states.
        if (box()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        if (box()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    // Text.
    QString text(int startOffset, int endOffset) const override {
        // A masked box reveals no text, and a reversed range gives none.
        if (startOffset > endOffset || !showsText())
            return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        const int count = characterCount();
        // offset may equal count, the position after the last character; anything outside 0 to
        // count gets -1 for both ends.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override {
        if (!showsText()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // A masked box gives no text by any boundary; otherwise the base finds the boundary from
        // the text functions above.
        return QAccessibleTextInterface::textBeforeOffset(caretFor(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override {
        if (!showsText()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(caretFor(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override {
        if (!showsText()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(caretFor(offset), boundary, startOffset, endOffset);
    }

    // Caret and selection are read from and written to the box itself, so they match what it
    // shows.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // A line edit has at most one selection.
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        // Any index but 0, or no selection, leaves the empty range at 0.
        if (index != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    // Adding replaces the single selection there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end is visited first and then the start, leaving the caret and the view at the start
        // of the range.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // Where a character is drawn: measured from the caret, which the box
    // places itself, scrolled text included.
    QRect characterRect(int offset) const override {
        // Empty for masked text or an offset outside the text, so those give an empty rectangle.
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty())
            return {};
        const QFontMetrics metrics(box()->font());
        const QString shown = box()->text();
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The caret is at x 40 after three characters 30 wide; a character after five characters
        // 50 wide then starts at 40 + 50 - 30 = 60.
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(ch), caret.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        // The box converts the local point to a caret position itself.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    // Editable text: the program's own way in, as a screen reader's edits
    // have always been.
    void deleteText(int startOffset, int endOffset) override {
        // Each edit builds the new whole text and sets it, so the box's own signals fire for it.
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    bool showsText() const { return box()->echoMode() == QLineEdit::Normal; }
    // An offset of -2 is taken as the caret position; any other passes through unchanged.
    int caretFor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object) {
    // Only widgets get an interface here; any other object is left to other factories.
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // The class name includes the namespace, as the meta-object reports it.
    if (className == QLatin1String("orva::ReadingText"))
        return new ReadingTextAccessible(static_cast<ReadingText *>(widget));
    // An editable combo box is left to Qt's own interface.
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox *>(widget)->isEditable())
        return new ListAccessible(static_cast<QComboBox *>(widget));
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit *>(widget));
    // Reached for plain frames and frames of our own (click panels): Qt's own
    // framed controls stop at their own class name first.
    if (className == QLatin1String("QFrame") || className == QLatin1String("QMainWindow") ||
        className == QLatin1String("QMdiSubWindow"))
        return new ContainerAccessible(widget);
    // A window made from a plain widget (the exit window) is a window, not filler.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new ContainerAccessible(widget);
    // nullptr lets Qt go on to the next factory or class name.
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    // A function-local static is initialised once, so later calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    // Only marks the flag as used; the static's initialisation is its whole purpose.
    Q_UNUSED(installed);
}

} // namespace orva
