#pragma once
// The reach of a moving stack: every hex it can enter this turn, marked in the hex table
// (FloodDir non-zero; FloodCost the governing class's cost; ClassCost each class's).
//
// The search runs one wave per direction of the first step, in direction order; within a
// wave the lowest-indexed open hex is expanded first, and a later wave takes over the
// hexes it reaches more cheaply. Its cost follows the hexes it reaches, not the map: it
// clears only the marks the previous search wrote. Code that writes FloodDir, FloodCost
// or ClassCost itself must call InvalidateFloodMarks afterwards (or ClearFloodMarks
// before), so that the next search clears the whole map once.

#include <cstdint>
#include <span>
#include <vector>

#include "state/Game.h"

namespace ov {

// Marks the reach of list (its first unit leads) and returns true when a step could be
// taken. An air unit only marks its relocation targets and returns false. The stacking of
// every step is tested for the units of list.
bool ComputeMoveRange(Game& g, std::span<const int32_t> list);
// The same for a stack driven back by combat: 9 points a class, no unbridged major river,
// no enemy zone of control, no rail.
bool ComputeRetreatRange(Game& g, std::span<const int32_t> list);

// Clears FloodDir, FloodCost and ClassCost of every hex that holds them.
void ClearFloodMarks(Game& g);
// Marks may have been written outside the search: the next clear covers the whole map.
void InvalidateFloodMarks(Game& g);

// The hexes with a non-zero FloodDir, in index order.
std::vector<int32_t> ReachedHexes(const Game& g);

}  // namespace ov
