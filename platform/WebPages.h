#pragma once

#include "engine/WebAddresses.h"

namespace orva {

class Desktop;

// Opens one of the vendor's pages in the default browser. Opening a page
// never reports failure: the desktop's answer is not looked at.
void openPage(Desktop &desktop, WebPage page);

} // namespace orva
