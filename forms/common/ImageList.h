#pragma once

#include <QPixmap>
#include <QString>

// The twelve flower pictures, addressed by a 1-based index. A picture is
// decoded only when a reading asks for it.
namespace imgList {

constexpr int Count = 12;
QString key(int index);
QPixmap picture(int index); // null for an index outside 1..12

} // namespace imgList
