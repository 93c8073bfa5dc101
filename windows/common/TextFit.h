#pragma once

class QLabel;

// Single-line labels that take the size of their text, as the layouts' "sized
// to text" labels do. Positions are in twips inside the label's container.
namespace orva {

// Keeps the label's top-left corner.
void fitToText(QLabel *label);
// Keeps the label's top and centres it on a vertical line `centreTwips` from
// the inside left edge of its container.
void fitToTextCentred(QLabel *label, int centreTwips);
// Keeps the top-left corner and narrows the font until the text fits `room`
// pixels, as far as the font can be narrowed.
void fitToTextWithin(QLabel *label, int room);

} // namespace orva
