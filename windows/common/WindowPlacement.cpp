#include "windows/common/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orva {

namespace {

// The frame a window manager last put around one of the fixed windows. They
// all get the same one, so every window after the first is placed right
// before it is shown.
QMargins s_knownFrame;

QRect availableArea() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Places the window once more after its first paint, when the window manager
// has framed it and the frame's size is known.
class PlaceWhenFramed final : public QObject {
public:
    explicit PlaceWhenFramed(QWidget *window)
        : QObject(window)
        , m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // Not from inside the paint.
            QTimer::singleShot(0, this, [this] {
                placeFramed();
                deleteLater();
            });
        }
        return false;
    }

private:
    void placeFramed() {
        const QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
        const QRect available = availableArea();
        if (!handle || !m_window->isVisible() || available.isEmpty())
            return;
        s_knownFrame = handle->frameMargins();
        const QPoint wanted = placementFor(m_window->size().grownBy(s_knownFrame), available);
        if (handle->framePosition() != wanted)
            m_window->move(wanted);
    }

    QPointer<QWidget> m_window;
};

// Asks for the keyboard once more after the window's first paint, when the
// window manager has framed it and whatever window had the keyboard is gone,
// and shows the focus mark once the window has the keyboard.
class ActivateWhenFramed final : public QObject {
public:
    explicit ActivateWhenFramed(QWidget *window)
        : QObject(window)
        , m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] {
                if (!m_window || !m_window->isVisible() || m_window->isActiveWindow()) {
                    deleteLater();
                    return;
                }
                m_window->raise();
                m_window->activateWindow();
            });
        } else if (event->type() == QEvent::WindowActivate) {
            // Qt marks the focused control only after a move by the keyboard:
            // the window opens as if it had been tabbed into.
            m_window->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget *focused = m_window->focusWidget())
                focused->update();
            if (m_painted)
                deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_painted = false;
};

} // namespace

void showActive(QWidget *window) {
    const bool onScreen = window->isVisible();
    window->show();
    window->raise();
    window->activateWindow();
    if (!onScreen)
        new ActivateWhenFramed(window);
}

void setFixedBorder(QWidget *window, Border border, Qt::WindowFlags extra) {
    // Qt offers a close box only together with the system menu. Without the
    // minimise and maximise hints the window manager is told, through the
    // Motif hints, that the window has neither; a fixed size tells it that
    // there is nothing to maximise.
    window->setWindowFlags((border == Border::FixedDialog ? Qt::Dialog : Qt::Window) |
                           Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | extra);
    // A window with a layout (menu bar) follows its content's fixed size.
    if (QLayout *layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPoint placementFor(const QSize &frameSize, const QRect &available) {
    const auto start = [](int room, int size, int edge) {
        return size < room ? edge + (room - size) / 2 : edge;
    };
    return {start(available.width(), frameSize.width(), available.x()),
            start(available.height(), frameSize.height(), available.y())};
}

void centreOnScreen(QWidget *window) {
    const QRect available = availableArea();
    if (available.isEmpty())
        return;
    window->ensurePolished();
    window->adjustSize();
    // move() places the frame, whose size the window manager tells only once
    // the window is on screen.
    const QWindow *handle = window->windowHandle();
    const QMargins frame = handle && window->isVisible() ? handle->frameMargins() : s_knownFrame;
    window->move(placementFor(window->size().grownBy(frame), available));
    if (!window->isVisible())
        new PlaceWhenFramed(window);
}

} // namespace orva
