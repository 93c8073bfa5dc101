// The focus mark a keyboard user looks for, and the date lists' face, read
// from painted pixels.
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ExitWindow.h"
#include "ui_ReportView.h"
#include "windows/AboutDialog/AboutDialog.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"

#include <QComboBox>
#include <QPushButton>

namespace {

double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The control and a few pixels of what surrounds it, as its window shows them.
QImage around(QWidget *control) {
    QCoreApplication::processEvents();
    const QRect area(control->mapTo(control->window(), QPoint(-4, -4)), control->size() + QSize(8, 8));
    return control->window()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

void focus(QWidget *control) {
    QWidget *window = control->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(control->hasFocus());
}

} // namespace

class TestFocusMarks : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void markIsSeenAtAGlance_data();
    void markIsSeenAtAGlance();
    void dateListsAreFlatInTheLayoutColour();

private:
    enum class Window { Entry, Exit, About, Report, Document };
    QWidget *control(Window window, const QString &name);
};

QWidget *TestFocusMarks::control(Window window, const QString &name) {
    QWidget *top = app->entry();
    switch (window) {
    case Window::Entry:
        break;
    case Window::Exit:
        app->showAnnLeeReport()->controls()->exitButton->click();
        top = app->session.exitWindow();
        break;
    case Window::About:
        top = app->own(new orva::AboutDialog(app->desktop));
        break;
    case Window::Report:
        top = app->showAnnLeeReport();
        break;
    case Window::Document:
        app->dialogs.keepModalOpen = true;
        app->showAnnLeeReport()->controls()->printButton->click();
        top = app->session.documentWindow();
        break;
    }
    top->show();
    if (!QTest::qWaitForWindowExposed(top))
        return nullptr;
    return top->findChild<QWidget *>(name);
}

void TestFocusMarks::markIsSeenAtAGlance_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("elsewhere");
    // Row, window, control, another control of that window to take the focus.
    const struct {
        const char *row;
        Window window;
        const char *name;
        const char *elsewhere;
    } rows[] = {
        {"name box", Window::Entry, "nameEdit", "reportButton"},
        {"day list", Window::Entry, "dayList", "nameEdit"},
        {"month list", Window::Entry, "monthList", "nameEdit"},
        {"year list", Window::Entry, "yearList", "nameEdit"},
        {"push button", Window::Entry, "reportButton", "nameEdit"},
        {"open button", Window::Entry, "openButton", "nameEdit"},
        {"button drawn by the window", Window::Exit, "visitButton", "exitButton"},
        {"button in a dark box", Window::Exit, "referButton", "visitButton"},
        {"box in a dark box", Window::Exit, "yourNameEdit", "visitButton"},
        {"icon", Window::Exit, "programIcon", "visitButton"},
        {"about box's icon", Window::About, "programIcon", "okButton"},
        {"reading strip", Window::Report, "sunSignStrip", "printButton"},
        {"report text", Window::Document, "reportText", "printButton"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.row) << row.window << QString::fromLatin1(row.name)
                               << QString::fromLatin1(row.elsewhere);
}

// Focused and unfocused differ along at least half the control's outline (a
// list's arrow takes some of it), each counted pixel at 3:1 or more against
// what it was.
void TestFocusMarks::markIsSeenAtAGlance() {
    QFETCH(Window, window);
    QFETCH(QString, name);
    QFETCH(QString, elsewhere);
    QWidget *subject = control(window, name);
    QVERIFY(subject);
    QWidget *other = subject->window()->findChild<QWidget *>(elsewhere);
    QVERIFY(other);

    focus(other);
    const QImage before = around(subject);
    focus(subject);
    const QImage after = around(subject);
    QCOMPARE(after.size(), before.size());

    int marked = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (contrast(before.pixel(x, y), after.pixel(x, y)) >= 3.0)
                ++marked;
        }
    }
    const int outline = subject->width() + subject->height();
    QVERIFY2(marked >= outline,
             qPrintable(QStringLiteral("%1 strongly changed pixels, outline %2").arg(marked).arg(outline)));
}

// The closed list's face is the layout's colour, top to bottom, as the name
// box's is: no pale gradient under the yellow text.
void TestFocusMarks::dateListsAreFlatInTheLayoutColour() {
    QVERIFY(control(Window::Entry, QStringLiteral("nameEdit")));
    Ui::EntryWindow *ui = app->entry()->controls();
    focus(ui->nameEdit);
    for (QComboBox *list : {ui->dayList, ui->monthList, ui->yearList}) {
        const QImage face = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Right of the text, left of the arrow, a few pixels in from the edges.
        const int x = face.width() * 2 / 3 - 10;
        for (const int y : {3, face.height() / 2, face.height() - 4})
            QCOMPARE(QColor(face.pixel(x, y)).name(), QStringLiteral("#8080ff"));
        QVERIFY(contrast(qRgb(0xFF, 0xFF, 0x00), face.pixel(x, face.height() / 2)) >= 3.0);
    }
}

ORVA_TEST_MAIN(TestFocusMarks)
#include "tst_focusmarks.moc"
