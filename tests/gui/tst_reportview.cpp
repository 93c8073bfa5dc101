/*
 * Drives the report view through the running program that testing::ProgramTest provides as app,
 * reached the way a user reaches it. It checks the view's twip-based layout, fonts and colours,
 * how labels size to their text, the flower pictures, stacking and tab order, the frame's menus,
 * key handling, and scrolling once the frame is restored. Most cases start from showReport's
 * polished ANN LEE report. Some then feed a made-up SignReading through showReport({{}, reading}).
 * Outcome takes a snapshot of the session after a command, so a button and its menu entry can be
 * compared across a restart.
 */
#include "engine/BirthData.h"
#include "engine/SignReading.h"
#include "platform/Appearance.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ReportView.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"
#include "windows/common/FlowerPictures.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QScrollBar>

namespace {

// Converts twips at 15 per pixel, rounding each value: 9000 twips becomes 600 px, and 40 becomes 3
// (2.67 rounded).
QRect twipsToPixels(int left, int top, int width, int height) {
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

// A control's rectangle measured from the inside corner of its container, as
// the layout gives it.
QRect insideRect(const QWidget *control) {
    // Subtracting the contents corner removes the container's frame or margin, so a control placed
    // at the inner corner reads as (0, 0).
    return control->geometry().translated(-control->parentWidget()->contentsRect().topLeft());
}

// What a report-view command leaves behind, to compare a button with its menu entry.
struct Outcome {
    bool viewLoaded = false;
    bool frameLoaded = false;
    bool entryVisible = false;
    bool exitWindowVisible = false;
    QStringList modalWindows;
    int programEnds = 0;

    // The defaulted equality compares every field, including the modal-window list in its order.
    bool operator==(const Outcome &) const = default;
};

QDebug operator<<(QDebug debug, const Outcome &o) {
    QDebugStateSaver saver(debug);
    debug.nospace() << "view " << o.viewLoaded << " frame " << o.frameLoaded << " entry " << o.entryVisible
                    << " exit window " << o.exitWindowVisible << " modals " << o.modalWindows << " ends "
                    << o.programEnds;
    return debug;
}

// QTest uses this overload to print an Outcome when a QCOMPARE fails. The text is copied with
// qstrdup because QTest frees the returned string with delete[].
char *toString(const Outcome &o) {
    QString text;
    QDebug(&text) << o;
    return qstrdup(text.toUtf8().constData());
}

} // namespace

using testing::settle;

class TestReportView : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void look_data();
    void look();
    void sizedToText_data();
    void sizedToText();
    void valueLabelsTakeTheirTextWidth_data();
    void valueLabelsTakeTheirTextWidth();
    void paragraphsWrapAndNeverGrow();
    void everyReadingShowsWhole_data();
    void everyReadingShowsWhole();
    void flowerPictureSize_data();
    void flowerPictureSize();
    void eachSignShowsItsOwnPicture_data();
    void eachSignShowsItsOwnPicture();
    void stackingAndTabOrder();
    void menuBarIsTheFrames();
    void menuEntryMatchesButton_data();
    void menuEntryMatchesButton();
    void backShowsEntriesAgain();
    void keys_data();
    void keys();
    void restoredFrameScrolls();

private:
    orva::ReportView *showReport();
    Outcome outcome() const;
};

// A report for ANN LEE, born 5 January 1980, shown the way the user gets it.
orva::ReportView *TestReportView::showReport() {
    // showAnnLeeReport may return null. Polishing first applies the style, so the fonts and
    // palettes read later are settled.
    orva::ReportView *view = app->showAnnLeeReport();
    if (view)
        view->ensurePolished();
    return view;
}

