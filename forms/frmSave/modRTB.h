#pragma once

#include <QString>
#include <QUrl>

class QEvent;
class QObject;
class QTextEdit;
class QWidget;

// Live web addresses in the report document: addresses in the text are marked
// as links, and a left-button press on one opens it in the browser. One
// control is hooked at a time.
namespace modRTB {

// Hooks `rtb` (replacing any earlier hook) and switches address detection on
// for its text, now and as text is added.
void EnableUrlDetect(QTextEdit *rtb, QWidget *owner);
// Switches detection off and removes the hook; does nothing when none is installed.
void DisableUrlDetect();
// The hook, seeing every event of the hooked control's text area. It acts on a
// left-button press over a link and always passes the event on (returns false).
bool LinkWindowProc(QObject *watched, QEvent *event);

// The hooked control, or nullptr.
QTextEdit *hookedControl();
// The address a link's text opens: only http and https addresses with a host
// (a bare "www." address is taken as http). Empty for anything else.
QUrl webAddressToOpen(const QString &linkText);

} // namespace modRTB
