#include "app/ApplicationSetup.h"
#include "app/CommandLine.h"
#include "app/PlatformChoice.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "files/AtomicWrite.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    orva::ignoreFileSizeSignal();
    orva::choosePlatform();
    QApplication app(argc, argv);
    orva::configureApplication();

    orva::QtDialogs dialogs;
    orva::QtDesktop desktop;
    orva::QtClock clock;
    orva::QtSettings settings;
    orva::Session session(dialogs, desktop, clock, settings);
    QObject::connect(&session, &orva::Session::finished, &app, &QCoreApplication::exit);
    orva::Startup startup(session, dialogs, desktop, clock, settings);
    // A file manager starts the program with the double-clicked report as its
    // argument: it is opened as the Open command would after its dialog.
    if (const std::optional<int> code = startup.start(orva::reportToOpen(QApplication::arguments())))
        return *code;
    return QApplication::exec();
}
