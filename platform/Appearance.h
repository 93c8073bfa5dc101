#pragma once

#include <QString>

class QIcon;
class QPushButton;
class QWidget;

namespace orva {

// Registers the built-in pictures, sets the program's style and its one style
// sheet, and maps the layout's fonts to the closest fonts the system has (also
// in that sheet). Call once, after the application object exists.
void initialiseAppearance();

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
