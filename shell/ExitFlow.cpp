#include "shell/ExitFlow.h"

#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "shell/Forms.h"
#include "shell/Program.h"

namespace exitflow {

void RaiseExitWindow() {
    if (program::isEnding())
        return;
    frmNagScreen2 *window = forms::load<frmNagScreen2>();
    if (!window->isVisible())
        window->show();
}

void HideExitWindow() {
    forms::load<frmNagScreen2>()->hide();
}

} // namespace exitflow
