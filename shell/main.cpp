#include "files/SavedReport.h"
#include "forms/frmMain/frmMain.h"
#include "shell/CommandLine.h"
#include "shell/Forms.h"
#include "shell/QtSeam.h"
#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    configureApplication();

    shell::QtSeam seam;
    shell::setSeam(&seam);

    StartUp();
    // A file manager starts the program with the double-clicked report as its
    // argument: open it as the Open command would after its dialog.
    const QString report = commandline::reportToOpen(QApplication::arguments());
    if (!seam.endRequested() && !report.isEmpty()) {
        if (frmMain *entry = forms::loaded<frmMain>())
            savedreport::OpenPath(entry, report);
    }
    const int code = seam.endRequested() ? seam.exitCode() : QApplication::exec();

    for (QWidget *window : forms::loadedWindows())
        delete window;
    shell::setSeam(nullptr);
    return code;
}
