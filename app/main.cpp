#include "app/ApplicationSetup.h"
#include "app/Controller.h"
#include "platform/QtSeam.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    orva::configureApplication();

    orva::QtSeam seam;
    orva::Controller controller(seam);
    // A file manager starts the program with the double-clicked report as the
    // only argument: it is opened as the Open command would after its dialog.
    const QStringList arguments = QApplication::arguments();
    controller.start(arguments.size() == 2 ? arguments.at(1) : QString());
    return seam.endRequested() ? seam.exitCode() : QApplication::exec();
}
