// The program's own start-up, exactly as main() runs it, ending once the
// entry window is on screen.
#include "QuitOnFirstPaint.h"

#include "app/ApplicationSetup.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "windows/EntryWindow/EntryWindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    orva::configureApplication();

    orva::QtDialogs dialogs;
    orva::QtDesktop desktop;
    orva::QtClock clock;
    orva::QtSettings settings;
    orva::Session session(dialogs, desktop, clock, settings);
    orva::Startup startup(session, dialogs, desktop, clock, settings);
    if (startup.start())
        return 1; // another copy holds the lock: not a start-up to measure

    QuitOnFirstPaint quit(session.entryWindow());
    return QApplication::exec();
}
