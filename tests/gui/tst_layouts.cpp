/*
 * Checks the program's windows against their layouts. The checks cover the geometry, fonts and
 * colours of named controls, the order in which children stack, tab order and first focus, fixed
 * centred windows, texts that fit, labels sized to their captions, the entry menu bar, and the
 * keys of the about box. Rows name controls by the layoutName property each one carries. control()
 * finds them by that name under a window that openWindow made and showed, and falls back to the
 * object name for Qt's own containers. visibleRect works out what a control's containers let
 * through, and onScreen reads back a pixel from a fresh grab, so the tests can judge what actually
 * shows.
 */
#include "platform/Appearance.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_AboutDialog.h"
#include "ui_EntryWindow.h"
#include "windows/AboutDialog/AboutDialog.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <algorithm>

#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace {

// The windows whose layouts the rows describe.
enum class Window { Entry, Exit, About };

// The entry window comes from the run. The exit and about windows are new ones owned by the run,
// built with the dialogs, desktop and clock they take. The window is shown before it is returned,
// so geometry, focus and grab checks see it laid out.
QWidget *openWindow(testing::ProgramRun &run, Window window) {
    QWidget *shown = nullptr;
    if (window == Window::Entry)
        shown = run.entry();
    else if (window == Window::Exit)
        shown = run.own(new orva::ExitWindow(run.dialogs, run.desktop, run.clock));
    else
        shown = run.own(new orva::AboutDialog(run.desktop));
    shown->show();
    return shown;
}

// The rows name each control as the layout does; the control carries that
// name as its layoutName property.
QString layoutName(const QObject *control) {
    return control->property("layoutName").toString();
}

// The window itself is tried first, so a row can name a top-level window such as frmAbout as a
// container. Otherwise the first descendant in findChildren order whose layout name matches is
// returned. Only when none matches is the name tried as an object name, and null comes back if
// that fails too.
QWidget *control(QWidget *window, const QString &name) {
    if (layoutName(window) == name)
        return window;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    const auto found = std::find_if(all.cbegin(), all.cend(),
                                    [&](const QWidget *child) { return layoutName(child) == name; });
    // Qt's own containers (the central widget) keep their object name.
    return found == all.cend() ? window->findChild<QWidget *>(name) : *found;
}

// Controls of one container, back to front, by their layout names.
QStringList stackOf(const QWidget *container) {
    // Only direct children count, in children() order, which Qt keeps from back to front (raise
    // moves a widget to the end). Non-widget children and widgets without a layout name are
    // skipped.
    QStringList names;
    for (const QObject *child : container->children()) {
        if (child->isWidgetType() && !layoutName(child).isEmpty())
            names << layoutName(child);
    }
    return names;
}

// The part of a control its containers leave visible.
QRect visibleRect(const QWidget *widget) {
    // The rectangle starts in the widget's own coordinates. At each step it is moved into the
    // parent's coordinates and cut to the parent's contents rectangle, until the window is
    // reached. The last line maps its corner back from window to widget coordinates. Example: a
    // 100x20 label at x 90, in a parent whose contents end at x 149, keeps 60x20.
    QRect visible = widget->rect();
    for (const QWidget *w = widget; !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        visible.translate(w->pos());
        visible &= parent->contentsRect();
    }
    return QRect(widget->mapFrom(widget->window(), visible.topLeft()), visible.size());
}

// Centred up to the window frame, which is not known before the window shows.
bool centredOnScreen(const QWidget *window) {
    // The client centre may be off the available screen centre by at most the frame's extra width
    // or height plus one pixel. That allows for a title bar or borders the system adds, and for
    // rounding when halving. A 20 px title bar with no side borders allows 21 px vertically and 1
    // px horizontally.
    const QPoint off =
        window->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return qAbs(off.x()) <= frame.width() - client.width() + 1 &&
           qAbs(off.y()) <= frame.height() - client.height() + 1;
}

