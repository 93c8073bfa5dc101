#pragma once

#include <QChar>

#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace orva {

// Gives the character to type for a typed one (possibly changed), or nothing
// to drop it.
using CharacterFilter = std::function<std::optional<QChar>(QChar)>;

// Runs a text box's keystroke filter over the characters a key press types.
// The filter sees printable characters, Enter, Backspace, Escape and the
// Ctrl+letter codes. Editing and moving keys (Delete, the arrows, Home, End,
// Insert, Tab, the function keys) never reach it and keep their usual
// meaning; Alt combinations type nothing (a menu's access key has taken
// them before they get here). Returns true when the event has been dealt
// with here and must not reach the box.
bool filterKeyPress(QLineEdit *box, QKeyEvent *key, const CharacterFilter &filter);

// Runs the filter over the text an input method commits (dead keys, compose,
// an IME), character by character, and leaves only what it keeps in the event.
void filterInputMethod(QEvent *event, const CharacterFilter &filter);

// Makes Enter and Return press whichever push button of `window` has the
// focus. Default and cancel buttons keep their own roles.
void pressFocusedButtonOnEnter(QWidget *window);

} // namespace orva
