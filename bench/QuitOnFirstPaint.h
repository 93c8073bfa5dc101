#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

// Ends the process as soon as `target` has painted for the first time and its
// window has been flushed to the screen: the time to the first paint, without
// the work queued behind it or the tear-down.
//
// A window paints and flushes while it handles an expose or an update
// request. Filtering on the application (installed last, so asked first), the
// watcher hands such an event on itself and ends once it comes back painted.
class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QWidget *target)
        : m_target(target) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_target && event->type() == QEvent::Paint) {
            m_painted = true;
            return false;
        }
        const bool paintsAndFlushes =
            (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) &&
            (watched == m_target->window() || watched == m_target->window()->windowHandle());
        if (!paintsAndFlushes || m_handingOn)
            return false;
        m_handingOn = true;
        QCoreApplication::sendEvent(watched, event);
        m_handingOn = false;
        if (m_painted) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return true;
    }

private:
    QWidget *m_target;
    bool m_painted = false;
    bool m_handingOn = false;
};
