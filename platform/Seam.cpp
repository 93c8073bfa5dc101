#include "platform/Seam.h"

namespace orva {

QString applicationTitle() {
    return QStringLiteral("Orva Devore Zudadoror");
}

QString windowCaption() {
    return QStringLiteral("Orva Devore Zudadoror v1.45");
}

} // namespace orva
