// The pictures on screens of different density. ctest runs this test twice:
// on an ordinary screen and, with ORVA_SCREEN_RATIO=2, on one scaled by 2.
#include "platform/Appearance.h"
#include "platform/ProgramStyle.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_AboutDialog.h"
#include "ui_EntryWindow.h"
#include "ui_ExitWindow.h"
#include "ui_ReportView.h"
#include "windows/AboutDialog/AboutDialog.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportView/ReportView.h"
#include "windows/common/FlowerPictures.h"

#include <QPainter>
#include <QProxyStyle>

namespace {

// The pixels alone, to compare a shown picture with its file. A pixmap with
// transparency holds premultiplied pixels.
QImage pixels(const QImage &image) {
    QImage plain = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    plain.setDevicePixelRatio(1.0);
    return plain;
}

// The ratio this run's screen was started with, as ctest sets it.
qreal screenRatio() {
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("ORVA_SCREEN_RATIO").toDouble(&ok);
    return ok ? ratio : 1.0;
}

// An icon asked for in small and large sizes, one not square, at each ratio.
void addIconSizeRows() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(32, 32), QSize(40, 40), QSize(64, 64),
                             QSize(100, 100), QSize(8, 8), QSize(10, 60)}) {
        for (const qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%dx%d at %.1f", size.width(), size.height(), ratio) << size << ratio;
    }
}

// Asserts that `icon` answers exactly as `expected` does: sizes, pixmaps in
// each mode, and painting.
void compareIcons(const QIcon &icon, const QIcon &expected, QSize size, qreal ratio) {
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    QCOMPARE(icon.availableSizes(QIcon::Disabled), expected.availableSizes(QIcon::Disabled));
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        QCOMPARE(icon.actualSize(size, mode), expected.actualSize(size, mode));
        const QPixmap shown = icon.pixmap(size, ratio, mode), wanted = expected.pixmap(size, ratio, mode);
        QCOMPARE(shown.devicePixelRatio(), wanted.devicePixelRatio());
        QCOMPARE(pixels(shown.toImage()), pixels(wanted.toImage()));
    }
    QImage painted(size * ratio, QImage::Format_ARGB32_Premultiplied),
        paintedAsExpected(painted.size(), painted.format());
    painted.setDevicePixelRatio(ratio);
    paintedAsExpected.setDevicePixelRatio(ratio);
    painted.fill(Qt::transparent);
    paintedAsExpected.fill(Qt::transparent);
    {
        QPainter onPainted(&painted), onExpected(&paintedAsExpected);
        icon.paint(&onPainted, QRect(QPoint(), size));
        expected.paint(&onExpected, QRect(QPoint(), size));
    }
    QCOMPARE(painted, paintedAsExpected);
}

} // namespace

class TestHiDpi : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pictureForRatio_data();
    void pictureForRatio();
    void reportViewShowsPictureForScreen_data();
    void reportViewShowsPictureForScreen();
    void programIconForScreen_data();
    void programIconForScreen();
    void programIconAsItsFiles_data();
    void programIconAsItsFiles();
    void overflowArrowAsTheStylesOwn_data();
    void overflowArrowAsTheStylesOwn();
};

void TestHiDpi::initTestCase() {
    // Without this the run at ratio 2 would pass on an ordinary screen too.
    QCOMPARE(qApp->devicePixelRatio(), screenRatio());
}

void TestHiDpi::pictureForRatio_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size"); // as laid out, in logical pixels
    QTest::addColumn<QString>("file");

    QTest::newRow("1 at ratio 1: the plain picture")
        << 1 << 1.0 << QSize(138, 102) << QStringLiteral(":/flowers/01.jpg");
    QTest::newRow("1 at ratio 0.5") << 1 << 0.5 << QSize(138, 102) << QStringLiteral(":/flowers/01.jpg");
    QTest::newRow("1 at ratio 1.25") << 1 << 1.25 << QSize(138, 102) << QStringLiteral(":/flowers/01@2x.jpg");
    QTest::newRow("1 at ratio 1.5") << 1 << 1.5 << QSize(138, 102) << QStringLiteral(":/flowers/01@2x.jpg");
    QTest::newRow("1 at ratio 3: no drawing finer than 2")
        << 1 << 3.0 << QSize(138, 102) << QStringLiteral(":/flowers/01@2x.jpg");
    QTest::newRow("12 at ratio 1") << 12 << 1.0 << QSize(137, 103) << QStringLiteral(":/flowers/12.jpg");
    // Every picture has its drawing at twice the size it is laid out at.
    const QList<QSize> sizes{{138, 102}, {136, 102}, {137, 103}, {137, 103}, {138, 102}, {138, 103},
                             {138, 103}, {137, 104}, {136, 103}, {137, 104}, {137, 103}, {137, 103}};
    for (int index = 1; index <= orva::FlowerPictureCount; ++index) {
        const QString file = QStringLiteral(":/flowers/%1@2x.jpg").arg(index, 2, 10, QLatin1Char('0'));
        QTest::addRow("%d at ratio 2", index) << index << 2.0 << sizes[index - 1] << file;
    }
}

