#include "windows/common/KeyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace orva {

namespace {

// Keys that type no character on the desktop the layouts were drawn for,
// although some platforms give them one (Delete types 0x7F on X11).
bool isEditingKey(int key) {
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return key >= Qt::Key_F1 && key <= Qt::Key_F35;
    }
}

// Alt alone, not AltGr (which some platforms report as Ctrl+Alt and which
// types ordinary characters).
bool isAltCombination(const QKeyEvent *key) {
    const Qt::KeyboardModifiers mods = key->modifiers();
    return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier);
}

QString filtered(const QString &typed, const CharacterFilter &filter) {
    QString accepted;
    for (const QChar ch : typed) {
        if (const std::optional<QChar> kept = filter(ch))
            accepted.append(*kept);
    }
    return accepted;
}

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

bool filterKeyPress(QLineEdit *box, QKeyEvent *key, const CharacterFilter &filter) {
    const QString typed = key->text();
    if (typed.isEmpty() || isEditingKey(key->key()))
        return false;
    if (isAltCombination(key))
        return true;

    const QString accepted = filtered(typed, filter);
    if (accepted == typed)
        return false; // unchanged: the box handles it (Backspace, Enter …)
    // A refused key leaves the box as it was, its selected text included.
    if (!accepted.isEmpty())
        box->insert(accepted);
    return true;
}

void filterInputMethod(QEvent *event, const CharacterFilter &filter) {
    if (event->type() != QEvent::InputMethod)
        return;
    auto *input = static_cast<QInputMethodEvent *>(event);
    const QString committed = input->commitString();
    if (committed.isEmpty())
        return;
    const QString accepted = filtered(committed, filter);
    if (accepted != committed)
        input->setCommitString(accepted, input->replacementStart(), input->replacementLength());
}

void pressFocusedButtonOnEnter(QWidget *window) {
    auto *presser = new EnterPressesButton(window);
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->installEventFilter(presser);
}

} // namespace orva
