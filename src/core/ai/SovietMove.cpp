/*
 * Chooses where a Soviet unit goes, with -1 meaning it stays. SovietMoveChoice finds the unit's
 * target, scores staying with SovietStayScore and then scores each candidate that does not cut
 * command by a formula for its task. Stay and move scores are compared directly, so a change to a
 * weight on one side shifts the balance with the other. HQs on a road route are led by the
 * PathMark values set beforehand, other aimed units by distance. StackBonus serves the German rule
 * as well.
 */
#include <vector>

#include "ai/CommandNet.h"
#include "ai/HexScores.h"
#include "ai/MoveRules.h"
#include "ai/Objectives.h"
#include "ai/TaskUnits.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

constexpr int32_t Never = -9999;
// This value doubles as a signal: SovietMoveChoice compares the stay score with it to learn that
// an HQ stands alone beside an enemy. No other stay score may take it.
constexpr int32_t LoneHQ = -777;
constexpr int32_t OffMapStay = 9999;

bool HasEnemyNeighbours(const Game& g, int32_t hex, int32_t side) {
  return !EnemyNeighbourHexes(g, hex, side).empty();
}

int32_t NavalScore(const Game& g, int32_t unit, int32_t hex, bool stay, bool reachable) {
  int32_t s = 0;
  // An attack needs movement left on arrival, so enemies beside a hex that uses it all up do not
  // count. A ship that stays needs no such margin.
  if (HasEnemyNeighbours(g, hex, g.Unit(unit).Side) && (stay || reachable)) {
    const int32_t e = EstimateOdds(g, unit, hex, EstimateBest);
    // Column 8 is the lowest worth attacking and adds 40; column 10 adds 80.
    if (e > 7) s += (e - 6) * 20;
    else if (stay) return Never;
    else s = Never;
  }
  if (HexBridgeKind(g, hex) != 0) s += 25;
  if (SideMarkOf(g.Hex(hex), SideGerman) != 0) s += 30;
  return s;
}

int32_t PartisanMoveScore(const Game& g, int32_t unit, int32_t hex, bool reachable) {
  // ForestDistance answers 999 when no forest lies within 3, which turns into Never.
  int32_t s = ForestDistance(g, hex, 3) <= 3 ? 10 : Never;
  if (HasEnemyNeighbours(g, hex, g.Unit(unit).Side) && reachable) {
    const int32_t e1 = EstimateOdds(g, unit, hex, EstimateBest);
    const int32_t e2 = EstimateOdds(g, unit, hex, EstimateWorst);
    // Both the best and the worst column must be 10 or more, so one strong neighbour rules the hex
    // out. At a best column of 10 the bonus is 60.
    if (e1 > 9 && e2 > 9) s += (e1 - 7) * 20;
    else s = Never;
  }
  if (HexHasRoad(g, hex)) s += 10;
  if (HexHasRail(g, hex)) s += 15;
  if (HexBridgeKind(g, hex) != 0) s += 25;
  if (SideMarkOf(g.Hex(hex), SideGerman) != 0) s += 30;
  // Bomb damage comes last so that it wipes out all bonuses gathered before it.
  if (g.Hex(hex).BombDmg != 0) s = Never;
  return s;
}

int32_t PartisanStayScore(const Game& g, int32_t unit, int32_t hex) {
  if (ForestDistance(g, hex, 3) > 3) return Never;
  int32_t s = 10;
  if (HexHasRoad(g, hex)) s += 10;
  if (HexHasRail(g, hex)) s += 15;
  // Bridge and German mark count 5 less here than in the move score, so a like hex elsewhere can
  // draw the partisan on.
  if (HexBridgeKind(g, hex) != 0) s += 20;
  if (SideMarkOf(g.Hex(hex), SideGerman) != 0) s += 25;
  if (HasEnemyNeighbours(g, hex, g.Unit(unit).Side)) {
    const int32_t e = EstimateOdds(g, unit, hex, EstimateBest);
    // Staying asks less than moving: only the best column counts, and 8 is enough.
    if (e > 7) s += (e - 6) * 20;
    else return Never;
  }
  if (g.Hex(hex).BombDmg != 0) return Never;
  return s;
}

