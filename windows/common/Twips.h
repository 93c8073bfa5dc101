#pragma once

namespace orva {

// The layouts give positions in twips, 15 to a pixel on the 96-dpi screen
// they were drawn for. Callers keep their own arithmetic type, so a float
// placement rounds as it always has.
template <typename T> constexpr T twipsToPixels(T twips) {
    return twips / T(15);
}

template <typename T> constexpr T pixelsToTwips(T pixels) {
    return pixels * T(15);
}

} // namespace orva
