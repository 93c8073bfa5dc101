#pragma once

#include <QChar>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace orva {

// Gives the character to type for a typed one (possibly changed), or nothing
// to drop it.
using CharacterFilter = std::function<std::optional<QChar>(QChar)>;

// Runs a text box's keystroke filter over the characters a key press types.
// Keys that type nothing and the focus keys never reach the filter. Returns
// true when the event has been dealt with here and must not reach the box.
bool filterKeyPress(QLineEdit *box, QKeyEvent *key, const CharacterFilter &filter);

} // namespace orva
