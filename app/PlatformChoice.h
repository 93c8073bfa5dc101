#pragma once

#include <QByteArray>

namespace orva {

// What the program finds in its environment about the display.
struct DisplayEnvironment {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM: the user's own choice
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
};

// The platform list to ask Qt for, or empty to leave Qt's own choice. On a
// Wayland desktop no window can place itself or stay above the others, so
// X11 through XWayland comes first there, and Wayland only where X11 is
// missing. A platform the user chose always wins.
QByteArray preferredPlatform(const DisplayEnvironment &environment);

// Applies preferredPlatform() to this process. Call before the QApplication exists.
void choosePlatform();

} // namespace orva
