/*
 * Gives each of the Count flowers, by 1-based index, its name and its picture; an index outside 1
 * to Count yields an empty string or a null pixmap.
 */
#include "forms/common/ImageList.h"

#include <array>

namespace imgList {

namespace {
constexpr std::array<const char *, Count> kKeys{
    "Carnation", "Chyrsanthemum", "Jonquil", "Larkspur",   "Lily of the Valley", "Narcissus",
    "Orchid",    "Pansy",         "Poppy",   "Red Tulips", "Sunflower",          "Sweet pea"};
}

QString key(int index) {
    if (index < 1 || index > Count)
        return {};
    return QString::fromLatin1(kKeys[index - 1]);
}

QPixmap picture(int index) {
    if (index < 1 || index > Count)
        return {};
    // Resource names are zero-padded to two digits, so index 7 opens :/flowers/07.jpg.
    return QPixmap(QStringLiteral(":/flowers/%1.jpg").arg(index, 2, 10, QLatin1Char('0')));
}

} // namespace imgList
