#pragma once
// The hex table's allocation and the reordering of every stack by unit type or leader rating.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Frees the hex table and allocates n empty records (the caller has set HexCount = n).
// When the memory cannot be had, says so and returns false.
bool AllocHexTable(Game& g, Frontend& fe, int32_t n);

// In every hex, brings the units of UnitType key to the top; key 99 orders by LdrRtg,
// best leader first. A selection pass, so the order among equals may change.
inline constexpr int32_t SortByLeader = 99;
void SortHexStacksByType(Game& g, int32_t key);
// Every stack is in that order already: sorting would change nothing.
bool StacksSortedByType(const Game& g, int32_t key);

}  // namespace ov