Outcome TestReportView::outcome() const {
    Outcome o;
    o.viewLoaded = app->session.reportView() != nullptr;
    o.frameLoaded = app->session.reportFrame() != nullptr;
    o.entryVisible = app->session.entryWindow() && app->session.entryWindow()->isVisible();
    o.exitWindowVisible = app->session.exitWindow() && app->session.exitWindow()->isVisible();
    // A dialog that has already been destroyed is listed as (closed) and keeps its place, so the
    // lists from both runs still line up.
    for (const QPointer<QDialog> &dialog : std::as_const(app->dialogs.modalWindows))
        o.modalWindows.append(dialog ? QString::fromLatin1(dialog->metaObject()->className())
                                     : QStringLiteral("(closed)"));
    o.programEnds = app->endCount;
    return o;
}

void TestReportView::layout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect"); // in pixels, from the layout's twips

    const auto row = [](const char *control, const char *container, int l, int t, int w, int h) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(container)
                               << twipsToPixels(l, t, w, h);
    };
    // Rows are in twips. The command strip at (0, 9000, 11265, 1215) becomes (0, 600, 751, 81) px,
    // the full width of the 751-pixel central widget.
    row("commandStrip", "centralwidget", 0, 9000, 11265, 1215);
    row("discussionStrip", "centralwidget", 0, 40, 11265, 495);
    row("readingPanel", "centralwidget", 0, 480, 11265, 8415);
    row("printButton", "commandStrip", 7560, 120, 1140, 465);
    row("backButton", "commandStrip", 8760, 120, 1140, 465);
    row("exitButton", "commandStrip", 9960, 120, 1140, 465);
    row("cobrandLink", "commandStrip", 120, 120, 6945, 615);
    row("websiteLink", "commandStrip", 4680, 720, 6405, 435);
    row("fullBrandLink", "commandStrip", 120, 120, 6945, 615);
    row("discussionBanner", "discussionStrip", 0, 0, 11040, 585);
    row("traitsPanel", "readingPanel", 80, 120, 11055, 4815);
    row("flowerPanel", "readingPanel", 80, 4920, 11055, 3375);
    row("sunSignStrip", "traitsPanel", 120, 240, 10815, 495);
    row("negativeText", "traitsPanel", 120, 3360, 10815, 1335);
    row("positiveText", "traitsPanel", 120, 1080, 10815, 1935);
    row("luckyFlowerStrip", "flowerPanel", 120, 240, 10815, 495);
    row("luckyPlantsStrip", "flowerPanel", 120, 840, 10815, 495);
    row("descriptionText", "flowerPanel", 120, 1440, 8535, 1815);
}

void TestReportView::layout() {
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, rect);

    orva::ReportView *view = showReport();
    QVERIFY(view);
    // The central widget's size is pinned first, since every rectangle below is measured inside
    // it.
    QCOMPARE(view->controls()->centralwidget->size(), QSize(751, 682));
    const QWidget *widget = view->findChild<QWidget *>(control);
    QVERIFY(widget);
    // The control must sit directly in the named container, because its rectangle is measured from
    // that container's inside corner.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(insideRect(widget), rect);
}

void TestReportView::look_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("points"); // 0: no text of its own
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("text"); // invalid: not checked
    QTest::addColumn<QColor>("back");

    // A default QColor is invalid, which look() reads as "not checked". The button face is taken
    // from the application palette when the rows are built.
    const QColor none;
    const QColor yellow(0xFF, 0xFF, 0x00), darkRed(0x40, 0x00, 0x00), periwinkle(0x80, 0x80, 0xFF);
    const QColor lavender(0xC0, 0xC0, 0xFF), grey(0xC0, 0xC0, 0xC0), blue(0x00, 0x00, 0xFF);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QTest::newRow("window") << "centralwidget" << 8.25 << false << false << none << lavender;
    QTest::newRow("banner") << "discussionStrip" << 0.0 << false << false << none << periwinkle;
    QTest::newRow("bottom bar") << "commandStrip" << 0.0 << false << false << none << periwinkle;
    QTest::newRow("strip") << "luckyFlowerStrip" << 0.0 << false << false << none << periwinkle;
    QTest::newRow("panel") << "readingPanel" << 0.0 << false << false << none << lavender;
    QTest::newRow("button") << "exitButton" << 8.25 << true << false << none << grey;
    QTest::newRow("discussion board") << "discussionBanner" << 8.25 << true << true << yellow << none;
    QTest::newRow("learn more") << "websiteLink" << 8.25 << true << true << yellow << none;
    QTest::newRow("full brand") << "fullBrandLink" << 8.25 << true << true << blue << buttonFace;
    QTest::newRow("co-brand") << "cobrandLink" << 8.25 << true << true << blue << buttonFace;
    QTest::newRow("heading") << "positiveCaption" << 8.25 << true << true << none << none;
    QTest::newRow("sun sign") << "sunSignText" << 9.75 << true << false << yellow << none;
    QTest::newRow("lucky plants") << "luckyPlantsText" << 8.25 << true << false << darkRed << none;
    QTest::newRow("paragraph") << "negativeText" << 8.25 << false << false << darkRed << periwinkle;
    QTest::newRow("flower text") << "descriptionText" << 8.25 << false << false << darkRed << periwinkle;
}

