#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(471, 338);
    QuitOnFirstPaint quit(&window);
    window.show();
    return QApplication::exec();
}
