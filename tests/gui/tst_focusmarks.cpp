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

class TestFocusMarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void markIsSeenAtAGlance_data();
    void markIsSeenAtAGlance();
    void dateListsAreFlatInTheLayoutColour();

private:
    QWidget *control(const QString &window, const QString &name);

    std::unique_ptr<testing::ProgramRun> app;
};

void TestFocusMarks::init() {
    app = std::make_unique<testing::ProgramRun>();
}

void TestFocusMarks::cleanup() {
    app.reset();
}

QWidget *TestFocusMarks::control(const QString &window, const QString &name) {
    QWidget *top = app->entry();
    if (window == QLatin1String("exit")) {
        app->showAnnLeeReport()->controls()->exitButton->click();
        top = app->controller.exitWindow();
    } else if (window == QLatin1String("about")) {
        top = app->own(new orva::AboutDialog(app->seam));
    } else if (window == QLatin1String("report")) {
        top = app->showAnnLeeReport();
    } else if (window == QLatin1String("document")) {
        app->seam.keepModalOpen = true;
        app->showAnnLeeReport()->controls()->printButton->click();
        top = app->controller.documentWindow();
    }
    top->show();
    if (!QTest::qWaitForWindowExposed(top))
        return nullptr;
    return top->findChild<QWidget *>(name);
}

void TestFocusMarks::markIsSeenAtAGlance_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("elsewhere");
    // Row, window, control, another control of that window to take the focus.
    const char *const rows[][4] = {
        {"name box", "entry", "nameEdit", "reportButton"},
        {"day list", "entry", "dayList", "nameEdit"},
        {"month list", "entry", "monthList", "nameEdit"},
        {"year list", "entry", "yearList", "nameEdit"},
        {"push button", "entry", "reportButton", "nameEdit"},
        {"open button", "entry", "openButton", "nameEdit"},
        {"button drawn by the window", "exit", "visitButton", "exitButton"},
        {"button in a dark box", "exit", "referButton", "visitButton"},
        {"box in a dark box", "exit", "yourNameEdit", "visitButton"},
        {"icon", "exit", "programIcon", "visitButton"},
        {"about box's icon", "about", "programIcon", "okButton"},
        {"reading strip", "report", "sunSignStrip", "printButton"},
        {"report text", "document", "reportText", "printButton"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[1]) << QString::fromLatin1(row[2])
                              << QString::fromLatin1(row[3]);
}

// Focused and unfocused differ along at least half the control's outline (a
// list's arrow takes some of it), each counted pixel at 3:1 or more against
// what it was.
void TestFocusMarks::markIsSeenAtAGlance() {
    QFETCH(QString, window);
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
    QVERIFY(control(QStringLiteral("entry"), QStringLiteral("nameEdit")));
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
