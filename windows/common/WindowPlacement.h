#pragma once

#include <Qt>

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace orva {

enum class Border {
    FixedSingle, // an ordinary window's frame
    FixedDialog, // a dialog's frame
};

// A window that cannot be resized, minimised or maximised: a title bar with
// the system menu and a close box only, and a fixed size, so that a window
// manager offers neither Minimise nor Maximise. `extra` adds flags such as
// staying on top. Without a layout the size is fixed at the current one.
void setFixedBorder(QWidget *window, Border border, Qt::WindowFlags extra = {});

// Where the top-left corner of a window's frame goes: centred in `available`,
// or at its left or top edge where the frame is larger, so that the title bar
// is always on the screen.
QPoint placementFor(const QSize &frameSize, const QRect &available);

// Places a window of its final size, frame included, in the middle of the
// primary screen's available area. The title bar's height is known only once
// the window is on screen: the window is placed again then, if it differs.
void centreOnScreen(QWidget *window);

// Shows a window in front, with the keyboard and a visible focus mark on its
// focused control. A window manager may hand the keyboard back to the window
// that had it while the new one was being framed; the window asks once more
// when it first paints.
void showActive(QWidget *window);

} // namespace orva
