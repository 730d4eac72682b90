#pragma once
// Where an arriving reinforcement is placed.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// A returning leader or HQ (IsHQ 10): the victory hex held by its side with room for an HQ
// nearest to where it was lost. Any other unit: its own hex when it may stand there and the
// hex is empty or held by its side, else the nearest such hex of the map's edge ring.
// Ties go to the lowest hex; NoHex when there is none.
int32_t ReinforcementHex(const Game& g, int32_t unit);

}  // namespace ov
