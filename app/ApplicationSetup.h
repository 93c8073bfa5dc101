#pragma once

namespace orva {

// The application's name, desktop identity, icon and fonts, and that it ends
// only through its exit window. Call once, right after the QApplication.
void configureApplication();

} // namespace orva