// The objective of a unit of task 1, 2 or 6; -1 when it has none.
int32_t SovietTarget(const Game& g, int32_t unit, int32_t task) {
  const UnitRec& u = g.Unit(unit);
  if (task == TaskHQ) return u.AITarget >= 0 ? u.AITarget : -1;
  const int32_t hq = CommandingHQ(g, unit);
  if (hq == 0 || g.Unit(hq).AITarget < 0) return -1;
  // A unit with a supply warning heads for its HQ instead of the objective. The HQ must have an
  // objective even then, or the unit has no target.
  return u.CSWarn != 0 ? g.Unit(hq).Hex : g.Unit(hq).AITarget;
}

int32_t DistanceScore(const Game& g, int32_t task, int32_t hex, int32_t target, int32_t lineRoad) {
  // Each step nearer is worth 2 points: 10 steps away gives 180. Road then breaks ties for a line
  // unit, with 3 for a move against 2 for staying, so between two road hexes at equal distance
  // moving wins, 183 to 182.
  int32_t s = 200 - 2 * HexDistance(g, hex, target);
  if (HexHasRoad(g, hex)) s += task == TaskHQ ? 10 : task == TaskLine ? lineRoad : 0;
  if (task == TaskHQ && HexHasRail(g, hex)) s += 9;
  return s;
}

int32_t ObjectiveMoveScore(const Game& g, int32_t unit, int32_t task, int32_t hex, int32_t target, bool roadPath,
                           bool lone, bool atObjective) {
  const UnitRec& u = g.Unit(unit);
  const HexRec& r = g.Hex(hex);
  int32_t s = 0;
  if (task == TaskHQ && roadPath) {
    // On a road route the mark replaces distance, and a higher mark scores more: 4 gives 200. A
    // hex off the route starts from 0.
    if (r.PathMark != 0) s = r.PathMark * 50;
    if (r.FloodCost > 6) s -= 500;
  } else {
    s = DistanceScore(g, task, hex, target, 3);
  }
  s += StackBonus(g, unit, task, hex);
  if (HasEnemyNeighbours(g, hex, u.Side)) {
    if (task == TaskHQ) {
      // This replaces the score so far. A lone HQ beside an enemy may join a stack of 3 for 104
      // points, while other hexes beside enemies get -101.
      s = lone && r.UnitCnt > 1 ? r.UnitCnt + 101 : -101;
    } else if (r.FloodCost < u.MPLeft) {
      if (VPAdjacent(g, hex, VPHeldByEnemy)) {
        if (u.AtkStr < 2) {
          s -= 1000;
        } else if (atObjective) {
          const int32_t joined = StackAttackStrength(g, hex) + u.AtkStr;
          // A unit already beside an enemy objective moves only to gather a stronger stack. If 8
          // would attack from the new hex against 6 from the present one, the score is 8000; an
          // equal stack loses 500.
          if (joined > StackAttackStrength(g, u.Hex)) s = joined * 1000;
          else s -= 500;
        } else {
          s += 20 * EstimateOdds(g, unit, hex, EstimateBest);
        }
      } else {
        const int32_t e = EstimateOdds(g, unit, hex, EstimateBest);
        // Away from objectives, columns 5 to 9 add 50 to 90 points.
        if (e > 4 && e < 10) s += 10 * e;
      }
    }
  }
  // Being unsafe overrides everything an HQ has collected, including the score for joining a
  // stack.
  if (task == TaskHQ && !IsSafeHex(g, hex, u.Side)) s = -101;
  // A unit stronger in defence than in attack is drawn to a weakly defended victory-point hex as
  // its garrison.
  if (task != TaskHQ && r.HexVP != 0 && HexCombatStrength(g, hex, CombatDefence) < 5 && u.DefStr > u.AtkStr) {
    s += 1000;
  }
  return s;
}

// Victory points count only for a hex that is held: the last unit on one keeps it rather
// than give its points away for a move, however tempting. An HQ left behind by its corps holds
// it too, though a lone HQ otherwise always seeks company.
bool HoldsVictoryHexAlone(const Game& g, int32_t unit, int32_t task) {
  const HexRec& r = g.Hex(g.Unit(unit).Hex);
  return (task == TaskLine || task == TaskSupport || task == TaskHQ) && r.HexVP != 0 && r.UnitCnt == 1;
}

}  // namespace