void TestReportView::look() {
    QFETCH(QString, control);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, text);
    QFETCH(QColor, back);

    orva::ReportView *view = showReport();
    QWidget *widget = view->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Polishes this child as well, so its styled font and palette are in place before they are
    // read.
    widget->ensurePolished();
    if (points > 0) {
        QCOMPARE(widget->font().family(), orva::installedFamily(QStringLiteral("Verdana")));
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), underline);
    }
    // Colours are read through each widget's own foreground and background roles, the roles it
    // paints with.
    if (text.isValid())
        QCOMPARE(widget->palette().color(widget->foregroundRole()), text);
    if (back.isValid())
        QCOMPARE(widget->palette().color(widget->backgroundRole()), back);
}

// Each caption must be as wide as its text, plus up to 2 px. It must either start at leftTwips or
// be centred on centreTwips. 5632 twips is 375.47 px.
void TestReportView::sizedToText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("leftTwips");   // -1: centred instead
    QTest::addColumn<int>("centreTwips"); // -1: left-aligned instead
    QTest::addColumn<int>("topTwips");

    QTest::newRow("Positive Traits") << "positiveCaption"
                                     << "Positive Traits" << 120 << -1 << 840;
    QTest::newRow("Negative Traits") << "negativeCaption"
                                     << "Negative Traits" << 120 << -1 << 3120;
    QTest::newRow("Sun Sign") << "sunSignCaption"
                              << "Sun Sign" << -1 << 5632 << 0;
    QTest::newRow("Lucky Flower") << "luckyFlowerCaption"
                                  << "Lucky Flower" << -1 << 5632 << 0;
    QTest::newRow("Lucky Plants, 23 twips right") << "luckyPlantsCaption"
                                                  << "Lucky Plants" << -1 << 5655 << 0;
}

void TestReportView::sizedToText() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, leftTwips);
    QFETCH(int, centreTwips);
    QFETCH(int, topTwips);

    orva::ReportView *view = showReport();
    const auto *label = view->findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    const QRect rect = insideRect(label);
    QCOMPARE(rect.top(), qRound(topTwips / 15.0));
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(text);
    QVERIFY2(rect.width() >= textWidth && rect.width() <= textWidth + 2,
             qPrintable(QString::number(rect.width())));
    // Centring is allowed half a pixel of error. A 60 px label at left 345 has its middle at 375,
    // which is 0.47 from 375.47, so it passes. Lucky Plants is centred 23 twips further right, on
    // 377 px.
    if (leftTwips >= 0)
        QCOMPARE(rect.left(), qRound(leftTwips / 15.0));
    else
        QVERIFY2(qAbs(rect.left() + rect.width() / 2.0 - centreTwips / 15.0) <= 0.5,
                 qPrintable(QStringLiteral("%1 + %2").arg(rect.left()).arg(rect.width())));
}

