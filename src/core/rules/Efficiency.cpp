/*
 * Rates units from movement allowance less fatigue, averages the ratings of a hex, and wears units
 * down. LowerEfficiency raises the fatigue that UnitEfficiency reads, and rewrites a broken unit's
 * record as Rabble.
 */
#include "rules/Efficiency.h"

#include <algorithm>

#include "rules/HexContents.h"
#include "rules/UnitKinds.h"

namespace ov {

int32_t UnitEfficiency(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  if (IsAirUnit(u)) return EffGood;
  // With BaseMP 9, an allowance of 9 and fatigue of 4 leave 5, which is "Fair".
  const int32_t v = u.MPAllow - u.Fatigue;
  switch (u.BaseMP) {
    case 9: return v > 6 ? EffGood : v > 3 ? EffFair : v >= 1 ? EffPoor : EffShot;
    case 6: return v > 4 ? EffGood : v > 2 ? EffFair : v >= 1 ? EffPoor : EffShot;
    case 4: return EffGood;
    default: return UnitCategory(u);  // static units: a foot unit rates "Poor"
  }
}

int32_t HexEfficiency(const Game& g, int32_t hex) {
  int32_t sum = 0;
  int32_t n = 0;
  for (int32_t unit : StackOf(g, hex)) {
    if (!g.ValidUnit(unit) || g.Unit(unit).IsHQ != 0) continue;
    sum += UnitEfficiency(g, unit);
    ++n;
  }
  if (n == 0) return 0;
  int32_t avg = sum / n;
  // Rounds on the tenths: 7 over 2 units gives 35 - 30 = 5 and goes up to 4; 10 over 3 gives 33 -
  // 30 = 3 and stays 3.
  if (sum * 10 / n - avg * 10 > 4) ++avg;
  return std::min(avg, 4);
}

int32_t LowerEfficiency(Game& g, int32_t unit) {
  UnitRec& u = g.Unit(unit);
  if (u.Status == StRabble || u.IsHQ != 0 || u.EffLossTurn >= u.BaseMP / 2) return 0;
  // Rated before the new fatigue counts, so only a unit already at "Shot" breaks.
  const int32_t before = UnitEfficiency(g, unit);
  u.Fatigue = std::min(u.Fatigue + 1, u.BaseMP);
  ++u.EffLossTurn;
  if (before > EffShot) return before - 1;
  u.Status = StRabble;
  u.UnitType = TypeInfantry;
  u.AtkStr = 0;
  u.DefStr = 1;
  u.CSSrc = 0;
  u.MPLeft = 0;
  u.BaseMP = 4;
  u.Fatigue = 0;
  return 0;
}

}  // namespace ov
