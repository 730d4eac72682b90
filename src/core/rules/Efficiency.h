#pragma once
// A unit's efficiency follows from its movement allowance and fatigue; a unit at "Shot"
// that loses more becomes Rabble.

#include <cstdint>

#include "state/Game.h"

namespace ov {

enum EfficiencyRating : int32_t { EffShot = 1, EffPoor = 2, EffFair = 3, EffGood = 4 };

int32_t UnitEfficiency(const Game& g, int32_t unit);

// The average over the hex's non-HQ units, rounded half up, at most 4; 0 when there are none.
int32_t HexEfficiency(const Game& g, int32_t hex);

// One more point of fatigue; the efficiency left, or 0 when the unit became Rabble or is
// exempt (Rabble, HQs, and units that have lost BaseMP / 2 this turn).
int32_t LowerEfficiency(Game& g, int32_t unit);

}  // namespace ov
