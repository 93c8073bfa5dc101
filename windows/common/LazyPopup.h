#pragma once

class QComboBox;

namespace orva {

// A list builds its popup (a frame, its list view and scrollers) on the first
// font change, which the window's style sheet makes while it is polished for
// the first time. This keeps that change from building it, so the popup is
// made when it is first opened or asked for, with the same font and style
// sheet. Font changes after that first polish build it as they always did.
// Call right after the window's controls are made, before it is polished.
void buildPopupOnFirstOpen(QComboBox *list);

} // namespace orva
