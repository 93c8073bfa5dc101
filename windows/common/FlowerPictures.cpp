/*
 * Turns a 1-based picture index into its name from a fixed table, and into a pixmap loaded from
 * the resources, using the double-size file on dense screens when that file exists.
 */
#include "windows/common/FlowerPictures.h"

#include <array>

namespace orva {

namespace {
constexpr std::array<const char *, FlowerPictureCount> kKeys{
    "Carnation", "Chyrsanthemum", "Jonquil", "Larkspur",   "Lily of the Valley", "Narcissus",
    "Orchid",    "Pansy",         "Poppy",   "Red Tulips", "Sunflower",          "Sweet pea"};
}

QString flowerPictureName(int index) {
    if (index < 1 || index > FlowerPictureCount)
        return {};
    return QString::fromLatin1(kKeys[index - 1]);
}

QPixmap flowerPicture(int index, qreal devicePixelRatio) {
    if (index < 1 || index > FlowerPictureCount)
        return {};
    // Index 7 gives ":/flowers/07"; the zero padding keeps indexes 1 to 9 at two digits.
    const QString name = QStringLiteral(":/flowers/%1").arg(index, 2, 10, QLatin1Char('0'));
    if (devicePixelRatio > 1.0) {
        // Chosen here: QPixmap does not look for the @2x file by itself.
        QPixmap sharp(name + QStringLiteral("@2x.jpg"));
        // Without the @2x file, the plain one is loaded at its own size instead.
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(name + QStringLiteral(".jpg"));
}

} // namespace orva
