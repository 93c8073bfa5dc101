#include "app/ApplicationSetup.h"
#include "app/CommandLine.h"
#include "app/Controller.h"
#include "app/PlatformChoice.h"
#include "files/AtomicWrite.h"
#include "platform/QtSeam.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    orva::ignoreFileSizeSignal();
    orva::choosePlatform();
    QApplication app(argc, argv);
    orva::configureApplication();

    orva::QtSeam seam;
    orva::Controller controller(seam);
    // A file manager starts the program with the double-clicked report as its
    // argument: it is opened as the Open command would after its dialog.
    controller.start(orva::reportToOpen(QApplication::arguments()));
    return seam.endRequested() ? seam.exitCode() : QApplication::exec();
}
