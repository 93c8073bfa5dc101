/*
 * Keeps one process-wide list of every window load() creates, as guarded pointers, so destroyed
 * windows read as null and are dropped.
 */
#include "shell/Forms.h"

#include <algorithm>

namespace forms {

namespace {
QList<QPointer<QWidget>> &tracked() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}
} // namespace

void detail::track(QWidget *window) {
    tracked().removeAll(nullptr);
    tracked().append(window);
}

QList<QWidget *> loadedWindows() {
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : std::as_const(tracked()))
        if (window)
            windows.prepend(window.data());
    return windows;
}

} // namespace forms
