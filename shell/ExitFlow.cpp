#include "shell/ExitFlow.h"

#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "shell/Forms.h"
#include "shell/Program.h"

namespace exitflow {

void RaiseExitWindow() {
    // While the program ends, every unloading window would ask for it again.
    if (program::isEnding())
        return;
    frmNagScreen2 *window = forms::load<frmNagScreen2>();
    if (window->isVisible())
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void HideExitWindow() {
    forms::load<frmNagScreen2>()->hide();
}

} // namespace exitflow
