/*
 * Holds the one installed seam, which seam() asserts is set, and the program's title and caption
 * texts.
 */
#include "shell/Seam.h"

#include <QtGlobal>

namespace shell {

namespace {
Seam *g_seam = nullptr;
}

Seam &seam() {
    Q_ASSERT_X(g_seam, "shell::seam", "no seam installed");
    return *g_seam;
}

void setSeam(Seam *s) {
    g_seam = s;
}

QString applicationTitle() {
    return QStringLiteral("Orva Devore Zudadoror");
}

QString windowCaption() {
    return QStringLiteral("Orva Devore Zudadoror v1.45");
}

} // namespace shell
