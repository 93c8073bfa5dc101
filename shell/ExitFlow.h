#pragma once

// What happens when a main window unloads: the exit window comes up (once,
// however many windows unload together) and the program ends only when the
// user leaves it.
namespace exitflow {

// Shows the exit window, creating it first if needed. Does nothing while the
// program is ending or when the window is already shown.
void RaiseExitWindow();
// Hides the exit window, creating it (hidden) first if it does not exist yet.
void HideExitWindow();

} // namespace exitflow
