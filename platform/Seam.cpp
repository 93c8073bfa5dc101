/*
 * Supplies the title used on message boxes and the window caption, which adds the version text
 * after it.
 */
#include "platform/Seam.h"

#include "orva/Version.h"

namespace orva {

QString applicationTitle() {
    return QStringLiteral("Orva Devore Zudadoror");
}

QString windowCaption() {
    return applicationTitle() + QStringLiteral(" v" ORVA_VERSION_TEXT);
}

} // namespace orva
