// The program's own start-up, exactly as main() runs it, ending once the
// entry window is on screen.
#include "QuitOnFirstPaint.h"

#include "app/ApplicationSetup.h"
#include "app/Controller.h"
#include "platform/QtSeam.h"
#include "windows/EntryWindow/EntryWindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    orva::configureApplication();

    orva::QtSeam seam;
    orva::Controller controller(seam);
    controller.start();
    if (seam.endRequested())
        return 1; // another copy holds the lock: not a start-up to measure

    QuitOnFirstPaint quit(controller.entryWindow());
    return QApplication::exec();
}
