#pragma once

#include <QPixmap>
#include <QString>

namespace orva {

// The twelve flower pictures, addressed by a 1-based index. A picture is
// decoded only when a reading asks for it.
inline constexpr int FlowerPictureCount = 12;
QString flowerPictureName(int index);
QPixmap flowerPicture(int index); // null for an index outside 1..12

} // namespace orva
