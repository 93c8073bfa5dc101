/*
 * Sets the application's identity and runs the start-up checks before the first window. Each
 * refusal shows its message, calls UnloadAllAndEnd and returns at once, with code 0 for a second
 * copy and 1 when the single-copy check itself failed.
 */
#include "shell/StartUp.h"

#include "forms/frmMain/frmMain.h"
#include "shell/Appearance.h"
#include "shell/Forms.h"
#include "shell/Program.h"
#include "shell/Seam.h"
#include "shell/UpdateReminder.h"

#include <QApplication>

void StartUp() {
    shell::Seam &seam = shell::seam();
    if (seam.anotherCopyRunning()) {
        seam.message(nullptr, QStringLiteral("Application is already running"), shell::MsgIcon::Information,
                     shell::MsgButtons::Ok);
        UnloadAllAndEnd();
        return;
    }
    // A non-empty text says why the check could not be made and is shown under the message.
    if (const QString problem = seam.runningCopyProblem(); !problem.isEmpty()) {
        seam.message(nullptr,
                     QStringLiteral("The program cannot make sure that it runs only once.\n") + problem,
                     shell::MsgIcon::Critical, shell::MsgButtons::Ok);
        UnloadAllAndEnd(1);
        return;
    }
    seam.seedRandom();
    CheckUpdateReminder();
    forms::load<frmMain>()->show();
    CoBrand_Randomize();
}

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral(ORVA_EXECUTABLE));
    QApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVA_APP_ID));
    // The program ends only through its exit window, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    appearance::initialise();
}
