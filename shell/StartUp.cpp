#include "shell/StartUp.h"

#include "forms/frmMain/frmMain.h"
#include "shell/Forms.h"
#include "shell/Program.h"
#include "shell/Seam.h"
#include "shell/UpdateReminder.h"

void StartUp() {
    shell::Seam &seam = shell::seam();
    if (seam.anotherCopyRunning()) {
        seam.message(nullptr, QStringLiteral("Application is already running"), shell::MsgIcon::Information,
                     shell::MsgButtons::Ok);
        UnloadAllAndEnd();
        return;
    }
    seam.seedRandom();
    CheckUpdateReminder();
    forms::load<frmMain>()->show();
    CoBrand_Randomize();
}
