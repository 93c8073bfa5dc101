// The toolkit's floors: one window that quits on its first paint.
//   (no argument)  an empty window
//   text           a paragraph in bold and regular type: the least any window
//                  with words in it pays for fonts, shaping and glyphs
//   fonts          the entry window's own four font faces and a menu bar, with
//                  a few of its words in each
//   words          the same, with all the words the entry window shows, each
//                  in its own face: what the entry window cannot do without
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include <cstring>

namespace {

void addParagraph(QWidget *window) {
    auto *label = new QLabel(window);
    label->setGeometry(16, 16, 440, 120);
    label->setWordWrap(true);
    label->setText(QStringLiteral("<b>Enter Your Personal Details</b><br>A user-friendly program which helps "
                                  "you find your lucky flower and plants based on your date of birth."));
}

// A label in one of the entry window's faces.
void addLabel(QWidget *parent, int top, qreal points, bool bold, bool underline, const QString &text,
              int height = 40) {
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    label->setFont(font);
    label->setGeometry(16, top, 440, height);
    label->setWordWrap(true);
}

void addEntryWindowFaces(QMainWindow *window, bool allWords) {
    QMenu *file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Get My Devore Zudadoror Report"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("E&xit"));
    window->menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Online Help"));

    auto *central = new QWidget(window);
    window->setCentralWidget(central);
    if (!allWords) {
        addLabel(
            central, 8, 8.25, true, true,
            QStringLiteral("Talk about flowers, plants and astrology with other users on our free online "
                           "discussion board. Visit www.lunevale.example now!"));
        addLabel(central, 56, 8.25, false, false,
                 QStringLiteral("A user-friendly program which helps you find your lucky flower and plants "
                                "based on your date of birth. Name Date Month Year 1 January 1900"));
        addLabel(central, 104, 8.25, true, false,
                 QStringLiteral("Enter Your Personal Details Open Saved Report"));
        addLabel(central, 152, 9, true, false, QStringLiteral("Get My Devore Zudadoror Report"));
        return;
    }
    window->menuBar()->addMenu(QStringLiteral("&Donate"))->addAction(QStringLiteral("&Donate"));
    window->menuBar()->addMenu(QStringLiteral("Make Money &Online"))->menuAction()->setEnabled(false);
    // The link and the captions; of the two offers, one is in front.
    addLabel(central, 0, 8.25, true, true,
             QStringLiteral("Talk about flowers, plants and astrology with other users on our free online "
                            "discussion board. Visit www.lunevale.example now! Name Date Of Birth Date Month "
                            "Year Home Business Opportunity. Start your own Internet business and make money "
                            "online. Get this software fully branded for your website. Click here for more "
                            "details."),
             96);
    // The description and the lists' entries.
    addLabel(
        central, 96, 8.25, false, false,
        QStringLiteral("Orva Devore Zudadoror is an interesting and a user-friendly software which helps you "
                       "find your lucky flower and plants based on your date of birth. The program generates "
                       "a detailed reading for a person giving an insight into his personality based on his "
                       "personal details (Name and Date of Birth). 1 January 1900"),
        96);
    // The group's title and the open button.
    addLabel(
        central, 192, 8.25, true, false,
        QStringLiteral("Enter Your Personal Details Click Here To Open Previously Saved Devore Zudadoror "
                       "Report"));
    addLabel(central, 232, 9, true, false, QStringLiteral("Get My Devore Zudadoror Report"));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "";
    QWidget plain;
    QMainWindow withMenus;
    QWidget *window = &plain;
    if (std::strcmp(mode, "text") == 0) {
        addParagraph(&plain);
    } else if (std::strcmp(mode, "fonts") == 0 || std::strcmp(mode, "words") == 0) {
        addEntryWindowFaces(&withMenus, std::strcmp(mode, "words") == 0);
        window = &withMenus;
    }
    window->resize(471, 338);
    QuitOnFirstPaint quit(window);
    window->show();
    return QApplication::exec();
}
