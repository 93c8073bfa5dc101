#include "windows/common/NameEdit.h"

#include "windows/common/KeyFilter.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace orva {

namespace {
constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;
} // namespace

NameEdit::NameEdit(QWidget *parent)
    : QLineEdit(parent) {}

std::optional<QChar> NameEdit::keptCharacter(QChar typed) {
    const char16_t code = typed.unicode();
    if (code >= u'a' && code <= u'z')
        return QChar(char16_t(code - u'a' + u'A'));
    if ((code >= u'A' && code <= u'Z') || code == u' ' || code == kEnter || code == kBackspace)
        return typed;
    return std::nullopt;
}

std::optional<QString> NameEdit::keptText(const QString &text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        const std::optional<QChar> one = keptCharacter(ch);
        // Enter and Backspace are keys; inside a text they are no part of a name.
        if (!one || (*one != u' ' && !one->isLetter()))
            return std::nullopt;
        kept.append(*one);
    }
    return kept;
}

std::optional<QChar> NameEdit::typedCharacter(QChar typed) {
    const std::optional<QChar> kept = keptCharacter(typed);
    if (!kept)
        Q_EMIT refused();
    return kept;
}

void NameEdit::keyPressEvent(QKeyEvent *event) {
    // Typed characters first: Ctrl+V types a control code and is refused
    // like every other Ctrl+letter. Shift+Insert types nothing and pastes.
    if (filterKeyPress(this, event, [this](QChar typed) { return typedCharacter(typed); }))
        return;
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameEdit::inputMethodEvent(QInputMethodEvent *event) {
    filterInputMethod(event, [this](QChar typed) { return typedCharacter(typed); });
    QLineEdit::inputMethodEvent(event);
}

void NameEdit::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    const std::optional<QString> kept = keptText(text);
    if (!kept) {
        Q_EMIT refused();
        return;
    }
    if (mode == QClipboard::Selection)
        deselect(); // a middle click pastes at the click, not over a selection
    if (*kept == text && mode == QClipboard::Clipboard)
        paste(); // Qt's own paste, with its own undo step
    else
        insert(*kept);
}

void NameEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        // The standard Paste entry calls paste(), which takes the clipboard
        // as it is; Qt wires it by name or by pointer depending on its version.
        const bool isPaste = disconnect(entry, SIGNAL(triggered()), this, SLOT(paste())) ||
                             disconnect(entry, &QAction::triggered, this, &QLineEdit::paste);
        if (isPaste)
            connect(entry, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void NameEdit::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameEdit::dropEvent(QDropEvent *event) {
    const QString text = event->mimeData()->text();
    // Text moved or copied within the box is in it already.
    if (event->source() == this || isReadOnly() || text.isNull()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const std::optional<QString> kept = keptText(text);
    if (!kept) {
        event->ignore();
        QDragLeaveEvent over; // takes away the drop caret
        QLineEdit::dragLeaveEvent(&over);
        // The message waits until the drop is over: the source waits for our answer.
        QTimer::singleShot(0, this, &NameEdit::refused);
        return;
    }
    if (*kept == text) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData capitals;
    capitals.setText(*kept);
    QDropEvent converted(event->position(), event->possibleActions(), &capitals, event->buttons(),
                         event->modifiers());
    converted.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&converted);
    event->setDropAction(converted.dropAction());
    event->setAccepted(converted.isAccepted());
}

} // namespace orva
