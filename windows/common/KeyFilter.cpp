#include "windows/common/KeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orva {

bool filterKeyPress(QLineEdit *box, QKeyEvent *key, const CharacterFilter &filter) {
    const QString typed = key->text();
    if (typed.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;

    QString accepted;
    for (const QChar ch : typed) {
        if (const std::optional<QChar> kept = filter(ch))
            accepted.append(*kept);
    }
    if (accepted == typed)
        return false; // unchanged: the box handles it (Backspace, Enter …)
    box->insert(accepted);
    return true;
}

} // namespace orva