int32_t StackBonus(const Game& g, int32_t unit, int32_t task, int32_t hex) {
  const HexRec& r = g.Hex(hex);
  if (r.UnitCnt == 0) return 0;
  const UnitRec& u = g.Unit(unit);
  const bool naval = HexHasNaval(g, hex);
  // An HQ gains 150 from a stack of 3 without an HQ and loses 50 if one is there. An HQ that is no
  // naval unit gets nothing from a hex with ships.
  if (task == TaskHQ && (!naval || IsNavalUnit(u))) return HexBestHQ(g, hex) != 0 ? -50 : 50 * r.UnitCnt;
  if (UnitCategory(u) == CatSupport && !naval) return 10 * r.UnitCnt;
  return 0;
}

int32_t SovietStayScore(const Game& g, int32_t unit, int32_t task, int32_t target, bool roadPath) {
  const UnitRec& u = g.Unit(unit);
  const int32_t here = u.Hex;
  if (IsOffMap(g, here)) return OffMapStay;
  if (task == TaskNaval) return NavalScore(g, unit, here, true, true);
  if (task == TaskPartisan) return PartisanStayScore(g, unit, here);
  // On a road route the present hex starts at 0, so a marked hex ahead wins easily.
  int32_t s = task == TaskHQ && roadPath ? 0 : DistanceScore(g, task, here, target, 2);
  if (HasEnemyNeighbours(g, here, u.Side)) {
    if (task == TaskHQ) {
      if (g.Hex(here).UnitCnt < 2) return LoneHQ;
      s = -1;
    } else {
      const int32_t e = EstimateOdds(g, unit, here, EstimateBest);
      // Good odds from the present hex keep the unit there: column 7 adds 70.
      if (e > 6) s += 10 * e;
    }
  }
  if (VPAdjacent(g, here, VPHeldByEnemy) && u.AtkStr < 2) s -= 500;
  if (task == TaskHQ && !IsSafeHex(g, here, u.Side)) s -= 101;
  // The unit's own share is taken off first. A stack defending with 9 of which 6 is this unit
  // leaves 3, below 5, so it stays with 1000 more.
  if (task == TaskLine && g.Hex(here).HexVP != 0 && HexCombatStrength(g, here, CombatDefence) - u.DefStr < 5) {
    s += 1000;
  }
  // Being alone outweighs the rest of the score for an HQ or support unit, so nearly any candidate
  // with company is better.
  if ((task == TaskHQ || task == TaskSupport) && g.Hex(here).UnitCnt < 2) return -101;
  return s;
}

int32_t SovietMoveChoice(const Game& g, int32_t unit, int32_t task, bool roadPath) {
  const UnitRec& u = g.Unit(unit);
  if (IsOffMap(g, u.Hex)) return -1;
  int32_t target = -1;
  const bool aimed = task == TaskHQ || task == TaskLine || task == TaskSupport;
  if (aimed) {
    target = SovietTarget(g, unit, task);
    // A unit without a target, or one holding a victory-point hex alone, stays before any
    // candidate is looked at.
    if (target < 0 || HoldsVictoryHexAlone(g, unit, task)) return -1;
  }
  const bool atObjective = VPAdjacent(g, u.Hex, VPHeldByEnemy);
  const std::vector<int32_t> candidates = CandidateHexes(g, unit);
  if (candidates.empty()) return -1;
  int32_t best = SovietStayScore(g, unit, task, target, roadPath);
  const bool lone = best == LoneHQ;
  int32_t choice = -1;
  for (int32_t h : candidates) {
    if (CutsCommand(g, unit, task, h)) continue;
    // Strictly less means movement is left on arrival, which the naval and partisan scores need
    // before they count an attack.
    const bool reachable = g.Hex(h).FloodCost < u.MPLeft;
    int32_t s = 0;
    if (task == TaskNaval) s = NavalScore(g, unit, h, false, reachable);
    else if (task == TaskPartisan) s = PartisanMoveScore(g, unit, h, reachable);
    else if (aimed) s = ObjectiveMoveScore(g, unit, task, h, target, roadPath, lone, atObjective);
    // Only a strictly higher score replaces the choice, so the earliest of equal candidates stays.
    if (s > best) {
      best = s;
      choice = h;
    }
  }
  return choice;
}

}  // namespace ov
