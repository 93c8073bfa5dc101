#pragma once

namespace appearance {

// Registers the built-in pictures and maps the layout's fonts to the closest
// fonts the system has. Call once, after the application object exists.
void initialise();

} // namespace appearance
