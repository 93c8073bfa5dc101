#include "app/ApplicationSetup.h"

#include "orva/Version.h"

#include "platform/Appearance.h"
#include "windows/common/AccessibleRoles.h"

#include <QApplication>

namespace orva {

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral(ORVA_EXECUTABLE));
    QApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION_TEXT));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVA_APP_ID));
    // The program ends only through its exit window, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    initialiseAppearance();
    installAccessibleRoles();
}

} // namespace orva
