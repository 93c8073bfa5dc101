#include "windows/common/ClickFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orva {

ClickFrame::ClickFrame(QWidget *parent)
    : QFrame(parent) {}

void ClickFrame::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

void ClickFrame::keyPressEvent(QKeyEvent *event) {
    // Space, as for a focused button; Enter stays with the window's default button.
    if (event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace orva
