#pragma once

#include "engine/SignReading.h"

#include <optional>

namespace orva {

// The sun sign for a month position (0 = January; anything outside 0..10 is
// read as December) and a day position (0 = the 1st). No sign for days the
// month does not have (30/31 February, the 31st of a 30-day month).
std::optional<Sign> resolveSign(int monthPosition, int dayPosition);

} // namespace orva
