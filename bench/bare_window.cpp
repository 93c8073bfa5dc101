// The toolkit's floor: one window that quits on its first paint. With the
// argument "text" the window also shows a paragraph in bold and regular type,
// the least any window with words in it pays for fonts, shaping and glyphs.
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(471, 338);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        auto *label = new QLabel(&window);
        label->setGeometry(16, 16, 440, 120);
        label->setWordWrap(true);
        label->setText(
            QStringLiteral("<b>Enter Your Personal Details</b><br>A user-friendly program which helps "
                           "you find your lucky flower and plants based on your date of birth."));
    }
    QuitOnFirstPaint quit(&window);
    window.show();
    return QApplication::exec();
}
