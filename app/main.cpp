#include "app/ApplicationSetup.h"
#include "app/CommandLine.h"
#include "app/PlatformChoice.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "files/AtomicWrite.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    if (const auto exitCode = orva::answerHelpOrVersion(argc, argv))
        return *exitCode;
    // A write past a file-size limit fails with EFBIG and is told, instead of
    // ending the program.
    orva::ignoreFileSizeSignal();
    orva::choosePlatform();
    QApplication app(argc, argv);
    const orva::CommandLine commandLine = orva::parseCommandLine(QApplication::arguments());
    if (const auto exitCode = orva::answerCommandLine(commandLine))
        return *exitCode;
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
    if (const std::optional<int> code = startup.start(commandLine.report))
        return *code;
    return QApplication::exec();
}