// The widget is grabbed again on every call, so the pixel reflects children raised since the last
// call.
QColor onScreen(QWidget *widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

} // namespace

// Lets this file's Window enum be stored in QTest data columns.
Q_DECLARE_METATYPE(Window)

class TestLayouts : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void stacking_data();
    void stacking();
    void tabOrderAndFirstFocus_data();
    void tabOrderAndFirstFocus();
    void fixedCentredWindows_data();
    void fixedCentredWindows();
    void textsAreNotClipped_data();
    void textsAreNotClipped();
    void labelsSizedToText_data();
    void labelsSizedToText();
    void captionAmpersands_data();
    void captionAmpersands();
    void offerLabels();
    void entryMenuBar();
    void aboutBoxKeysPressOk_data();
    void aboutBoxKeysPressOk();
    void frameRestoredClientArea();
    void controlsAskForTheInstalledFamily();
};

// Each row gives one control's geometry relative to its parent, its font size in points with bold
// and underline, and its text and face colours. A points value of -1 skips all font checks, as for
// the pictures, the line and the exit window's close button. Rows with width -1 (the exit window's
// Label1 and lblGoToHome) check only the top-left corner and then require the size hint as the
// size. Colours are compared exactly, channel by channel.
void TestLayouts::controls_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // a width of -1: sized to its text from that corner
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("text"); // invalid: not checked
    QTest::addColumn<QColor>("back"); // invalid: not checked

    const QColor none;
    const QColor lavender(0xC0, 0xC0, 0xFF), periwinkle(0x80, 0x80, 0xFF), yellow(0xFF, 0xFF, 0x00);
    const QColor darkRed(0x40, 0x00, 0x00), black(0x00, 0x00, 0x00), blue(0x00, 0x00, 0xFF),
        grey(0xC0, 0xC0, 0xC0);
    const Window main = Window::Entry, about = Window::About;

    QTest::newRow("Frame2") << main << "Frame2" << QRect(1, 0, 468, 41) << 8.25 << false << false << none
                            << periwinkle;
    QTest::newRow("Frame4") << main << "Frame4" << QRect(1, 40, 468, 185) << 8.25 << false << false << none
                            << lavender;
    QTest::newRow("Frame5") << main << "Frame5" << QRect(0, 272, 468, 65) << 8.25 << false << false << none
                            << periwinkle;
    QTest::newRow("cmdProceed") << main << "cmdProceed" << QRect(1, 228, 468, 41) << 9.0 << true << false
                                << none << grey;
    QTest::newRow("Label61") << main << "Label61" << QRect(16, 9, 440, 39) << 8.25 << true << true << yellow
                             << none;
    QTest::newRow("cmdOpen") << main << "cmdOpen" << QRect(8, 88, 113, 89) << 8.25 << true << false << none
                             << grey;
    QTest::newRow("Frame1") << main << "Frame1" << QRect(128, 80, 329, 97) << 8.25 << true << false << darkRed
                            << lavender;
    QTest::newRow("Label3 (entry)") << main << "Label3" << QRect(16, 13, 433, 57) << 8.25 << false << false
                                    << darkRed << none;
    QTest::newRow("cboYear") << main << "cboYear" << QRect(256, 64, 68, 21) << 8.25 << false << false
                             << yellow << periwinkle;
    QTest::newRow("cboDate") << main << "cboDate" << QRect(96, 64, 60, 21) << 8.25 << false << false << yellow
                             << periwinkle;
    QTest::newRow("cboMonth") << main << "cboMonth" << QRect(160, 64, 92, 21) << 8.25 << false << false
                              << yellow << periwinkle;
    QTest::newRow("txtName") << main << "txtName" << QRect(96, 20, 225, 25) << 8.25 << false << false
                             << yellow << periwinkle;
    QTest::newRow("lblCobrand (entry)")
        << main << "lblCobrand" << QRect(8, 13, 447, 41) << 8.25 << true << true << blue << none;
    QTest::newRow("lblFullBrand (entry)")
        << main << "lblFullBrand" << QRect(8, 13, 447, 41) << 8.25 << true << true << blue << none;

    QTest::newRow("picIcon") << about << "picIcon" << QRect(8, 8, 34, 34) << -1.0 << false << false << none
                             << none;
    QTest::newRow("cmdOK") << about << "cmdOK" << QRect(320, 264, 84, 23) << 8.25 << true << false << none
                           << grey;
    QTest::newRow("Label3 (about)") << about << "Label3" << QRect(8, 192, 411, 37) << 7.5 << true << false
                                    << darkRed << none;
    // The line starts at x -4, reaching past its parent's left edge, as the layout places it.
    QTest::newRow("Line2") << about << "Line2" << QRect(-4, 256, 436, 1) << -1.0 << false << false << black
                           << none;
    QTest::newRow("Label1 (about)") << about << "Label1" << QRect(8, 48, 405, 121) << 8.25 << false << false
                                    << darkRed << none;

    const Window exit = Window::Exit;
    const QColor white(0xFF, 0xFF, 0xFF), navy(0x00, 0x00, 0x80), darkBlue(0x00, 0x00, 0xC0);
    QTest::newRow("exit: Picture1") << exit << "Picture1" << QRect(24, 8, 36, 36) << -1.0 << false << false
                                    << none << none;
    QTest::newRow("exit: Label1") << exit << "Label1" << QRect(72, 16, -1, 0) << 18.0 << false << false
                                  << none << none;
    QTest::newRow("exit: Label2") << exit << "Label2" << QRect(8, 56, 465, 73) << 9.75 << true << false
                                  << none << none;
    QTest::newRow("exit: Check1") << exit << "Check1" << QRect(2, 136, 479, 37) << 14.25 << false << false
                                  << darkBlue << none;
    QTest::newRow("exit: cmdClose") << exit << "cmdClose" << QRect(400, 184, 83, 25) << -1.0 << false << false
                                    << none << none;
    QTest::newRow("exit: Frame2") << exit << "Frame2" << QRect(8, 216, 471, 97) << 9.75 << true << false
                                  << white << navy;
    QTest::newRow("exit: Frame6") << exit << "Frame6" << QRect(488, 8, 249, 305) << 9.75 << true << false
                                  << white << navy;
    QTest::newRow("exit: Label3") << exit << "Label3" << QRect(8, 24, 233, 257) << 9.0 << false << false
                                  << white << none;
    QTest::newRow("exit: lblGoToHome")
        << exit << "lblGoToHome" << QRect(5, 283, -1, 0) << 9.0 << true << true << yellow << none;
    QTest::newRow("exit: txtName") << exit << "txtName" << QRect(6, 24, 225, 19) << 8.25 << false << false
                                   << none << none;
    QTest::newRow("exit: txtEmail") << exit << "txtEmail" << QRect(240, 24, 225, 19) << 8.25 << false << false
                                    << none << none;
    QTest::newRow("exit: txtMessage")
        << exit << "txtMessage" << QRect(320, 240, 121, 33) << 8.25 << false << false << none << none;
    QTest::newRow("exit: txtFriendName")
        << exit << "txtFriendName" << QRect(6, 48, 225, 19) << 8.25 << false << false << none << none;
    QTest::newRow("exit: txtFriendEmail")
        << exit << "txtFriendEmail" << QRect(240, 48, 225, 19) << 8.25 << false << false << none << none;
    QTest::newRow("exit: cmdSubmit") << exit << "cmdSubmit" << QRect(128, 72, 225, 19) << 8.25 << true
                                     << false << none << none;
}

