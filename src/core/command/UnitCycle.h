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

// Walking the side to move's order (UnitCyclePos is shared by both sides); destroyed,
// absent and Rabble units are stepped over.
// The next unit; past the end the position goes back to the start and 0 is returned.
int32_t NextUnit(Game& g);
// The first unit of the order; 0 when there is none.
int32_t FirstUnit(Game& g);
// The unit before; before the first, the position stays at the start and 0 is returned.
int32_t PrevUnit(Game& g);
// The units "Next Unit" (past the end: the first) and "Previous Unit" would select; 0 none.
int32_t PeekNextUnit(const Game& g);
int32_t PeekPrevUnit(const Game& g);

}  // namespace ov