void TestHiDpi::pictureForRatio() {
    QFETCH(int, index);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    QFETCH(QString, file);

    const QPixmap picture = orva::flowerPicture(index, ratio);
    const qreal pictureRatio = file.contains(QLatin1String("@2x")) ? 2.0 : 1.0;
    QCOMPARE(picture.devicePixelRatio(), pictureRatio);
    QCOMPARE(picture.size(), size * pictureRatio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(pixels(picture.toImage()), pixels(QImage(file)));
}

void TestHiDpi::reportViewShowsPictureForScreen_data() {
    QTest::addColumn<int>("month"); // list positions in the entry window; -1: no reading yet
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");

    QTest::newRow("a new view, before any reading: carnation") << -1 << -1 << 1 << QSize(138, 102);
    QTest::newRow("Capricorn, 5 January: carnation") << 0 << 4 << 1 << QSize(138, 102);
    QTest::newRow("Scorpio, 1 November: 136 px wide") << 10 << 0 << 2 << QSize(136, 102);
    QTest::newRow("Virgo, 1 September: 104 px high") << 8 << 0 << 8 << QSize(137, 104);
}

void TestHiDpi::reportViewShowsPictureForScreen() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, index);
    QFETCH(QSize, size);

    orva::ReportView *view = nullptr;
    if (month < 0) {
        view = app->own(new orva::ReportView(app->desktop));
    } else {
        orva::EntryWindow *entry = app->entry();
        entry->show();
        Ui::EntryWindow *form = entry->controls();
        form->nameEdit->setText(QStringLiteral("ANN LEE"));
        form->monthList->setCurrentIndex(month);
        form->dayList->setCurrentIndex(day);
        form->yearList->setCurrentIndex(80);
        entry->proceed();
        view = app->session.reportView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    }

    const qreal ratio = screenRatio();
    const QLabel *box = view->controls()->flowerPicture;
    const QPixmap shown = box->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), size * ratio);
    const QString file = QStringLiteral(":/flowers/%1%2.jpg")
                             .arg(index, 2, 10, QLatin1Char('0'))
                             .arg(ratio > 1 ? QStringLiteral("@2x") : QString());
    QCOMPARE(pixels(shown.toImage()), pixels(QImage(file)));
    // The box keeps its size in logical pixels: the picture plus its edge.
    QCOMPARE(box->contentsRect().size(), size);
    QCOMPARE(box->size(), size + QSize(2, 2));
}

void TestHiDpi::programIconForScreen_data() {
    QTest::addColumn<bool>("aboutBox"); // else the exit window
    QTest::newRow("about box") << true;
    QTest::newRow("exit window") << false;
}

void TestHiDpi::programIconForScreen() {
    QFETCH(bool, aboutBox);

    const QLabel *icon =
        aboutBox
            ? app->own(new orva::AboutDialog(app->desktop))->controls()->programIcon
            : app->own(new orva::ExitWindow(app->dialogs, app->desktop, app->clock))->controls()->programIcon;
    const qreal ratio = screenRatio();
    const QPixmap shown = icon->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
    const QString file = QStringLiteral(":/icons/app-%1.png").arg(qRound(32 * ratio));
    QCOMPARE(pixels(shown.toImage()), pixels(QImage(file)));
}

void TestHiDpi::programIconAsItsFiles_data() {
    addIconSizeRows();
}

void TestHiDpi::programIconAsItsFiles() {
    // The program's icon must answer as an icon of its files added the usual way.
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QIcon files;
    for (const int side : {16, 24, 32, 48, 64})
        files.addFile(QStringLiteral(":/icons/app-%1.png").arg(side), QSize(side, side));
    compareIcons(orva::programIcon(), files, size, ratio);
}

void TestHiDpi::overflowArrowAsTheStylesOwn_data() {
    addIconSizeRows();
}

void TestHiDpi::overflowArrowAsTheStylesOwn() {
    // The program's style reads a menu bar's overflow arrow only when it is
    // wanted, and must answer as the arrow of the style it wraps.
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    // The application's style is the program's sheet over this one.
    const orva::ProgramStyle style;
    const QIcon wrapped = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);

    compareIcons(icon, wrapped, size, ratio);
}

ORVA_TEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
