/*
 * Decides which attackers follow up into a hex their attack emptied, then moves them as one group.
 * AdvanceAttackers first applies the tests that hold for the whole attack: the side's setting, an
 * empty target, a starting hex that need not be held and, for the computer, ComputerMayAdvance. It
 * then scores the attackers in list order with AdvanceScore, which draws from the game's random
 * generator, and hands the chosen units on in that same order, the first as the selected unit.
 */
#include "turn/AdvanceAttackers.h"

#include <limits>

#include "command/Selection.h"
#include "rules/Advance.h"
#include "rules/AttackSearch.h"
#include "rules/CombatShift.h"
#include "rules/Efficiency.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "turn/CombatMoves.h"

namespace ov {

namespace {

constexpr int32_t CityAdvanceLimit = 4;
// The computer keeps its advances within reach of the beaten formation's HQ.
constexpr int32_t FormationHQReach = 5;
constexpr int32_t ClassGuards = 14;
constexpr int32_t ClassGuardsArmour = 15;

// The HQ of side's formation group in play; 0 when none.
int32_t GroupHQ(const Game& g, int32_t side, int32_t group) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == side && u.IsHQ != 0 && u.Group == group && u.Status == StActive) return n;
  }
  return 0;
}

bool LeavesNoHold(const Game& g, int32_t atkHex) {
  const HexRec& h = g.Hex(atkHex);
  return h.Fort != 0 || h.AirField != 0 || h.HexVP != 0;
}

// The computer advances an HQ only along a road or rail, and no further than 5 hexes from
// the HQ of the formation it beat.
bool ComputerMayAdvance(const Game& g, int32_t defHex, const CombatSummary& summary) {
  // An HQ among the attackers settles it for the whole list: the road or rail test answers at once
  // and the distance below is not looked at.
  for (int32_t unit : summary.Attackers) {
    if (g.Unit(unit).IsHQ != 0) return HexHasRoad(g, defHex) || HexHasRail(g, defHex);
  }
  if (!g.ValidUnit(summary.FirstDefender)) return true;
  const UnitRec& first = g.Unit(summary.FirstDefender);
  if (first.Group == 0) return true;
  const int32_t hq = GroupHQ(g, first.Side, first.Group);
  return hq == 0 || HexDistance(g, g.Unit(hq).Hex, defHex) <= FormationHQReach;
}

int32_t AdvanceScore(Game& g, int32_t unit, int32_t atkHex, const CombatSummary& summary, bool combat) {
  // Draw counts from 0, so this is 1 to 6, and a unit needs a score above 3 to go. After column 13
  // with the defenders destroyed and 35 percent losses the modifiers are +2, +1 and -1, so a 2 is
  // enough if nothing else applies.
  int32_t score = g.Rng.Draw(6) + 1;
  const UnitRec& u = g.Unit(unit);
  if (combat) {
    if (summary.Column >= 13) score += 2;
    else if (summary.Column >= 11) score += 1;
    if (summary.DefendersDestroyed) ++score;
    if (summary.AttackerLossPercent > 50) score -= 2;
    else if (summary.AttackerLossPercent > 30) score -= 1;
  }
  if (const int32_t hq = BestSupportHQ(g, unit); hq != 0) score += g.Unit(hq).LdrRtg;
  const int32_t eff = UnitEfficiency(g, unit);
  if (eff == EffGood) ++score;
  if (eff <= EffPoor) --score;
  if (u.Side == SideGerman || u.UnitClass == ClassGuards || u.UnitClass == ClassGuardsArmour) ++score;
  if (g.Hex(atkHex).AirSupport != 0) ++score;
  return score - u.CSWarn;
}

}  // namespace

void AdvanceAttackers(Game& g, Frontend& fe, int32_t atkHex, int32_t defHex, const CombatSummary& summary,
                      bool combat) {
  if (summary.Attackers.empty() || !g.ValidHex(atkHex) || !g.ValidHex(defHex)) return;
  if (combat && summary.AttackersGone) return;
  const int32_t side = g.Unit(summary.Attackers.front()).Side;
  // The range test comes first because side then serves as an index into the setting.
  if (side < SideGerman || side > SideSoviet || g.Set.AdvanceAfterCombat[static_cast<size_t>(side)] == 0) return;
  if (g.Hex(defHex).UnitCnt > 0 || LeavesNoHold(g, atkHex)) return;
  if (ComputerMoving(g) && !ComputerMayAdvance(g, defHex, summary)) return;

  const size_t limit =
      HexCity(g, defHex) != 0 ? CityAdvanceLimit : std::numeric_limits<size_t>::max();
  std::vector<int32_t> advancing;
  for (int32_t unit : summary.Attackers) {
    // Scored before the other tests, so each attacker uses one draw even when the limit is reached
    // or it cannot enter; moving the call would shift later random results.
    const int32_t score = AdvanceScore(g, unit, atkHex, summary, combat);
    if (score > 3 && advancing.size() < limit && g.Unit(unit).Hex == atkHex && CanAdvanceInto(g, unit, atkHex, defHex)) {
      advancing.push_back(unit);
    }
  }
  if (advancing.empty()) return;
  SelectUnit(g, fe, advancing.front(), false, false);
  AdvanceList(g, fe, advancing, defHex);
}

}  // namespace ov