// Short values and very long values alike must stay centred on the same 5632-twip line.
void TestReportView::valueLabelsTakeTheirTextWidth_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("flower");
    QTest::addColumn<QString>("plants");

    QTest::newRow("short") << "Leo"
                           << "Rose"
                           << "Fig";
    QTest::newRow("long")
        << "Sagittarius"
        << "Lily of the Valley, Red Roses, Azalea, Sweet Pea, Tiger Lilies"
        << "Blackberry, Thistle, Moss, Sage, Rush, Lime, Birch, Mulberry, Oak, Ash, Chestnut";
}

void TestReportView::valueLabelsTakeTheirTextWidth() {
    QFETCH(QString, sign);
    QFETCH(QString, flower);
    QFETCH(QString, plants);

    orva::ReportView *view = showReport();
    Ui::ReportView *ui = view->controls();
    orva::SignReading reading;
    reading.sunSign = sign;
    reading.luckyFlower = flower;
    reading.luckyPlants = plants;
    reading.pictureIndex = 1;
    view->showReport({{}, reading});

    const QList<QPair<QLabel *, int>> values{
        {ui->sunSignText, 195}, {ui->luckyFlowerText, 240}, {ui->luckyPlantsText, 240}};
    for (const auto &[label, topTwips] : values) {
        const QRect rect = insideRect(label);
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(rect.width() >= textWidth && rect.width() <= textWidth + 2, qPrintable(label->objectName()));
        QVERIFY2(qAbs(rect.left() + rect.width() / 2.0 - 5632 / 15.0) <= 0.5,
                 qPrintable(label->objectName()));
        QCOMPARE(rect.top(), qRound(topTwips / 15.0));
    }
}

