/*
 * Hands web addresses to Qt's desktop services to open in the browser.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>

namespace orva {

void QtDesktop::openUrl(const QUrl &url) {
    QDesktopServices::openUrl(url);
}

} // namespace orva