void TestLayouts::controls() {
    QFETCH(Window, window);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, text);
    QFETCH(QColor, back);

    QWidget *w = control(openWindow(*app, window), name);
    QVERIFY(w);
    // A label sized to its text is checked by position and size hint, because its width depends on
    // the installed font.
    if (rect.width() < 0) {
        QCOMPARE(w->pos(), rect.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
    } else {
        QCOMPARE(w->geometry(), rect);
    }
    if (points > 0) {
        // The family is read through QFontInfo, which reports the font actually drawn with. Size,
        // bold and underline are read from the requested font.
        QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
        QCOMPARE(w->font().underline(), underline);
    }
    // WindowText is taken as a control's text colour and Button as its face colour.
    if (text.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), text);
    if (back.isValid())
        QCOMPARE(w->palette().color(QPalette::Button), back);
}

// Lists each container's direct children that have layout names, in stacking order. For the input
// frame this is the order the boxes and labels were stacked, not their tab order.
void TestLayouts::stacking_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("backToFront");

    QTest::newRow("entry window") << Window::Entry << "centralwidget"
                                  << QStringList{"Frame2", "Frame4", "Frame5", "cmdProceed"};
    QTest::newRow("banner panel") << Window::Entry << "Frame2" << QStringList{"Label61"};
    QTest::newRow("middle panel") << Window::Entry << "Frame4" << QStringList{"cmdOpen", "Frame1", "Label3"};
    QTest::newRow("input frame") << Window::Entry << "Frame1"
                                 << QStringList{"cboYear", "cboDate", "txtName", "cboMonth", "Label6",
                                                "Label5",  "Label1",  "Label2",  "Label7"};
    QTest::newRow("offer panel") << Window::Entry << "Frame5" << QStringList{"lblCobrand", "lblFullBrand"};
    QTest::newRow("about box") << Window::About << "frmAbout"
                               << QStringList{"picIcon",    "cmdOK", "lblHomePage", "Label3",
                                              "lblCoBrand", "Line2", "Label2",      "Label1"};
}