void TestReportView::paragraphsWrapAndNeverGrow() {
    orva::ReportView *view = showReport();
    Ui::ReportView *ui = view->controls();
    const QList<QLabel *> paragraphs{ui->positiveText, ui->negativeText, ui->descriptionText};
    // Geometry is recorded before the much longer texts arrive. The paragraphs must wrap inside
    // their boxes rather than resize them.
    QList<QRect> before;
    for (QLabel *label : paragraphs)
        before.append(label->geometry());

    orva::SignReading reading;
    reading.positiveTraits = QStringLiteral("Brave. ").repeated(200);
    reading.negativeTraits = QStringLiteral("Rash. ").repeated(200);
    reading.flowerPlantDesc = QStringLiteral("Red.\r\nBold.");
    reading.pictureIndex = 1;
    view->showReport({{}, reading});
    for (int i = 0; i < paragraphs.size(); ++i) {
        QCOMPARE(paragraphs[i]->geometry(), before[i]);
        QVERIFY(paragraphs[i]->wordWrap());
        QCOMPARE(paragraphs[i]->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    }
}

void TestReportView::everyReadingShowsWhole_data() {
    QTest::addColumn<int>("sign");
    // One row per sign, named by that sign's sunSign text.
    for (int sign = 0; sign < orva::SignCount; ++sign)
        QTest::newRow(qPrintable(orva::readingFor(orva::Sign(sign)).sunSign)) << sign;
}

void TestReportView::everyReadingShowsWhole() {
    QFETCH(int, sign);

    orva::ReportView *view = showReport();
    Ui::ReportView *ui = view->controls();
    const orva::SignReading &reading = orva::readingFor(orva::Sign(sign));
    view->showReport({{}, reading});

    for (QLabel *paragraph : {ui->positiveText, ui->negativeText, ui->descriptionText}) {
        // heightForWidth gives the height the wrapped text needs at the current width. Needing
        // more than the contents height would clip the text.
        const int needed = paragraph->heightForWidth(paragraph->contentsRect().width());
        QVERIFY2(needed <= paragraph->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 needs %2 px").arg(paragraph->objectName()).arg(needed)));
    }
    for (QLabel *value : {ui->sunSignText, ui->luckyFlowerText, ui->luckyPlantsText})
        QVERIFY2(value->parentWidget()->contentsRect().contains(value->geometry()),
                 qPrintable(value->objectName()));
    // The picture must stay inside its panel and must not overlap the description text.
    QVERIFY(ui->flowerPanel->contentsRect().contains(ui->flowerPicture->geometry()));
    QVERIFY(!ui->flowerPicture->geometry().intersects(ui->descriptionText->geometry()));
}

void TestReportView::flowerPictureSize_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QSize>("size"); // the box, edge included

    // The box is the picture plus a one-pixel edge on each side, so 138 x 102 becomes 140 x 104.
    // Row 2's 138 x 104 box is 2070 x 1560 twips.
    QTest::newRow("1: 138 x 102, as laid out") << 1 << QSize(140, 104);
    QTest::newRow("2: 136 x 102 gives 2070 x 1560 twips") << 2 << QSize(138, 104);
    QTest::newRow("8: 137 x 104") << 8 << QSize(139, 106);
}

void TestReportView::flowerPictureSize() {
    QFETCH(int, picture);
    QFETCH(QSize, size);

    orva::ReportView *view = showReport();
    QLabel *box = view->controls()->flowerPicture;
    orva::SignReading reading;
    reading.pictureIndex = picture;
    view->showReport({{}, reading});
    QCOMPARE(box->frameWidth(), 1);
    QCOMPARE(box->contentsRect().size(), orva::flowerPicture(picture).size());
    // The box's corner stays at 8835 by 1560 twips, which is (589, 104) px, whatever the picture's
    // size.
    QCOMPARE(insideRect(box), QRect(QPoint(qRound(8835 / 15.0), qRound(1560 / 15.0)), size));
}

void TestReportView::eachSignShowsItsOwnPicture_data() {
    QTest::addColumn<int>("month"); // born on the 5th
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("picture");

    QTest::newRow("Capricorn: carnation") << 1 << "Capricorn" << 1;
    QTest::newRow("Aquarius: orchid") << 2 << "Aquarius" << 7;
    QTest::newRow("Pisces: jonquil") << 3 << "Pisces" << 3;
    QTest::newRow("Aries: sweet pea") << 4 << "Aries" << 12;
    QTest::newRow("Taurus: poppy") << 5 << "Taurus" << 9;
    QTest::newRow("Gemini: lily of the valley") << 6 << "Gemini" << 5;
    QTest::newRow("Cancer: larkspur") << 7 << "Cancer" << 4;
    QTest::newRow("Leo: sunflower") << 8 << "Leo" << 11;
    QTest::newRow("Virgo: pansy") << 9 << "Virgo" << 8;
    QTest::newRow("Libra: red tulips") << 10 << "Libra" << 10;
    QTest::newRow("Scorpio: chrysanthemum") << 11 << "Scorpio" << 2;
    QTest::newRow("Sagittarius: narcissus") << 12 << "Sagittarius" << 6;
}

void TestReportView::eachSignShowsItsOwnPicture() {
    QFETCH(int, month);
    QFETCH(QString, sign);
    QFETCH(int, picture);

    // Born on the 5th of each month of 1980, entered through the entry window as a user would.
    app->choose(QStringLiteral("ANN"), 5, month, 1980);
    app->entry()->proceed();
    orva::ReportView *view = app->session.reportView();
    QVERIFY(view);
    QCOMPARE(view->controls()->sunSignText->text(), sign);

    // Pixel for pixel the picture of that index among the twelve, and no other.
    const QImage shown =
        view->controls()->flowerPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    for (int index = 1; index <= 12; ++index) {
        // Resource names are zero-padded to two digits, so index 1 is :/flowers/01.jpg. Both sides
        // are converted to RGB32, so they are compared in one pixel format.
        const QImage candidate =
            QImage(QStringLiteral(":/flowers/%1.jpg").arg(index, 2, 10, QLatin1Char('0')))
                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!candidate.isNull());
        // Only the expected index may match the shown picture; every other index must differ.
        QVERIFY2((candidate == shown) == (index == picture), qPrintable(QString::number(index)));
    }
}

