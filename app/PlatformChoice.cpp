#include "app/PlatformChoice.h"

#include <QtGlobal>

namespace orva {

QByteArray preferredPlatform(const DisplayEnvironment &environment) {
    if (!environment.chosenPlatform.isEmpty())
        return {};
    const bool waylandSession = environment.sessionType == "wayland" || !environment.waylandDisplay.isEmpty();
    if (!waylandSession || environment.x11Display.isEmpty())
        return {};
    // Qt tries each in turn: without the X11 plugin, or when XWayland does not
    // answer, the program still starts, natively.
    return QByteArrayLiteral("xcb;wayland");
}

void choosePlatform() {
    const QByteArray platform = preferredPlatform({qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"),
                                                   qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace orva