void TestLayouts::stacking() {
    QFETCH(Window, window);
    QFETCH(QString, container);
    QFETCH(QStringList, backToFront);

    QWidget *top = openWindow(*app, window);
    QWidget *box = control(top, container);
    QVERIFY(box);
    QCOMPARE(stackOf(box), backToFront);
}

void TestLayouts::tabOrderAndFirstFocus_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("entry window") << Window::Entry << QStringList{"txtName", "cboDate",    "cboMonth",
                                                                  "cboYear", "cmdProceed", "cmdOpen"};
    QTest::newRow("about box") << Window::About << QStringList{"cmdOK", "picIcon"};
}

// After activation the focus must be on the first name in order. The loop then records the focus
// and presses Tab order.size() + 1 times, so the focus must come back round to the first control.
// For the about box the visits are cmdOK, picIcon, cmdOK. If the focus is lost the loop stops
// early, and the comparison fails.
void TestLayouts::tabOrderAndFirstFocus() {
    QFETCH(Window, window);
    QFETCH(QStringList, order);

    QWidget *top = openWindow(*app, window);
    top->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(top));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(layoutName(QApplication::focusWidget()), order.constFirst());

    QStringList visited;
    for (int i = 0; i <= order.size() && QApplication::focusWidget(); ++i) {
        visited << layoutName(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order + QStringList{order.constFirst()});
}

// The client size is the central widget's for a main window and the whole widget's otherwise. The
// type tells a plain window from a dialog.
void TestLayouts::fixedCentredWindows_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("type");

    QTest::newRow("entry window, fixed single") << Window::Entry << QSize(471, 338) << int(Qt::Window);
    QTest::newRow("about box, fixed dialog") << Window::About << QSize(416, 290) << int(Qt::Dialog);
    QTest::newRow("exit window, fixed single") << Window::Exit << QSize(741, 315) << int(Qt::Window);
}

