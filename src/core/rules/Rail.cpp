/*
 * Keeps each side's rail capacity and puts units on and off trains. Capacity is counted from the
 * cities a side holds, checked when boarding is offered and drawn down as units board. OnRail is
 * the state that ties this to movement: the reach is computed by rail when the leading unit has it
 * set, so boarding computes the reach again.
 */
#include "rules/Rail.h"

#include "rules/HexContents.h"
#include "rules/HexTerrain.h"
#include "rules/MoveRange.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

// Capacity points to board one unit of that category; 0 when it cannot board.
int32_t BoardingCost(int32_t category) {
  if (category == CatMotorised || category == CatSupport) return 2;
  return category == CatLeg ? 1 : 0;
}

// Slot 0 holds what is left to spend; a reference is returned so that boarding can charge it
// directly.
int32_t& CapacityLeft(Game& g, int32_t side) { return g.Play.RailCapacity[side == SideGerman ? 1 : 2][0]; }
int32_t CapacityLeft(const Game& g, int32_t side) { return g.Play.RailCapacity[side == SideGerman ? 1 : 2][0]; }

}  // namespace

void ComputeRailCapacity(Game& g) {
  int32_t cities[3] = {0, 0, 0};
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const CityRec& city = g.City(c);
    if (city.CityKind != 1 && city.CityKind != 2) continue;
    if (!g.ValidHex(city.CityHex) || !HexHasRail(g, city.CityHex)) continue;
    // The side of the top ground unit holds the city, so one without ground units counts for
    // nobody.
    const int32_t side = HexTopGroundSide(g, city.CityHex);
    if (side == SideGerman || side == SideSoviet) ++cities[side];
  }
  for (int32_t side : {SideGerman, SideSoviet}) {
    // Three such cities give 15 points, enough for seven motorised units at 2 and one foot unit at
    // 1.
    g.Play.RailCapacity[side][0] = g.Play.RailCapacity[side][1] = 5 * cities[side];
  }
}

// In Stack mode the answer can combine RailLeave and RailBoard when some units are aboard and the
// rest could join them. Those aboard are left out of the sum.
int32_t CanEntrain(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  if (!HexHasRail(g, u.Hex) || HexTopGround(g, u.Hex) == 0) return RailNone;
  const int32_t capacity = CapacityLeft(g, u.Side);
  if (g.Play.CmdMode == CmdUnit) {
    if (u.OnRail != 0) return RailLeave;
    if (u.RailMP == 0 || u.MPLeft == 0) return RailNone;
    const int32_t cost = BoardingCost(UnitCategory(u));
    return cost != 0 && cost <= capacity ? RailBoard : RailNone;
  }
  int32_t result = RailNone;
  int32_t counted = 0;
  int32_t sum = 0;
  for (int32_t n : StackOf(g, u.Hex)) {
    if (!g.ValidUnit(n)) continue;
    const UnitRec& v = g.Unit(n);
    if (v.OnRail != 0) {
      result = RailLeave;
      continue;
    }
    const int32_t cost = BoardingCost(UnitCategory(v));
    if (cost == 0) continue;
    ++counted;
    // A unit without rail or movement points left keeps the whole stack off the train.
    sum += v.RailMP == 0 || v.MPLeft == 0 ? 32000 : cost;
  }
  if (counted > 0 && sum <= capacity) result |= RailBoard;
  return result;
}

int32_t EntrainStack(Game& g, int32_t unit) {
  const int32_t side = g.Unit(unit).Side;
  int32_t& capacity = CapacityLeft(g, side);
  if (capacity <= 0) return 0;
  int32_t boarded = 0;
  for (int32_t n : g.Play.MovingList) {
    if (!g.ValidUnit(n)) continue;
    UnitRec& v = g.Unit(n);
    if (v.OnRail != 0) continue;  // already aboard: boarding again would charge twice
    const int32_t category = UnitCategory(v);
    if (BoardingCost(category) == 0) continue;
    const int32_t cost = v.IsHQ != 0 ? 1 : BoardingCost(category);
    // A unit that is too dear is passed over, not the end of the loop: with 1 point left a
    // motorised unit stays behind, but a foot unit after it still boards.
    if (cost > capacity) continue;
    v.OnRail = 1;
    capacity -= cost;
    ++boarded;
  }
  ComputeMoveRange(g, g.Play.MovingList);
  // Set after the search, because ComputeMoveRange resets ReachUnit to 0.
  if (unit == g.Play.SelUnit) g.Search.ReachUnit = unit;
  return boarded;
}

// Only OnRail changes: the capacity spent on boarding is not given back, and the reach marks stay
// as they were.
void DetrainUnit(Game& g, int32_t unit) {
  if (g.Play.CmdMode == CmdUnit) {
    g.Unit(unit).OnRail = 0;
    return;
  }
  for (int32_t n : StackOf(g, g.Unit(unit).Hex)) {
    if (g.ValidUnit(n)) g.Unit(n).OnRail = 0;
  }
}

// A unit in play cannot stay aboard in a hex without rail.
void ClearRailStatusOffRail(Game& g) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (InPlay(u) && u.OnRail != 0 && !HexHasRail(g, u.Hex)) u.OnRail = 0;
  }
}

}  // namespace ov
