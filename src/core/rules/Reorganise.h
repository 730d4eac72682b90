#pragma once
// An HQ that has taken in Rabble forms a new infantry unit from up to three of them.

#include <cstdint>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t UnitsPerReorganisation = 3;

// Forms "ReOrganized Infantry" at the bottom of the stack of the first neighbour of the
// HQ's hex (in direction order) that is on the map, passable on foot, not held by the
// other side and has room for it; up to three units the HQ absorbed are consumed and its
// count of absorbed units drops by three. The strengths are rolled (1/1, 2/2, 2/1 or 1/2).
// Result: the new unit, or 0 when there is no such hex or the unit table is full (then
// nothing changes).
int32_t ReorganiseInfantry(Game& g, int32_t hq);

}  // namespace ov