void TestLayouts::fixedCentredWindows() {
    QFETCH(Window, window);
    QFETCH(QSize, client);
    QFETCH(int, type);

    QWidget *top = openWindow(*app, window);
    QVERIFY(QTest::qWaitForWindowExposed(top));
    auto *mainWindow = qobject_cast<QMainWindow *>(top);
    QCOMPARE(mainWindow ? mainWindow->centralWidget()->size() : top->size(), client);
    QCOMPARE(top->windowTitle(), QStringLiteral("Orva Devore Zudadoror v1.45"));

    const Qt::WindowFlags flags = top->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(int(top->windowType()), type);
    // Equal minimum and maximum sizes make the window impossible to resize, and its current size
    // must be that one size.
    QCOMPARE(top->minimumSize(), top->maximumSize());
    QCOMPARE(top->size(), top->minimumSize());

    QVERIFY(centredOnScreen(top));
}

void TestLayouts::textsAreNotClipped_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");

    QTest::newRow("banner") << Window::Entry << "Label61";
    QTest::newRow("description") << Window::Entry << "Label3";
    QTest::newRow("co-brand offer") << Window::Entry << "lblCobrand";
    QTest::newRow("full-brand offer") << Window::Entry << "lblFullBrand";
    QTest::newRow("open button") << Window::Entry << "cmdOpen";
    QTest::newRow("about paragraph") << Window::About << "Label1";
    QTest::newRow("about offer") << Window::About << "Label3";
    QTest::newRow("exit: support text") << Window::Exit << "Label2";
    QTest::newRow("exit: visit button") << Window::Exit << "Check1";
    QTest::newRow("exit: catalogue paragraph") << Window::Exit << "Label3";
    QTest::newRow("exit: catalogue link") << Window::Exit << "lblGoToHome";
}

void TestLayouts::textsAreNotClipped() {
    QFETCH(Window, window);
    QFETCH(QString, name);

    QWidget *w = control(openWindow(*app, window), name);
    QVERIFY(w);
    QRect area = w->contentsRect();
    QString text;
    // For a label the whole contents rectangle holds the text. The other rows name push buttons,
    // for which the style's contents rectangle of a button in that button's state is used, leaving
    // out the bevel.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        text = label->text();
    } else {
        auto *button = qobject_cast<QPushButton *>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        text = button->text();
    }
    // The word-wrapped bounding rectangle within the area is the space the text needs. It must fit
    // in the part the containers leave visible, so a text cut off by a parent's edge fails even
    // when its own rectangle is big enough.
    const QRect needed = w->fontMetrics().boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft, text);
    const QRect visible = visibleRect(w) & area;
    QVERIFY2(needed.height() <= visible.height() && needed.width() <= visible.width(),
             qPrintable(QStringLiteral("needs %1x%2, shows %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(visible.width())
                            .arg(visible.height())));
}

void TestLayouts::labelsSizedToText_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("Year") << Window::Entry << "Label6" << QPoint(272, 48);
    QTest::newRow("Date Of Birth") << Window::Entry << "Label2" << QPoint(8, 68);
    QTest::newRow("Month") << Window::Entry << "Label7" << QPoint(184, 48);
    QTest::newRow("title") << Window::About << "Label2" << QPoint(64, 16);
    QTest::newRow("home page link") << Window::About << "lblHomePage" << QPoint(104, 168);
    QTest::newRow("offer link") << Window::About << "lblCoBrand" << QPoint(240, 232);
}

// The caption label must be exactly the size of its text on one line (flags 0), sit at the row's
// corner and end inside its parent. After its caption is lengthened it must grow wider and keep
// its position, so it resizes from its top-left corner.
void TestLayouts::labelsSizedToText() {
    QFETCH(Window, window);
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);

    auto *label = qobject_cast<orva::CaptionLabel *>(control(openWindow(*app, window), name));
    QVERIFY(label);
    const QSize textSize = label->fontMetrics().size(0, label->text());
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->size(), textSize);
    QVERIFY(label->geometry().right() < label->parentWidget()->width());

    label->setCaption(label->caption() + QStringLiteral(" and more"));
    QCOMPARE(label->size(), label->fontMetrics().size(0, label->text()));
    QVERIFY(label->width() > textSize.width());
    QCOMPARE(label->pos(), topLeft);
}

