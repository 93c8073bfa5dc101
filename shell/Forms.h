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
// Held as QObject so that a window half-way through its destructor reads as
// not loaded (qobject_cast fails) instead of being cast to what it no longer is.
template <class W> QPointer<QObject> &slot() {
    static QPointer<QObject> instance;
    return instance;
}
} // namespace detail

// The loaded window of type W, or nullptr.
template <class W> W *loaded() {
    return qobject_cast<W *>(detail::slot<W>().data());
}

// The window of type W, created and loaded first if it does not exist.
template <class W> W *load() {
    if (W *existing = loaded<W>())
        return existing;
    W *window = new W();
    window->setAttribute(Qt::WA_DeleteOnClose);
    detail::slot<W>() = window;
    detail::track(window);
    return window;
}

// Closes (unloads) the window if it is loaded.
template <class W> void unload() {
    if (W *window = loaded<W>())
        window->close();
}

// Every loaded window, most recently loaded first.
QList<QWidget *> loadedWindows();

} // namespace forms
