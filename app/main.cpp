#include "app/ApplicationSetup.h"
#include "app/Controller.h"
#include "app/PlatformChoice.h"
#include "platform/QtSeam.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    orva::choosePlatform();
    QApplication app(argc, argv);
    orva::configureApplication();

    orva::QtSeam seam;
    orva::Controller controller(seam);
    controller.start();
    // A file manager starts the program with the double-clicked report as the
    // only argument: open it as the Open command would after its dialog.
    const QStringList arguments = QApplication::arguments();
    if (!seam.endRequested() && arguments.size() == 2)
        controller.openReportFile(arguments.at(1));
    return seam.endRequested() ? seam.exitCode() : QApplication::exec();
}
