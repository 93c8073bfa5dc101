/*
 * Turns a page into its address and hands that address to the desktop.
 */
#include "platform/WebPages.h"

#include "platform/Desktop.h"

namespace orva {

void openPage(Desktop &desktop, WebPage page) {
    desktop.openUrl(addressOf(page));
}

} // namespace orva
