#pragma once
// What a move does to a formation's command and supply: the side's command net is fixed at
// the start of its side-turn, so a unit that walks out of it, or an HQ that walks away from
// its units, leaves them out of command and supply at the next start.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// The unit stands in its side's command net now and hex lies outside it: neither in the net
// nor in the off-map border, nor a victory hex the side does not hold yet.
bool LeavesCommandNet(const Game& g, int32_t unit, int32_t hex);

// An HQ that spreads a command net, moved to hex, could trace no supply from there (off road
// and rail), or would leave behind a unit it supplies now: one that stands within its radius
// (rows plus columns) and would be beyond it from hex.
bool StrandsUnits(const Game& g, int32_t hq, int32_t hex);

// Whether the move rules pass over hex for the unit in the task: an HQ that would strand its
// units, a fighting or support unit that would leave the net.
bool CutsCommand(const Game& g, int32_t unit, int32_t task, int32_t hex);

}  // namespace ov
