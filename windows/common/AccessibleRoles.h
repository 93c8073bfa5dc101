#pragma once

namespace orva {

// Tells the accessibility interface what the program's own controls are:
// plain frames and click panels are panels, not windows; a main window set
// inside another window is a panel as well; a window made from a plain widget
// is a window; reading texts are text; a drop-down list is named by its
// caption and its entry is its value; a line edit's text is one run of
// plain text, so that a screen reader reads all of it. Runs
// once, before the first window is made; later calls do nothing.
void installAccessibleRoles();

} // namespace orva
