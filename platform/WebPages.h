#pragma once

#include "engine/WebAddresses.h"

namespace orva {

class Seam;

// Opens one of the vendor's pages in the default browser. Opening a page
// never reports failure: the desktop's answer is not looked at.
void openPage(Seam &seam, WebPage page);

} // namespace orva
