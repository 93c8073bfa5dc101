#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

namespace {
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
};

// What a style sheet does on every paint: a new palette of the same colours.
void TestProgramStyle::equalColoursGiveOneLastingPalette() {
    orva::ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette first = style.lasting(made(QColor(0xC0, 0xC0, 0xC0)));
    QPalette again = made(QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(again.cacheKey() != first.cacheKey());
    again.setCurrentColorGroup(QPalette::Inactive);

    const QPalette lasting = style.lasting(again);
    QCOMPARE(lasting.cacheKey(), first.cacheKey());
    QCOMPARE(lasting, again);
    QCOMPARE(lasting.currentColorGroup(), QPalette::Inactive);
    QVERIFY(style.lasting(made(Qt::red)).cacheKey() != first.cacheKey());
    QCOMPARE(style.heldPalettes(), std::size_t(2));
}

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
        QGuiApplication::setLayoutDirection(direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
        const QImage expected = style.baseStyle()
                                    ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option)
                                    .pixmap(16)
                                    .toImage();
        QCOMPARE(deferred.pixmap(16).toImage(), expected);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
