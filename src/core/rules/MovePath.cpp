/*
 * Rebuilds a move's route backwards, from the destination to the start, one neighbour at a time.
 * Rail and ground steps follow the FloodCost and FloodDir marks in the hexes, so those must still
 * belong to this move; air steps use distance alone. On failure the route is emptied, so no
 * partial path is left.
 */
#include "rules/MovePath.h"

#include <vector>

#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/RoadRoute.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

int32_t RailStep(const Game& g, int32_t cur) {
  const HexRec& c = g.Hex(cur);
  const LineSides from = HexRailSides(g, cur);
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = HexNeighbour(g, d, cur);
    if (n < 0) continue;
    const HexRec& h = g.Hex(n);
    // The same label keeps the trace in its wave, and a strictly falling cost rules out going
    // round in circles.
    if (h.FloodDir != c.FloodDir || h.FloodCost >= c.FloodCost) continue;
    // The line must run through the shared hexside from both hexes: direction 2 here needs side 5
    // in the neighbour.
    if (from.Side[static_cast<size_t>(d)] != 0 && HexRailSides(g, n).Side[static_cast<size_t>(OppositeDir(d))] != 0) {
      return n;
    }
  }
  return -1;
}

int32_t AirStep(const Game& g, int32_t cur, int32_t start) {
  const int32_t here = HexDistance(g, cur, start);
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = HexNeighbour(g, d, cur);
    // The test for start is needed because its neighbours are already at distance 0, so stepping
    // onto it would not count as closer.
    if (n >= 0 && (n == start || HexDistance(g, n, start) < here)) return n;
  }
  return -1;
}

// Ground units: start; else cheaper in the same wave; else cheaper; else at most one
// point dearer in the same wave.
int32_t GroundStep(const Game& g, int32_t cur, int32_t start) {
  const NeighbourList n = ListNeighbours(g, cur);
  const int32_t label = g.Hex(cur).FloodDir;
  const int32_t cost = g.Hex(cur).FloodCost;
  // Returns the first neighbour in direction order that passes the test, so ties go to the lowest
  // direction.
  auto first = [&](auto accept) {
    for (int32_t d = 1; d <= 6; ++d) {
      const int32_t h = n[static_cast<size_t>(d)];
      if (h != NoHex && accept(h, g.Hex(h))) return h;
    }
    return -1;
  };
  int32_t h = first([&](int32_t x, const HexRec&) { return x == start; });
  if (h < 0) h = first([&](int32_t, const HexRec& r) { return r.FloodCost != 0 && r.FloodCost < cost && r.FloodDir == label; });
  if (h < 0) h = first([&](int32_t, const HexRec& r) { return r.FloodCost != 0 && r.FloodCost < cost; });
  // With cost 5 this accepts 5 or 6 as well, so costs need not fall here; the route limit in
  // TracePath ends a trace that would circle.
  if (h < 0) h = first([&](int32_t, const HexRec& r) { return r.FloodCost != 0 && r.FloodCost < cost + 2 && r.FloodDir == label; });
  return h;
}

}  // namespace

int32_t TracePath(Game& g, int32_t unit, int32_t start, int32_t dest) {
  std::vector<int32_t>& route = g.Play.RouteList;
  // The destination is entered first, so start == dest skips the loop and returns 1.
  route.assign(1, dest);
  if (!g.ValidHex(dest) || !g.ValidHex(start)) {
    route.clear();
    return PathNoWayBack;
  }
  const UnitRec& u = g.Unit(unit);
  const bool air = IsAirUnit(u);
  int32_t cur = dest;
  while (cur != start) {
    int32_t next;
    if (u.OnRail != 0 && !air) {
      // Once start is adjacent it is taken directly, without consulting marks or rail sides.
      next = HexDirection(g, cur, start).DirFrom != 0 ? start : RailStep(g, cur);
    } else if (air) {
      next = AirStep(g, cur, start);
    } else {
      next = GroundStep(g, cur, start);
    }
    if (next < 0) {
      route.clear();
      return PathNoWayBack;
    }
    route.push_back(next);
    // Checked after each push, so 150 hexes still pass and the 151st gives PathTooLong.
    if (route.size() > RouteListCapacity) {
      route.clear();
      return PathTooLong;
    }
    cur = next;
  }
  return static_cast<int32_t>(route.size());
}

}  // namespace ov
