#pragma once
// Where a beaten stack retreats to: a city or town within reach first, else a hex at the
// full distance towards its own side of the map (west for the German side, east for the
// Soviet side), else nearer. Empty hexes are preferred.

#include <cstdint>
#include <span>
#include <vector>

#include "state/Game.h"

namespace ov {

struct RetreatResult {
  int32_t Target = -1;  // the hex to retreat to, -1 when there is none
  int32_t Short = 1;    // 1 when the retreat falls short of the full distance or fails
};

// Computes the retreat reach of list (the units that must retreat together, the first
// leading) and chooses the destination for a retreat of distance hexes. Leaves the reach
// marks of the retreat in the hex table. A choice among several hexes is rolled.
RetreatResult RetreatHex(Game& g, std::span<const int32_t> list, int32_t distance);

// The reached hexes at exactly distance (HexDistance + 1 == distance) from hex that lie
// west of it for the German side or east of it for the Soviet side, in index order.
std::vector<int32_t> RetreatCandidates(const Game& g, int32_t hex, int32_t side, int32_t distance);

// The first reached city or town within distance of hex (HexDistance + 1 <= distance), in
// index order; 0 when none.
int32_t RetreatCity(const Game& g, int32_t hex, int32_t distance);

}  // namespace ov
