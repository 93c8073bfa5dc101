#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The window lifecycle in one place. A window is created on first use (its
// constructor is its load handler), closing it runs its unload handler
// (closeEvent) and destroys it, and the next use creates it afresh.
namespace forms {

namespace detail {
void track(QWidget *window);
template <class W> QPointer<W> &slot() {
    static QPointer<W> instance;
    return instance;
}
} // namespace detail

// The loaded window of type W, or nullptr.
template <class W> W *loaded() {
    return detail::slot<W>().data();
}

// The window of type W, created and loaded first if it does not exist.
template <class W> W *load() {
    QPointer<W> &instance = detail::slot<W>();
    if (!instance) {
        W *window = new W();
        window->setAttribute(Qt::WA_DeleteOnClose);
        instance = window;
        detail::track(window);
    }
    return instance.data();
}

// Closes (unloads) the window if it is loaded.
template <class W> void unload() {
    if (W *window = loaded<W>())
        window->close();
}

// Every loaded window, most recently loaded first.
QList<QWidget *> loadedWindows();

} // namespace forms
