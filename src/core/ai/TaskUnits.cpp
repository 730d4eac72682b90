/*
 * Picks which units the computer may move in a task and where a marching unit goes. MarchMove
 * scores what CandidateHexes returns, and that list is built from the reach search held in
 * g.Search, so the search must have been run for the same unit beforehand. Nothing here changes
 * the game state.
 */
#include "ai/TaskUnits.h"

#include <algorithm>

#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/MoveRange.h"
#include "rules/Stacking.h"
#include "rules/UnitKinds.h"

namespace ov {

bool IsTaskUnit(const Game& g, int32_t unit, int32_t task) {
  if (!g.ValidUnit(unit)) return false;
  const UnitRec& u = g.Unit(unit);
  if (u.Side != g.Play.CurSide || IsAirUnit(u) || !g.ValidHex(u.Hex)) return false;
  // A status above StRabble passes as well as StActive.
  if (u.Status != StActive && u.Status <= StRabble) return false;
  if (u.CSSrc == 0 || u.ActTurn > g.Play.CurTurn || u.Moved != 0) return false;
  const int32_t category = UnitCategory(u);
  if (task != TaskSupport && category == CatSupport) return false;
  switch (task) {
    case TaskHQ: return u.IsHQ != 0 && u.AIObjKind == 0;
    case TaskLine: return u.IsHQ == 0 && category != CatNaval && !IsPartisan(u) && u.AIObjKind == 0;
    case TaskPartisan: return u.UnitClass == ClassPartisans || u.UnitType == TypePartisan;
    case TaskNaval: return category == CatNaval;
    case TaskMarch: return u.AIObjKind != 0;
    case TaskSupport: return category == CatSupport;
    default: return false;
  }
}

std::vector<int32_t> SideUnitOrder(const Game& g, int32_t side) {
  std::vector<int32_t> out;
  if (side < 1 || side > 2) return out;
  const std::vector<int32_t>& order = g.UnitCycle[static_cast<size_t>(side)];
  if (order.empty()) return out;
  // Entry 0 holds the count and the units follow from 1; the smaller bound keeps a count larger
  // than the vector from reading past its end.
  const int32_t count = std::min<int32_t>(order[0], static_cast<int32_t>(order.size()) - 1);
  for (int32_t i = 1; i <= count; ++i) out.push_back(order[static_cast<size_t>(i)]);
  return out;
}

std::vector<int32_t> CandidateHexes(const Game& g, int32_t unit) {
  std::vector<int32_t> out;
  if (!g.ValidUnit(unit) || g.Search.ReachUnit != unit) return out;
  const int32_t here = g.Unit(unit).Hex;
  for (int32_t h : ReachedHexes(g)) {
    const HexRec& r = g.Hex(h);
    if (h == here || r.FloodDir == 0 || r.FloodCost == 0) continue;
    if (StackingAllows(g, h, unit)) out.push_back(h);
  }
  return out;
}

int32_t MarchMove(const Game& g, int32_t unit) {
  const int32_t target = g.Unit(unit).AIObjHex;
  if (!g.ValidHex(target)) return -1;
  int32_t best = -1;
  int32_t choice = -1;
  for (int32_t h : CandidateHexes(g, unit)) {
    // A road hex at distance 4 scores 97, the same as a plain hex at distance 3. On such a tie the
    // strict comparison below keeps the hex that came first.
    const int32_t s = 100 - HexDistance(g, h, target) + (HexHasRoad(g, h) ? 1 : 0) + (HexHasRail(g, h) ? 1 : 0);
    if (s > best) {
      best = s;
      choice = h;
    }
  }
  return choice;
}

}  // namespace ov
