#pragma once

class QPushButton;
class QWidget;

namespace orva {

// Registers the built-in pictures and maps the layout's fonts to the closest
// fonts the system has. Call once, after the application object exists.
void initialiseAppearance();

enum class Border {
    FixedSingle, // an ordinary window's frame
    FixedDialog, // a dialog's frame
};

// A window that cannot be resized, minimised or maximised. Without a layout
// its size is fixed by minimum = maximum size.
void setFixedBorder(QWidget *window, Border border);

// Places a window of its final size in the middle of the primary screen.
void centreOnScreen(QWidget *window);

// Lets a command button wrap its caption at word boundaries over several
// lines; the caption itself stays as it is.
void wrapCaption(QPushButton *button);

} // namespace orva
