#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Ends the event loop right after `target` has painted for the first time;
// the paint and its flush to the screen complete before the queued quit runs.
class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QWidget *target)
        : m_target(target) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_target && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget *m_target;
    bool m_done = false;
};
