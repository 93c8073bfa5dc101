/*
 * Frame that emits clicked when a left-button release lands inside it; QFrame still gets the
 * event.
 */
#include "forms/common/ClickFrame.h"

#include <QMouseEvent>

ClickFrame::ClickFrame(QWidget *parent)
    : QFrame(parent) {}

void ClickFrame::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}
