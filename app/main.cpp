#include "app/ApplicationSetup.h"
#include "app/CommandLine.h"
#include "app/Controller.h"
#include "app/PlatformChoice.h"
#include "platform/QtSeam.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    if (const auto exitCode = orva::answerHelpOrVersion(argc, argv))
        return *exitCode;
    orva::choosePlatform();
    QApplication app(argc, argv);
    const orva::CommandLine commandLine = orva::parseCommandLine(QApplication::arguments());
    if (const auto exitCode = orva::answerCommandLine(commandLine))
        return *exitCode;
    orva::configureApplication();

    orva::QtSeam seam;
    orva::Controller controller(seam);
    // A file manager starts the program with the double-clicked report as its
    // argument: it is opened as the Open command would after its dialog.
    controller.start(commandLine.report);
    return seam.endRequested() ? seam.exitCode() : QApplication::exec();
}
