/*
 * Filters the characters a key press types through a hook, and inserts the edited text itself only
 * when the hook changed or dropped something.
 */
#include "forms/common/KeyPress.h"

#include <QKeyEvent>
#include <QLineEdit>

bool runKeyPress(QLineEdit *box, QKeyEvent *key, const std::function<void(int &)> &hook) {
    const QString typed = key->text();
    if (typed.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;

    QString accepted;
    for (const QChar ch : typed) {
        int code = ch.unicode();
        hook(code);
        if (code != 0)
            accepted.append(QChar(code));
    }
    if (accepted == typed)
        return false; // unchanged: the box handles it (Backspace, Enter …)
    // With a capitalising hook, typing 'a' inserts 'A' here; any code set to 0 is simply left out.
    box->insert(accepted);
    return true;
}
