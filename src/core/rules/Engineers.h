#pragma once
// The engineers of a hex: sappers that help an attack on a fortification, and units able
// to carry out demolitions.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// The first active sapper of the hex; 0 when none.
int32_t HexEngineerUnit(const Game& g, int32_t hex);

// Whether the unit can carry out a demolition now: charges left, in command and supply,
// active, more than 3 movement points left, better than "Shot", not on rail.
bool IsActiveEngineer(const Game& g, int32_t unit);
// The first such unit of the hex; 0 when none.
int32_t HexActiveEngineer(const Game& g, int32_t hex);

}  // namespace ov