// caption() keeps the ampersands as written, while text() shows them as displayed. A doubled one
// shows as one, and a single one before a letter marks an access key and is hidden. In a&&&b the
// doubled pair shows one ampersand and the third, before b, is hidden, giving a&b. A single one at
// the end is dropped.
void TestLayouts::captionAmpersands_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("doubled shows one") << "name &&  link"
                                       << "name &  link";
    QTest::newRow("access key marker hidden") << "&OK"
                                              << "OK";
    QTest::newRow("doubled before a letter") << "&&Help"
                                             << "&Help";
    QTest::newRow("three in a row") << "a&&&b"
                                    << "a&b";
    QTest::newRow("trailing marker") << "end&"
                                     << "end";
    QTest::newRow("none") << "plain"
                          << "plain";
}

void TestLayouts::captionAmpersands() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);

    orva::CaptionLabel label;
    label.setCaption(caption);
    QCOMPARE(label.caption(), caption);
    QCOMPARE(label.text(), shown);
}

void TestLayouts::offerLabels() {
    Ui::EntryWindow *ui = static_cast<orva::EntryWindow *>(openWindow(*app, Window::Entry))->controls();
    QCOMPARE(
        ui->cobrandLink->caption(),
        QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                       "Put your site's name &&  link here. See \"Help\" for details.    Click Here for "
                       "more info on co-branding."));
    // The shown text has a single ampersand where the caption has a doubled one.
    QVERIFY(ui->cobrandLink->text().contains(QStringLiteral("name &  link here")));
    QVERIFY(!ui->cobrandLink->text().contains(QStringLiteral("&&")));

    // Stacked on one spot, only the front offer may be seen.
    const QColor face = ui->fullBrandLink->palette().color(QPalette::Button);
    // The offers' face must differ from the strip's periwinkle, or the pixel checks below could
    // not tell an offer from the strip behind it.
    QVERIFY(face != QColor::fromRgb(QRgb(0x8080FF)));
    // Each offer in turn is raised to the front. The pixel just inside its top-left corner must
    // then show the face colour, so an offer that was hidden, transparent or covered would fail.
    for (QLabel *offer : {ui->cobrandLink, ui->fullBrandLink}) {
        offer->raise();
        const QPoint corner = offer->geometry().topLeft() + QPoint(1, 1);
        QCOMPARE(onScreen(ui->brandStrip, corner), face);
    }
    // The strip's corner pixel is its black edge, and a pixel three in from the corner is the
    // strip's own periwinkle.
    QCOMPARE(onScreen(ui->brandStrip, QPoint(0, 0)), QColor(Qt::black)); // flat edge
    QCOMPARE(onScreen(ui->brandStrip, QPoint(3, 3)), QColor::fromRgb(QRgb(0x8080FF)));
}