void TestReportView::stackingAndTabOrder() {
    orva::ReportView *view = showReport();
    Ui::ReportView *ui = view->controls();

    // Child order is stacking order, and a later sibling paints over an earlier one. The reading
    // panel lies above the discussion strip, which lies above the command strip. The full-brand
    // link shares the co-brand link's rectangle and is drawn over it.
    const QObjectList bands = ui->centralwidget->children();
    QVERIFY(bands.indexOf(ui->commandStrip) < bands.indexOf(ui->discussionStrip));
    QVERIFY(bands.indexOf(ui->discussionStrip) < bands.indexOf(ui->readingPanel));
    const QObjectList bar = ui->commandStrip->children();
    QVERIFY(bar.indexOf(ui->cobrandLink) < bar.indexOf(ui->fullBrandLink));
    // The doubled ampersand of the co-brand caption shows as one.
    QVERIFY(ui->cobrandLink->text().contains(QStringLiteral("site's name &  link here")));

    QStringList order;
    QWidget *widget = ui->sunSignStrip;
    // Walks the focus chain once, back to its start, keeping only widgets that take Tab focus and
    // belong to this view.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && view->isAncestorOf(widget))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != ui->sunSignStrip);
    QCOMPARE(order,
             (QStringList{"sunSignStrip", "flowerPicture", "discussionStrip", "commandStrip", "exitButton",
                          "backButton", "printButton", "luckyPlantsStrip", "luckyFlowerStrip"}));
    // The first stop in that order also holds focus when the report opens.
    QCOMPARE(view->focusWidget(), ui->sunSignStrip);
}

void TestReportView::menuBarIsTheFrames() {
    showReport();
    QMenuBar *bar = app->session.reportFrame()->menuBar();
    QStringList top;
    QStringList entries;
    // Titles and the entries of every menu are collected in one flat list, with "-" for each
    // separator. The expected list holds only File's three entries and Help's six, so the other
    // two top-level actions add none.
    for (QAction *action : bar->actions()) {
        top.append(action->text());
        if (QMenu *menu = action->menu())
            for (QAction *entry : menu->actions()) {
                entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
                QVERIFY(entry->shortcut().isEmpty());
            }
    }
    QCOMPARE(top, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    QCOMPARE(entries, (QStringList{"Print", "&Back", "E&xit", "&Online Help", "&Visit Us Online", "-",
                                   "&Check for Software Update", "-", "&About Software"}));
    // The last top-level action, Make Money Online, must be disabled.
    QVERIFY(!bar->actions().last()->isEnabled());
}

void TestReportView::menuEntryMatchesButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");

    QTest::newRow("Print") << "printButton"
                           << "Print";
    QTest::newRow("Back") << "backButton"
                          << "&Back";
    QTest::newRow("Exit") << "exitButton"
                          << "E&xit";
}

void TestReportView::menuEntryMatchesButton() {
    QFETCH(QString, button);
    QFETCH(QString, entry);

    // The button's outcome is recorded first. restart then gives a fresh program, so the menu
    // entry starts from the same state.
    showReport()->findChild<QPushButton *>(button)->click();
    settle();
    const Outcome byButton = outcome();

    restart();
    showReport();
    QAction *menuEntry = nullptr;
    // The entry is searched for in the first menu, File, by its text including mnemonic
    // ampersands.
    QMenu *file = app->session.reportFrame()->menuBar()->actions().first()->menu();
    for (QAction *action : file->actions())
        if (action->text() == entry)
            menuEntry = action;
    QVERIFY(menuEntry);
    menuEntry->trigger();
    settle();
    QCOMPARE(outcome(), byButton);
    // Neither path may end the program, not even for Exit.
    QCOMPARE(byButton.programEnds, 0);
}

