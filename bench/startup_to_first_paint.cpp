// The program's own start-up, exactly as main() runs it, ending once the
// entry window is on screen.
#include "QuitOnFirstPaint.h"

#include "forms/frmMain/frmMain.h"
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
    if (seam.endRequested())
        return 1; // another copy holds the lock: not a start-up to measure

    QuitOnFirstPaint quit(forms::loaded<frmMain>());
    const int code = QApplication::exec();
    for (QWidget *window : forms::loadedWindows())
        delete window;
    return code;
}
