#pragma once
// The command order in which "Next Unit" and "Previous Unit" walk through a side's units:
// the HQs depth first along the formation tree, each followed by the units it commands.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// Rebuilds UnitCycle[side] (side 1 or 2).
void BuildUnitCycle(Game& g, int32_t side);

// Appends the unit to its side's order unless it is already there (or the order is full).
void AddToUnitCycle(Game& g, int32_t unit);

}  // namespace ov
