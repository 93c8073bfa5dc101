#include "shell/Appearance.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace appearance {

void initialise() {
    initResources();
    // The layouts name Windows fonts; DejaVu Sans is the metric match Debian ships.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/app-32.png"));
    icon.addFile(QStringLiteral(":/icons/app-256.png"));
    QApplication::setWindowIcon(icon);
}

} // namespace appearance
