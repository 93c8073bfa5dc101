#include "app/ApplicationSetup.h"
#include "app/CommandLine.h"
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
    // A file manager starts the program with the double-clicked report as its
    // argument: open it as the Open command would after its dialog.
    const QString report = orva::reportToOpen(QApplication::arguments());
    if (!seam.endRequested() && !report.isEmpty())
        controller.openReportFile(report);
    return seam.endRequested() ? seam.exitCode() : QApplication::exec();
}
