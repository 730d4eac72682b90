/*
 * Chooses where a German unit goes, with -1 meaning it stays. GermanMoveChoice first asks
 * GermanStayScore whether the unit must hold, and GermanHolds ends the choice before a candidate
 * is scored. Otherwise each candidate from CandidateHexes that does not cut command is scored, and
 * the first with the highest score above -1 wins. The scores lean on the helpers of HexScores,
 * several of which read the side to move, so the German side must be the one moving.
 */
#include <vector>

#include "ai/CommandNet.h"
#include "ai/HexScores.h"
#include "ai/MoveRules.h"
#include "ai/TaskUnits.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {
// Support troops that keep an air wing flying stay with it.
constexpr int32_t TypeAirGroundCrew = 22;
}  // namespace

int32_t GermanStayScore(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  const int32_t here = u.Hex;
  const HexRec& r = g.Hex(here);
  if (r.HexVP != 0) return GermanHolds;
  if (u.CSWarn != 0) return -9999;
  if (r.Fort != 0) return FortExposed(g, here) ? -8888 : GermanHolds;
  if (u.UnitType == TypeAirGroundCrew && HexAirCount(g, here) > 0) return GermanHolds;
  // The town is held when the rest of the stack defends with less than 1. With a stack defence of
  // 5 and DefStr 5 the result is -1 and the unit holds; with 7 it is 1 and the unit may go.
  if (HexCity(g, here) != 0 && HexCombatStrength(g, here, CombatDefence) - u.DefStr - 1 < 0) return GermanHolds;
  return -1;
}

int32_t GermanMoveChoice(const Game& g, int32_t unit, int32_t task) {
  const UnitRec& u = g.Unit(unit);
  const int32_t here = u.Hex;
  if (IsOffMap(g, here)) return -1;
  const std::vector<int32_t> candidates = CandidateHexes(g, unit);
  if (candidates.empty()) return -1;
  int32_t best = GermanStayScore(g, unit);
  if (best == GermanHolds) return -1;
  int32_t target = -1;
  if (best < 0) {
    target = GermanFallbackTarget(g, here);
    // Each stay score other than GermanHolds is negative and ends up as -1 here, so a candidate
    // scoring 0 already beats staying.
    best = -1;
  }
  const bool guarding = VPAdjacent(g, here, VPHeldByOwn);
  // A unit beside an own victory-point hex drops the fallback target, so distance no longer pulls
  // it away.
  if (guarding) target = -1;
  const bool scored = task == 1 || task == 2 || task == 6;
  const int32_t hereDefence = HexCombatStrength(g, here, CombatDefence);
  int32_t choice = -1;
  for (int32_t h : candidates) {
    if (CutsCommand(g, unit, task, h)) continue;
    int32_t s = 0;
    if (scored) {
      if (target >= 0) {
        s = 100 - HexDistance(g, h, target);
        if (task == 1 && HexHasRoad(g, h)) s += 10;
        if (task == 1 && HexHasRail(g, h)) s += 9;
      }
      if (guarding) {
        if (VPAdjacent(g, h, VPHeldByOwn)) {
          const int32_t d = HexCombatStrength(g, h, CombatDefence);
          // The unit shifts only to a hex it would make stronger than its present one. With DefStr
          // 3, 4 already there and 6 here, 7 > 6 gives 40; otherwise -5 loses to staying.
          if (u.DefStr + d > hereDefence) s = 10 * d;
          else s -= 5;
        } else {
          s -= 10;
        }
      }
      if (!EnemyNeighbourHexes(g, h, u.Side).empty()) {
        if (task == 1) {
          s = -1;
        } else if (VPAdjacent(g, h, VPHeldByEnemy)) {
          s += 20 * EstimateOdds(g, unit, h, EstimateBest);
        } else {
          const int32_t e = EstimateOdds(g, unit, h, EstimateBest);
          if (e > 7 && e < 10) s += 10 * e;
          else s = -1000;
        }
      }
      // The penalty outweighs the distance part, which is at most 100: at distance 30 without road
      // or rail, 70 - 101 = -31 loses to staying.
      if (task == 1 && !IsSafeHex(g, h, u.Side)) s -= 101;
      if (g.Hex(h).HexVP != 0 && HexOwner(g, h) == SideGerman) s += 1000;
      s += StackBonus(g, unit, task, h);
    }
    if (s > best) {
      best = s;
      choice = h;
    }
  }
  return choice;
}

}  // namespace ov
