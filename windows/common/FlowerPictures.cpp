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

QPixmap flowerPicture(int index) {
    if (index < 1 || index > FlowerPictureCount)
        return {};
    return QPixmap(QStringLiteral(":/flowers/%1.jpg").arg(index, 2, 10, QLatin1Char('0')));
}

} // namespace orva
