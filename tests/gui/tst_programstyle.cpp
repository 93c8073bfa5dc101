/*
 * Tests orva::ProgramStyle built over a Fusion base style. It hands back one held palette for
 * equal colours and caps how many palettes it holds. It renders the toolbar overflow arrow later
 * but in the direction it was asked for, and it draws its own solid focus ring. Each case builds a
 * fresh style, so held palettes never carry over from one case to the next.
 */
#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

namespace {
// Sets only the Button colour and a Light colour 15% brighter. Two calls with equal colours give
// palettes that compare equal but carry different cache keys.
QPalette made(const QColor &button) {
    QPalette palette;
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::Light, button.lighter(115));
    return palette;
}
} // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void equalColoursGiveOneLastingPalette();
    void keepsABoundedNumber();
    void overflowArrowKeepsItsDirection();
    void focusMarkIsASolidRing_data();
    void focusMarkIsASolidRing();
};

// What a style sheet does on every paint: a new palette of the same colours.
void TestProgramStyle::equalColoursGiveOneLastingPalette() {
    orva::ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette first = style.lasting(made(QColor(0xC0, 0xC0, 0xC0)));
    QPalette again = made(QColor(0xC0, 0xC0, 0xC0));
    // Two separately made palettes have distinct cache keys, so an equal key below can only come
    // from the palette the style holds.
    QVERIFY(again.cacheKey() != first.cacheKey());
    // The colour group is not a colour, yet the returned palette must keep the caller's Inactive
    // group.
    again.setCurrentColorGroup(QPalette::Inactive);

    const QPalette lasting = style.lasting(again);
    QCOMPARE(lasting.cacheKey(), first.cacheKey());
    QCOMPARE(lasting, again);
    QCOMPARE(lasting.currentColorGroup(), QPalette::Inactive);
    QVERIFY(style.lasting(made(Qt::red)).cacheKey() != first.cacheKey());
    // One held palette serves both grey requests and one serves red, so two are held.
    QCOMPARE(style.heldPalettes(), std::size_t(2));
}

// Asks for 1000 random colours and re-asks for (1, 2, 3) after each one. That palette must keep
// its cache key the whole time, and the held count must end exactly at the cap.
void TestProgramStyle::keepsABoundedNumber() {
    orva::ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const qint64 kept = style.lasting(made(QColor(1, 2, 3))).cacheKey();
    for (int i = 0; i < 1000; ++i) {
        style.lasting(made(QColor::fromRgb(QRandomGenerator::global()->generate())));
        // The palette in use keeps its place.
        QCOMPARE(style.lasting(made(QColor(1, 2, 3))).cacheKey(), kept);
    }
    QCOMPARE(style.heldPalettes(), orva::ProgramStyle::kHeldPalettes);
}

// The arrow is read later than it is asked for, in the direction asked for then.
void TestProgramStyle::overflowArrowKeepsItsDirection() {
    orva::ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        // The application direction is flipped before the pixmap is rendered. This shows whether
        // the icon follows the option it was asked with or the direction current when it is drawn.
        QGuiApplication::setLayoutDirection(direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
        const QImage expected = style.baseStyle()
                                    ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option)
                                    .pixmap(16)
                                    .toImage();
        QCOMPARE(deferred.pixmap(16).toImage(), expected);
        // Restores left-to-right, so the next round and later cases start from it.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

// Black is expected on the grey and light-blue faces, and white on the dark blue one.
void TestProgramStyle::focusMarkIsASolidRing_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("mark");
    QTest::newRow("light button") << QColor(0xC0, 0xC0, 0xC0) << QColor(Qt::black);
    QTest::newRow("layout blue") << QColor(0x80, 0x80, 0xFF) << QColor(Qt::black);
    QTest::newRow("dark blue") << QColor(0x00, 0x00, 0x80) << QColor(Qt::white);
}

// Drawn around the rectangle the base style would mark, two pixels wide all
// the way round, and nothing inside it.
void TestProgramStyle::focusMarkIsASolidRing() {
    QFETCH(QColor, face);
    QFETCH(QColor, mark);
    orva::ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QImage image(60, 40, QImage::Format_RGB32);
    // The image starts filled with the face colour, so paint anywhere off the ring, inside it
    // included, shows up as a mismatch.
    image.fill(face);
    QStyleOptionFocusRect option;
    option.rect = QRect(10, 10, 40, 20);
    option.palette = made(face);
    option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    }
    // The ring starts one pixel outside the option rectangle, so (10, 10, 40, 20) becomes an outer
    // rectangle of (9, 9, 42, 22). The inner rectangle shrinks that by kFocusMarkWidth on every
    // side. With a width of 2, each middle row is marked at x 9..10 and 49..50.
    const QRect outer = option.rect.adjusted(-1, -1, 1, 1);
    const QRect inner =
        outer.adjusted(orva::ProgramStyle::kFocusMarkWidth, orva::ProgramStyle::kFocusMarkWidth,
                       -orva::ProgramStyle::kFocusMarkWidth, -orva::ProgramStyle::kFocusMarkWidth);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onRing = outer.contains(x, y) && !inner.contains(x, y);
            // Colours must match exactly, so blended or antialiased edges fail.
            QCOMPARE(QColor(image.pixel(x, y)), onRing ? mark : face);
        }
    }
}

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