void TestLayouts::entryMenuBar() {
    Ui::EntryWindow *ui = app->entry()->controls();
    // Texts keep their ampersands, so access keys are compared too. Separators are written as a
    // dash.
    auto texts = [](const QList<QAction *> &actions) {
        QStringList out;
        for (const QAction *a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    QCOMPARE(texts(ui->menubar->actions()), (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    QCOMPARE(texts(ui->fileMenu->actions()),
             (QStringList{"&Get My Devore Zudadoror Report", "Open Previously Saved Devore Zudadoror Report",
                          "E&xit"}));
    QCOMPARE(texts(ui->helpMenu->actions()),
             (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                          "&About Software"}));
    // Make Money Online must be shown but disabled, and Donate must be a plain action without a
    // menu.
    QVERIFY(ui->makeMoneyAction->isVisible());
    QVERIFY(!ui->makeMoneyAction->isEnabled());
    QVERIFY(!ui->donateAction->menu());
    // No action in the entry window may have a keyboard shortcut.
    for (const QAction *action : app->session.entryWindow()->findChildren<QAction *>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
}

void TestLayouts::aboutBoxKeysPressOk_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");

    // Return, keypad Enter and Escape are each tried with the focus on the OK button and on the
    // program icon.
    for (const char *focus : {"okButton", "programIcon"}) {
        QTest::addRow("Return on %s", focus) << focus << int(Qt::Key_Return);
        QTest::addRow("Enter on %s", focus) << focus << int(Qt::Key_Enter);
        QTest::addRow("Esc on %s", focus) << focus << int(Qt::Key_Escape);
    }
}

void TestLayouts::aboutBoxKeysPressOk() {
    QFETCH(QString, focus);
    QFETCH(int, key);

    // QVERIFY inside the lambda returns only from the lambda. The -1 and true starting values make
    // a check that failed early show up as a wrong count or a box still shown.
    int presses = -1;
    bool stillShown = true;
    app->dialogs.keepModalOpen = true;
    // The run calls this while the about box is modal, with keepModalOpen set so that the box is
    // shown at all. The box must be active with OK focused. The key is then clicked on the chosen
    // widget, and the number of OK clicks and whether the box still shows are kept for the checks
    // after showAbout returns.
    app->dialogs.whileModal = [&](QDialog *box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        QCOMPARE(box->focusWidget(), box->findChild<QWidget *>(QStringLiteral("okButton")));
        auto *ok = box->findChild<QPushButton *>(QStringLiteral("okButton"));
        QSignalSpy pressed(ok, &QPushButton::clicked);
        QWidget *target = box->findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        presses = int(pressed.count());
        stillShown = box->isVisible();
    };
    app->session.showAbout();
    // The box must have been the one modal window, closed by exactly one OK click.
    QCOMPARE(app->dialogs.modalWindows.size(), 1);
    QCOMPARE(presses, 1);
    QVERIFY(!stillShown);
    testing::settle();
    // After events settle the session must no longer hold the about box.
    QVERIFY(!app->session.aboutDialog()); // unloaded, not just hidden
}

// Restores the report frame to normal size. It checks that the 627x463 client area sits just under
// the visible menu bar, that the frame is centred, that the MDI area's background is 0xC0C0FF, and
// that a window icon is set, which is waited for.
void TestLayouts::frameRestoredClientArea() {
    app->showAnnLeeReport();
    orva::ReportFrame *frame = app->session.reportFrame();
    QVERIFY(frame);
    frame->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY(frame->menuBar()->isVisible());
    QCOMPARE(frame->centralWidget()->size(), QSize(627, 463));
    QCOMPARE(frame->centralWidget()->y(), frame->menuBar()->height());
    QVERIFY(centredOnScreen(frame));
    QCOMPARE(frame->area()->background().color(), QColor::fromRgb(QRgb(0xC0C0FF)));
    QTRY_VERIFY(!frame->windowIcon().isNull());
}

// The program's style sheet names the family each layout font is drawn
// with, also for controls that read it while they are being made (a line edit
// does): where Verdana is missing they ask for DejaVu Sans by name, in the
// sizes and weights the sheet gives.
void TestLayouts::controlsAskForTheInstalledFamily() {
    QWidget *entry = openWindow(*app, Window::Entry);
    const QWidget *line = control(entry, QStringLiteral("txtName"));
    // installedFamily gives the family that the sheet names for a requested one. The line edit,
    // which reads its font while it is being made, must carry it at 8.25 points.
    QCOMPARE(line->font().family(), orva::installedFamily(QStringLiteral("Verdana")));
    QCOMPARE(line->font().pointSizeF(), 8.25);
    const QWidget *box = control(entry, QStringLiteral("Frame1"));
    QCOMPARE(box->font().family(), orva::installedFamily(QStringLiteral("Verdana")));
    QVERIFY(box->font().bold());

    // The exit window's title asks for the family installed for MS Sans Serif, at 18 points.
    const QWidget *title = control(openWindow(*app, Window::Exit), QStringLiteral("Label1"));
    QCOMPARE(title->font().family(), orva::installedFamily(QStringLiteral("MS Sans Serif")));
    QCOMPARE(title->font().pointSizeF(), 18.0);
}

ORVA_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
