#pragma once
// Routes along roads only, for the computer opponent.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

inline constexpr size_t RouteListCapacity = 150;

// The cheapest road route from -> to (a major road step costs 1, a minor one 2), traced
// back from `to` in RouteList (to first, from last), each route hex marked with its cost in
// PathMark (every other PathMark cleared). Returns the number of route hexes; 0 when `to`
// cannot be reached by road or the route would exceed 150 hexes. The trace steps to `from`
// when it is a road-joined neighbour, else to the first road-joined neighbour (direction
// order) with a lower non-zero cost. A map without geometry is refused with an "Error" box.
int32_t RoadRoute(Game& g, Frontend& fe, int32_t from, int32_t to);

}  // namespace ov
