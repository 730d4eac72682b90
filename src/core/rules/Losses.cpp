/*
 * Takes step losses off ground stacks and single air units and books them in the loss counters.
 * ApplyLosses wipes out the whole list when the steps reach its value; otherwise it hits randomly
 * drawn ground units one step at a time. Units with both strengths at 0 leave the map and the
 * list.
 */
#include "rules/Losses.h"

#include <algorithm>
#include <vector>

#include "rules/CombatStrength.h"
#include "rules/Efficiency.h"
#include "rules/LossStats.h"
#include "rules/UnitKinds.h"
#include "rules/UnitRemoval.h"

namespace ov {

namespace {

std::vector<int32_t>& ListOf(Game& g, int32_t which) {
  return which == AttackerList ? g.Play.CombatLists.Attackers : g.Play.CombatLists.Defenders;
}

void Destroy(Game& g, int32_t unit) {
  // The HQ's replacements are released before it is taken off the map.
  if (g.Unit(unit).IsHQ != 0) ReleaseReplacements(g, unit);
  RemoveUnitFromMap(g, unit);
}

bool HasGroundUnit(const Game& g, const std::vector<int32_t>& list) {
  return std::any_of(list.begin(), list.end(), [&](int32_t unit) { return !IsAirUnit(g.Unit(unit)); });
}

void LoseStep(UnitRec& u) {
  u.AtkStr = std::max(u.AtkStr - 1, 0);
  u.DefStr = std::max(u.DefStr - 1, 0);
}

}  // namespace

int32_t ApplyLosses(Game& g, int32_t which, int32_t steps) {
  if (steps <= 0) return 0;
  std::vector<int32_t>& list = ListOf(g, which);
  const int32_t total = ListAttackValue(g, list);
  // The side is read now because the list may be empty later. An empty list gives side 0, which
  // the counters ignore.
  const int32_t side = list.empty() ? 0 : g.Unit(list.front()).Side;

  if (steps >= total) {
    int32_t destroyed = 0;
    for (int32_t unit : list) {
      if (IsAirUnit(g.Unit(unit))) continue;
      Destroy(g, unit);
      ++destroyed;
    }
    list.clear();
    // Books the list's value, not the steps asked for, so surplus hits are not counted.
    CountStepsLost(g, side, total);
    CountUnitsLost(g, side, destroyed);
    return SideDestroyed;
  }

  // A hit can leave a unit with less than one step fewer (a unit that breaks into Rabble
  // keeps only one), so the list may run out of units before the steps are spent.
  int32_t spent = 0;
  while (spent < steps && HasGroundUnit(g, list)) {
    const auto pick = static_cast<size_t>(g.Rng.Draw(static_cast<int32_t>(list.size())));
    const int32_t unit = list[pick];
    UnitRec& u = g.Unit(unit);
    // Drawing an air unit costs a draw but no step; the loop condition guarantees that a ground
    // unit is still there to be drawn.
    if (IsAirUnit(u)) continue;
    LoseStep(u);
    LowerEfficiency(g, unit);
    if (u.AtkStr == 0 && u.DefStr == 0) {
      Destroy(g, unit);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
      CountUnitsLost(g, side, 1);
    }
    ++spent;
  }
  CountStepsLost(g, side, spent);
  // If a ground unit is left, the loop ended because spent reached steps, so steps is the exact
  // number applied.
  return HasGroundUnit(g, list) ? steps : SideDestroyed;
}

int32_t ApplyAirLosses(Game& g, int32_t unit, int32_t steps) {
  if (steps <= 0 || !g.ValidUnit(unit)) return 0;
  UnitRec& u = g.Unit(unit);
  const int32_t value = UnitAttackValue(g, unit);
  if (steps < value) {
    LoseStep(u);
    CountStepsLost(g, u.Side, steps);
    return steps;
  }
  RemoveUnitFromMap(g, unit);
  // Only what the unit had is booked: 5 steps against a value of 3 count as 3.
  CountStepsLost(g, u.Side, value);
  CountUnitsLost(g, u.Side, 1);
  return SideDestroyed;
}

int32_t LossPercent(int32_t steps, int32_t total) {
  if (steps <= 0) return 0;
  if (total <= 0) return 100;
  // Multiplying first keeps the fraction that integer division would lose: 1 of 3 gives 33, not 0.
  return steps * 100 / total;
}

}  // namespace ov