void TestReportView::backShowsEntriesAgain() {
    QPointer<orva::ReportView> first = showReport();
    const QString sign = first->controls()->sunSignText->text();
    first->controls()->backButton->click();
    settle();

    // The QPointer going null shows the first view was destroyed, not just hidden.
    QVERIFY(!first);
    QVERIFY(!app->session.reportFrame());
    QVERIFY(!app->session.exitWindow() || !app->session.exitWindow()->isVisible());
    Ui::EntryWindow *ui = app->session.entryWindow()->controls();
    QVERIFY(app->session.entryWindow()->isVisible());
    // The entry window still holds the earlier choice, so proceeding again must give the same sign
    // and no message.
    QCOMPARE(ui->nameEdit->text(), QStringLiteral("ANN LEE"));
    QCOMPARE(ui->dayList->currentText(), QStringLiteral("5"));
    QCOMPARE(ui->monthList->currentText(), QStringLiteral("January"));
    QCOMPARE(ui->yearList->currentText(), QStringLiteral("1980"));

    app->session.entryWindow()->proceed();
    orva::ReportView *second = app->session.reportView();
    QVERIFY(second);
    QCOMPARE(second->controls()->sunSignText->text(), sign);
    QVERIFY(app->session.reportFrame() && app->session.reportFrame()->isVisible());
    QVERIFY(app->dialogs.messages.isEmpty());
}

void TestReportView::keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");

    // Escape always clicks Exit. Return or keypad Enter clicks the focused button if one has
    // focus, and Exit otherwise.
    QTest::newRow("Esc on a picture box") << "sunSignStrip" << int(Qt::Key_Escape) << "exitButton";
    QTest::newRow("Esc on Back") << "backButton" << int(Qt::Key_Escape) << "exitButton";
    QTest::newRow("Esc on Print") << "printButton" << int(Qt::Key_Escape) << "exitButton";
    QTest::newRow("Enter on a picture box") << "flowerPicture" << int(Qt::Key_Return) << "exitButton";
    QTest::newRow("keypad Enter on a strip") << "luckyFlowerStrip" << int(Qt::Key_Enter) << "exitButton";
    QTest::newRow("Enter on Exit") << "exitButton" << int(Qt::Key_Return) << "exitButton";
    QTest::newRow("Enter on Back") << "backButton" << int(Qt::Key_Return) << "backButton";
    QTest::newRow("Enter on Print") << "printButton" << int(Qt::Key_Return) << "printButton";
    QTest::newRow("Enter on the banner") << "discussionStrip" << int(Qt::Key_Return) << "exitButton";
}

void TestReportView::keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);

    orva::ReportView *view = showReport();
    QWidget *target = view->findChild<QWidget *>(focus);
    QVERIFY(target);
    QStringList clicks;
    // Every push button records its name when clicked, so the test sees which button the key
    // pressed, and how many times.
    for (QPushButton *button : view->findChildren<QPushButton *>())
        connect(button, &QPushButton::clicked, this,
                [&clicks, button] { clicks.append(button->objectName()); });
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(clicks, QStringList{pressed});
}

void TestReportView::restoredFrameScrolls() {
    orva::ReportView *view = showReport();
    orva::ReportFrame *frame = app->session.reportFrame();
    frame->showNormal();
    // The menu bar's height is added back so the MDI area comes out at 627 x 463. That is smaller
    // than the 751 x 682 view, so both scroll bars must appear.
    frame->resize(627, 463 + frame->menuBar()->sizeHint().height());
    QCoreApplication::processEvents();

    QMdiArea *area = frame->area();
    QCOMPARE(area->size(), QSize(627, 463));
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    QVERIFY(across->isVisible());
    QVERIFY(down->isVisible());

    // Scrolled to the far corner, the report view's bottom-right corner is in sight.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    QCoreApplication::processEvents();
    // With both scroll bars at their maximum, the sub-window's bottom-right corner must lie inside
    // the viewport, so the bottom command strip can be reached.
    const QRect shown = frame->subWindow()->geometry();
    QVERIFY2(area->viewport()->rect().contains(shown.bottomRight()),
             qPrintable(QStringLiteral("%1,%2").arg(shown.right()).arg(shown.bottom())));
    QCOMPARE(view->controls()->exitButton->isVisible(), true);
}

ORVA_TEST_MAIN(TestReportView)
#include "tst_reportview.moc"
