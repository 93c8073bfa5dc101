#pragma once

#include "shell/Forms.h"
#include "shell/Program.h"

#include <QApplication>

namespace testing {

// Destroys every window the program loaded, so each test starts from nothing.
inline void unloadEverything() {
    for (QWidget *window : forms::loadedWindows())
        delete window;
    QApplication::processEvents();
    program::resetForTesting();
}

} // namespace testing
