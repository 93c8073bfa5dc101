#include "platform/WebPages.h"

#include "platform/Seam.h"

namespace orva {

void openPage(Seam &seam, WebPage page) {
    seam.openUrl(addressOf(page));
}

} // namespace orva
