#pragma once

#include <QPixmap>
#include <QString>

namespace orva {

// The twelve flower pictures, addressed by a 1-based index. A picture is
// decoded only when a reading asks for it.
inline constexpr int FlowerPictureCount = 12;
QString flowerPictureName(int index);
// Null for an index outside 1..12. Each picture is also drawn at twice its
// size; a screen of more than one device pixel per pixel gets that one, with a
// device-pixel ratio of 2, so that it takes the same room as the plain one.
QPixmap flowerPicture(int index, qreal devicePixelRatio = 1.0);

} // namespace orva
