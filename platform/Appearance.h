#pragma once

#include <QString>

class QIcon;
class QPushButton;
class QWidget;

namespace orva {

// Registers the built-in pictures, sets the program's style and the
// application's style sheet, and maps the layout's fonts to the closest fonts
// the system has (also in the sheets). Call once, after the application object
// exists.
void initialiseAppearance();

// Sets a window's own style sheet, windows/<its object name>.qss. Later
// windows keep their rules out of the application's sheet: parsing them all at
// start-up made the first paint cost 1 % more instructions (bench/instructions.sh).
void setWindowStyleSheet(QWidget *window);

// The program's own icon, read when first asked for.
const QIcon &programIcon();

// Gives every window the program's icon right after `window` first paints.
// X11 title bars read the icon as each window is made, which would decode its
// pictures before the first window is on screen.
void setProgramIconAfterFirstPaint(QWidget *window);

// The family a layout's font is drawn with: the family itself where it is
// installed, else the system's closest match (Verdana: DejaVu Sans).
QString installedFamily(const QString &layoutFamily);

// Lets a command button wrap its caption at word boundaries over several
// lines; the caption itself stays as it is.
void wrapCaption(QPushButton *button);

} // namespace orva
