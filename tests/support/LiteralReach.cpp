/*
 * Prices single steps, floods the reach of a stack and finds road routes by plain step-by-step
 * rules, leaving the results in the game. LiteralComputeMoveRange first sets the move classes and
 * attack strength in g.Play, then calls LiteralMoveCost for each step of the flood. That call
 * leaves a cost per class in ClassMoveCost, which the flood reads before asking for the next step.
 * LiteralRoadRoute stands apart and looks at road hexsides only. Both searches take the
 * lowest-numbered open hex, not the cheapest, so a hex is reopened when a cheaper way to it turns
 * up.
 */
#include "LiteralReach.h"

#include <vector>

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/MoveCost.h"
#include "rules/Stacking.h"
#include "rules/ZonesOfControl.h"

namespace ov {

namespace {

bool Present(const Game& g, int32_t c) { return g.Play.ClassPresent[static_cast<size_t>(c)] != 0; }

// Replaces the costs instead of adding to them, so the last step to call it wins: terrain, then
// road, then river. Absent classes keep 0.
void SetLand(Game& g, int32_t mot, int32_t foot, int32_t sup) {
  auto& cost = g.Play.ClassMoveCost;
  if (Present(g, 1)) cost[1] = mot;
  if (Present(g, 2)) cost[2] = foot;
  if (Present(g, 3)) cost[3] = sup;
}

bool PontoonOfSide(const Game& g, int32_t hex, int32_t side) {
  for (int32_t n : StackOf(g, hex)) {
    if (g.Unit(n).UnitType == 34 && g.Unit(n).Side == side) return true;
  }
  return false;
}

// Step 8 for one river marked in `hex` on `side`: 0, or the refusal.
int32_t LiteralRiver(Game& g, const UnitRec& u, int32_t hex, int32_t side, bool major) {
  // Bomb damage in the hex puts both kinds of bridge out of use.
  const BridgeSides bridges = HexBridgeSides(g, hex);
  const bool bombed = g.Hex(hex).BombDmg != 0;
  const bool roadBridge = !bombed && bridges.Road[static_cast<size_t>(side)] != 0;
  const bool railBridge = !bombed && bridges.Rail[static_cast<size_t>(side)] != 0;
  if (major) {
    if (roadBridge) {
      SetLand(g, 2, 2, 2);
    } else if (PontoonOfSide(g, hex, u.Side)) {
      SetLand(g, 3, 3, 3);
    } else {
      // When retreating without a road bridge or pontoon, classes 1 and 3 cannot cross at all, and
      // class 2 needs a rail bridge.
      if (g.Play.RetreatMode && (Present(g, 1) || Present(g, 3) || (Present(g, 2) && !railBridge))) return -7;
      SetLand(g, 9, railBridge ? 3 : 6, 4);
    }
  } else {
    if (roadBridge) SetLand(g, 2, 2, 2);
    else SetLand(g, 5, railBridge ? 2 : 4, 3);
  }
  return 0;
}

}  // namespace

// Returns the cost for the governing class, or a negative reason for refusal. ClassPresent,
// GovClass and MoverAtk must be set beforehand. After a refusal ClassMoveCost may hold
// half-finished values, so callers test the result first.
int32_t LiteralMoveCost(Game& g, std::span<const int32_t> list, int32_t unit, int32_t from, int32_t to) {
  auto& cost = g.Play.ClassMoveCost;
  // 1.
  cost.fill(0);
  const UnitRec& u = g.Unit(unit);
  // 2.
  if (to == u.Hex || !g.ValidHex(to) || !StackingAllows(g, to, 0, list)) return -1;
  // The off-map frame is never entered, whatever its terrain, by rail neither.
  if (IsOffMap(g, to)) return MoveMapBorder;
  if (HexOwner(g, to) != 0 && HexOwner(g, to) != u.Side) return -2;
  // A hex in the zones of both sides is refused as well, since its ZocSide is not the unit's own
  // side.
  if ((g.Play.RetreatMode || g.Play.ForceMove) && g.Hex(to).ZocSide != 0 && g.Hex(to).ZocSide != u.Side) return -3;
  // 3.
  const Direction dir = HexDirection(g, from, to);
  const size_t df = static_cast<size_t>(dir.DirFrom);
  const size_t db = static_cast<size_t>(dir.DirBack);
  // 4. The rail search.
  if (g.Play.GovClass == 6) {
    // Rail movement ends here, so terrain, rivers and zones have no effect on it. Both hexes must
    // flag the rail; a side value other than 1 costs 2, and 3 in weather 4.
    const LineSides a = HexRailSides(g, from);
    const LineSides b = HexRailSides(g, to);
    if (a.Side[df] == 0 || b.Side[db] == 0) return -5;
    int32_t c = b.Side[db] == 1 ? 1 : 2;
    if (g.Play.Weather == 4) c += 1;
    if (g.Hex(from).BombDmg != 0 || g.Hex(to).BombDmg != 0) return -4;
    cost[6] = c;
    return c;
  }
  // 5.
  const int32_t terrain = HexMoveTerrain(g, to);
  const bool land = Present(g, 1) || Present(g, 2) || Present(g, 3);
  switch (terrain) {
    case 1: SetLand(g, 2, 2, 2); break;
    case 2: SetLand(g, 3, 3, 3); break;
    case 3: SetLand(g, 4, 3, 3); break;
    case 4: return -7;
    case 5:
    case 6:
      // One land class in the stack is enough to keep all of it off the water.
      if (land) return -8;
      if (Present(g, 5)) cost[5] = 2;
      break;
    case 7: SetLand(g, 4, 4, 4); break;
    case 8: SetLand(g, 3, 3, 3); break;
    case 15: return -6;
    case 20:
    case 21: {
      const bool damaged = g.City(HexCity(g, to)).CityDmg != 0;
      // Terrain 20 costs 3 and terrain 21 costs 2; damage turns these into 4 and 3.
      const int32_t c = (terrain == 20 ? 3 : 2) + (damaged ? 1 : 0);
      SetLand(g, c, c, c);
      break;
    }
    // Other terrain leaves the costs at 0, so without a road or river to set them the step ends in
    // -20.
    default: break;
  }
  const RiverSides riverFrom = HexRiverSides(g, from);
  const RiverSides riverTo = HexRiverSides(g, to);
  // 6.
  if (Present(g, 5)) {
    // Class 5 moves from river hex to river hex or onto water terrain, not from a river onto dry
    // ground.
    if ((riverFrom.Count != 0 && riverTo.Count != 0) || terrain == 5 || terrain == 6) cost[5] = 2;
    else return -9;
  }
  // 7.
  const LineSides roadFrom = HexRoadSides(g, from);
  const LineSides roadTo = HexRoadSides(g, to);
  // The road must be flagged in both hexes, but the price comes from the entered one. It replaces
  // the terrain cost: terrain 7 drops from 4 to 1 on a road of value 1.
  if (roadFrom.Side[df] != 0 && roadTo.Side[db] != 0) {
    const int32_t c = (roadTo.Side[db] == 1 ? 1 : 2) + (g.Hex(to).BombDmg != 0 ? 1 : 0);
    SetLand(g, c, c, c);
  }
  // 8.
  if (riverFrom.Count != 0 || riverTo.Count != 0) {
    const bool a = riverFrom.Major[df] != 0;
    const bool b = riverTo.Major[db] != 0;
    const bool c = !a && riverFrom.Minor[df] != 0;
    const bool d = !b && riverTo.Minor[db] != 0;
    int32_t refusal = 0;
    // Each call overwrites the one before, so a minor river in one hex replaces the costs of a
    // major river in the other, for example 9 by 5 for class 1. Minor rivers never refuse, so
    // their result is not read.
    if (a && (refusal = LiteralRiver(g, u, from, dir.DirFrom, true)) != 0) return refusal;
    if (b && (refusal = LiteralRiver(g, u, to, dir.DirBack, true)) != 0) return refusal;
    if (c) LiteralRiver(g, u, from, dir.DirFrom, false);
    if (d) LiteralRiver(g, u, to, dir.DirBack, false);
  }
  // A step that costs nothing yet is refused before weather and zones are added.
  if (cost[static_cast<size_t>(g.Play.GovClass)] <= 0) return -20;
  // 9.
  if (g.Play.Weather == 4) {
    if (Present(g, 1)) cost[1] += 1;
    if (Present(g, 2)) cost[2] += 2;
    if (Present(g, 3)) cost[3] += 1;
    if (Present(g, 5)) cost[5] += 2;
  } else if (g.Play.Weather == 3) {
    if (Present(g, 2)) cost[2] += 1;
    if (Present(g, 5)) cost[5] += 1;
  }
  // 10.
  const int32_t zoc = g.Hex(from).ZocSide;
  // Surcharge for leaving a hex where the enemy has a zone, waived in retreat and from the start
  // hex. Attack strength 4 against a zone of 4 is 100%, column 5, and adds 2.
  if (!g.Play.RetreatMode && zoc >= 1 && zoc != u.Side && from != u.StartHex) {
    const int32_t column = ZoCOdds(g, u.Side, g.Play.MoverAtk, from);
    const int32_t extra = column <= 4 ? 3 : column <= 7 ? 2 : column <= 10 ? 1 : 0;
    for (int32_t i = 1; i <= 5; ++i) {
      if (Present(g, i)) cost[static_cast<size_t>(i)] += extra;
    }
  }
  // 11.
  const int32_t result = cost[static_cast<size_t>(g.Play.GovClass)];
  return result > 0 ? result : -20;
}

bool LiteralComputeMoveRange(Game& g, std::span<const int32_t> list) {
  // 1.
  for (HexRec& h : g.HexTable) {
    // Clearing comes before the early returns, so a stack that may not move shows no old reach.
    h.FloodDir = 0;
    h.FloodCost = 0;
    for (int32_t& c : h.ClassCost) c = 0;
  }
  if (list.empty()) return false;
  // 2.
  const int32_t unit = list.front();
  const UnitRec& u = g.Unit(unit);
  const int32_t h = u.Hex;
  const bool air = UnitCategory(u) == 4;
  if (!g.ValidHex(h) || (!air && IsOffMap(g, h))) return false;
  // A unit without supply stays where it is unless it is an HQ or the move is forced.
  if (!g.Play.ForceMove && u.CSSrc == 0 && u.IsHQ == 0) return false;
  // 3.
  const int32_t m = StackMoveClass(g, list, !g.Play.RetreatMode && u.OnRail != 0, g.Play.RetreatMode);
  // Must be summed before the flood starts, because the zone surcharge reads it.
  g.Play.MoverAtk = 0;
  for (int32_t n : list) g.Play.MoverAtk += g.Unit(n).AtkStr;
  if (m == 0) return false;
  // 4.
  if (g.Play.GovClass == 4) {
    if (u.AirReady >= 2) return false;
    // Half the points are kept back. With 12 points the range is 6, and as 1 is added to the
    // distance, airfields up to 5 hexes away are marked. The result is false even when some are.
    const int32_t range = u.MPLeft / 2;
    for (int32_t x = 0; x < g.Hdr.HexCount; ++x) {
      const int32_t d = HexDistance(g, h, x) + 1;
      if (d <= range && g.Hex(x).AirField != 0 && HexOwner(g, x) == u.Side) {
        g.Hex(x).FloodDir = 1;
        g.Hex(x).FloodCost = d;
      }
    }
    return false;
  }
  auto affords = [&](const int32_t* spent) {
    for (int32_t i = 1; i <= 6; ++i) {
      const size_t k = static_cast<size_t>(i);
      // Every class present must be able to pay, not just the governing one: with 6 points and 4
      // spent, a cost of 3 is too much.
      if (g.Play.ClassPresent[k] && g.Play.ClassMP[k] - (spent ? spent[k] : 0) < g.Play.ClassMoveCost[k]) return false;
    }
    return true;
  };
  const size_t gov = static_cast<size_t>(g.Play.GovClass);
  // 5.
  bool seeded = false;
  // One complete wave per first step. FloodDir -d marks a hex still to be expanded and +d one that
  // is done, so the number left at the end tells in which direction the last route written there
  // sets out.
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = HexNeighbour(g, d, h);
    if (LiteralMoveCost(g, list, unit, h, n) < 1 || !affords(nullptr)) continue;
    g.Hex(n).FloodDir = -d;
    g.Hex(n).FloodCost = g.Play.ClassMoveCost[gov];
    for (size_t i = 0; i < 7; ++i) g.Hex(n).ClassCost[i] = g.Play.ClassMoveCost[i];
    seeded = true;
    for (;;) {
      int32_t x = -1;
      for (int32_t i = 1; i < g.Hdr.HexCount; ++i) {  // hex 0 is never expanded
        if (g.Hex(i).FloodDir == -d) {
          x = i;
          break;
        }
      }
      if (x < 0) break;
      HexRec& hx = g.Hex(x);
      hx.FloodDir = d;
      for (int32_t e = 1; e <= 6; ++e) {
        // May be negative at the map edge; LiteralMoveCost refuses that, and it refuses the
        // stack's own hex too, so the flood never returns to its start.
        const int32_t y = HexNeighbour(g, e, x);
        if (LiteralMoveCost(g, list, unit, x, y) <= 0 || !affords(hx.ClassCost)) continue;
        const int32_t t = hx.FloodCost + g.Play.ClassMoveCost[gov];
        HexRec& hy = g.Hex(y);
        // Only a strictly lower cost replaces an earlier one, so at equal cost the first route
        // found stays.
        if (hy.FloodDir == 0 || t < hy.FloodCost) {
          hy.FloodDir = -d;
          hy.FloodCost = t;
          for (size_t i = 0; i < 7; ++i) hy.ClassCost[i] = hx.ClassCost[i] + g.Play.ClassMoveCost[i];
        }
      }
    }
  }
  // 6.
  return seeded;
}

