#pragma once
// Generated battles for comparing the movement searches with their literal versions and
// for the benchmarks.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

// A random small battle (8..26 hexes a side, the frame included): random area terrain in
// one or two layers (also none at all), roads and rails of both kinds mostly joined but
// sometimes flagged on one side only, major and minor rivers marked in either hex, road and
// rail bridges, cities and towns (some damaged), bomb damage, airfields, and stacks of
// both sides of every kind of unit with random points, strengths, rail and supply state,
// some stacks beyond the limits; zones of control computed and then disturbed here and
// there; random weather, retreat and forced-move flags.
Game RandomBattle(uint32_t seed);

// Clear terrain with a major road and a heavy rail along every hexside.
void RoadRailMap(Game& g, int32_t cols, int32_t rows);

// Adds a unit of side and type at hex (on top of its stack): active, supplied, fresh.
int32_t AddUnit(Game& g, int32_t side, int32_t unitType, int32_t hex);

}  // namespace ov
