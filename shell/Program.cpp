/*
 * Owns the program-wide ending flag and the shutdown sequence; the flag is set before any window
 * closes, so their unload handlers already see isEnding().
 */
#include "shell/Program.h"

#include "shell/Forms.h"
#include "shell/Seam.h"

#include <QPointer>

namespace program {
namespace {
bool g_ending = false;
}
bool isEnding() {
    return g_ending;
}
void resetForTesting() {
    g_ending = false;
}
} // namespace program

void UnloadAllAndEnd(int code) {
    program::g_ending = true;
    const QList<QWidget *> windows = forms::loadedWindows();
    for (QWidget *window : windows) {
        QPointer<QWidget> guard(window);
        if (guard)
            guard->close();
    }
    shell::seam().flushSettings();
    shell::seam().endProgram(code);
}