// Returns the number of hexes on the route with both ends counted, or 0 if there is none; a route
// from a hex to itself gives 1. RouteList runs backwards, from the destination to the start.
int32_t LiteralRoadRoute(Game& g, Frontend& fe, int32_t from, int32_t to) {
  if (g.Hdr.MapCols <= 0 || g.Hdr.HexCount <= 0 || g.HexTable.size() < static_cast<size_t>(g.Hdr.HexCount)) {
    fe.MessageBox("Error", "ZEM Game System not properly initialized.");
    return 0;
  }
  // Cleared before the hexes are checked, so a failed search leaves no old route behind.
  g.Play.RouteList.clear();
  for (HexRec& h : g.HexTable) h.PathMark = 0;
  if (!g.ValidHex(from) || !g.ValidHex(to)) return 0;
  const size_t count = static_cast<size_t>(g.Hdr.HexCount);
  std::vector<int32_t> cost(count, 0);
  std::vector<bool> reached(count, false);
  std::vector<bool> open(count, false);
  // The road hexsides of every hex, read once.
  std::vector<LineSides> roads(count);
  for (size_t i = 0; i < count; ++i) roads[i] = HexRoadSides(g, static_cast<int32_t>(i));
  auto side = [&](int32_t hex, int32_t d) { return roads[static_cast<size_t>(hex)].Side[static_cast<size_t>(d)]; };
  auto joined = [&](int32_t a, int32_t b, int32_t e) { return side(a, e) != 0 && side(b, OppositeDir(e)) != 0; };
  reached[static_cast<size_t>(from)] = true;
  open[static_cast<size_t>(from)] = true;
  for (;;) {
    int32_t x = -1;
    for (size_t i = 0; i < count; ++i) {
      if (open[i]) {
        x = static_cast<int32_t>(i);
        break;
      }
    }
    if (x < 0) break;
    open[static_cast<size_t>(x)] = false;
    for (int32_t e = 1; e <= 6; ++e) {
      const int32_t y = HexNeighbour(g, e, x);
      if (y < 0 || !joined(x, y, e)) continue;
      const int32_t t = cost[static_cast<size_t>(x)] + (side(y, OppositeDir(e)) == 1 ? 1 : 2);
      // Reopened when unreached or dearer. Reopening at an equal cost too ("not lower")
      // gives the same costs, but repeats expansions once for every equal path: on a dense
      // road net that is more work than any game can wait for.
      const size_t k = static_cast<size_t>(y);
      if (!reached[k] || cost[k] > t) {
        cost[k] = t;
        reached[k] = true;
        open[k] = true;
      }
    }
  }
  if (!reached[static_cast<size_t>(to)]) return 0;
  // Unreached hexes read as 0, like the start, and the walk back skips both by that value.
  auto costOf = [&](int32_t hex) { return reached[static_cast<size_t>(hex)] ? cost[static_cast<size_t>(hex)] : 0; };
  std::vector<int32_t> route{to};
  int32_t cur = to;
  while (cur != from) {
    int32_t next = -1;
    // The start is looked for first, because the loop below passes over its cost of 0.
    for (int32_t e = 1; e <= 6 && next < 0; ++e) {
      if (HexNeighbour(g, e, cur) == from && joined(cur, from, e)) next = from;
    }
    for (int32_t e = 1; e <= 6 && next < 0; ++e) {
      const int32_t n = HexNeighbour(g, e, cur);
      // Costs must fall with every step, so the walk cannot go round in circles.
      if (n >= 0 && joined(cur, n, e) && costOf(n) != 0 && costOf(n) < costOf(cur)) next = n;
    }
    // A route holds at most 150 hexes; a longer one counts as not found.
    if (next < 0 || route.size() >= 150) return 0;
    route.push_back(next);
    cur = next;
  }
  for (int32_t hex : route) g.Hex(hex).PathMark = costOf(hex);
  g.Play.RouteList = route;
  return static_cast<int32_t>(route.size());
}

}  // namespace ov
