#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace orva {

// Registers the built-in pictures and maps the layout's fonts to the closest
// fonts the system has. Call once, after the application object exists.
void initialiseAppearance();

// The family a layout's font is drawn with: the family itself where it is
// installed, else the system's closest match (Verdana: DejaVu Sans).
QString installedFamily(const QString &layoutFamily);

// Names, in the style sheets of `window` and its controls, the family each
// layout font is drawn with (installedFamily()). Call right after the
// window's controls are made, before it is polished.
void useInstalledFonts(QWidget *window);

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
