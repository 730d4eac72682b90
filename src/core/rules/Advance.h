#pragma once
// Which units may follow up into a hex their attack emptied.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// True when unit may advance from from into the neighbouring to: to is on the map and
// not held by the other side, its terrain takes the unit, and a motorised or support unit
// crossing a major river finds an intact road bridge or a pontoon bridge of its side.
bool CanAdvanceInto(const Game& g, int32_t unit, int32_t from, int32_t to);

}  // namespace ov
