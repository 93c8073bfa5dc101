#pragma once

#include <functional>

class QKeyEvent;
class QLineEdit;

// Runs a text box's per-keystroke hook over the characters a key press types:
// the hook may change a character code, or set it to 0 to discard it. Keys that
// type nothing and the focus keys never reach the hook. Returns true when the
// event has been dealt with here and must not reach the box.
bool runKeyPress(QLineEdit *box, QKeyEvent *key, const std::function<void(int &)> &hook);
