#include "shell/Appearance.h"
#include "shell/Forms.h"
#include "shell/QtSeam.h"
#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(ORVA_EXECUTABLE));
    QApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVA_APP_ID));
    // The program ends only through its exit window, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    appearance::initialise();

    shell::QtSeam seam;
    shell::setSeam(&seam);

    StartUp();
    const int code = seam.endRequested() ? seam.exitCode() : QApplication::exec();

    for (QWidget *window : forms::loadedWindows())
        delete window;
    shell::setSeam(nullptr);
    return code;
}
