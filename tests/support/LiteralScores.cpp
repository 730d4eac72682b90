/*
 * Answers the computer's safety, distance and target questions by scanning hexes 0 to HexCount - 1
 * with a running best. The best changes only on a strictly better value, so ties go to the lowest
 * hex index. LiteralReinforcementObjective uses LiteralNearestCSHQ for Soviet units, and
 * LiteralObjectives alone writes to the game, in AITarget.
 */
#include "LiteralScores.h"

#include <algorithm>

#include "ai/TaskUnits.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"

namespace ov {

bool LiteralIsSafeHex(const Game& g, int32_t hex, int32_t side) {
  // The comparison below is strict: with a defence of 5, def is 6, so an attack of 6 still leaves
  // the hex safe and 7 does not.
  const int32_t def = HexCombatStrength(g, hex, CombatDefence) + 1;
  for (int32_t i = 0; i < g.Hdr.HexCount; ++i) {
    if (HexOwner(g, i) == side) continue;
    if (HexDistance(g, hex, i, HexDistanceGrid) < 6 && HexDistance(g, hex, i) < 4 && StackAttackStrength(g, i) > def) {
      return false;
    }
  }
  return true;
}

int32_t LiteralForestDistance(const Game& g, int32_t hex) {
  int32_t best = 999;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (HexHasForest(g, h)) best = std::min(best, HexDistance(g, hex, h, HexDistanceGrid));
  }
  return best;
}

// Tracks two candidates in one pass over occupied victory-point hexes, whoever holds them. One in
// a lower column wins even when farther: from column 10, a western hex at distance 8 beats an
// eastern one at 2. Gives -1 when there is none.
int32_t LiteralGermanFallbackTarget(const Game& g, int32_t hex) {
  const int32_t col = HexRowCol(g, hex).Col;
  int32_t west = -1;
  int32_t westDist = 0;
  int32_t any = -1;
  int32_t anyDist = 0;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    const HexRec& r = g.Hex(h);
    if (r.HexVP == 0 || r.UnitCnt == 0) continue;
    const int32_t d = HexDistance(g, hex, h);
    if (any < 0 || d < anyDist) {
      any = h;
      anyDist = d;
    }
    if (HexRowCol(g, h).Col < col && (west < 0 || d < westDist)) {
      west = h;
      westDist = d;
    }
  }
  return west >= 0 ? west : any;
}

int32_t LiteralNearestCSHQ(const Game& g, int32_t unit) {
  const int32_t side = g.Unit(unit).Side;
  int32_t best = 0;
  int32_t bestDist = 0;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (g.Hex(h).UnitCnt == 0 || HexOwner(g, h) != side) continue;
    const int32_t hq = HexBestHQ(g, h);
    // Only the HQ that HexBestHQ names is tried; if it fails here, the whole hex is passed over.
    if (hq == 0 || g.Unit(hq).Side != side || g.Unit(hq).CSSrc == 0 || g.Unit(hq).CSWarn != 0) continue;
    const int32_t d = UnitDistance(g, unit, hq);
    if (best == 0 || d < bestDist) {
      best = hq;
      bestDist = d;
    }
  }
  return best;
}

int32_t LiteralReinforcementObjective(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  if (u.Side == SideSoviet) {
    const int32_t hq = LiteralNearestCSHQ(g, unit);
    return hq != 0 ? g.Unit(hq).Hex : -1;
  }
  const int32_t col = HexRowCol(g, u.Hex).Col;
  int32_t ahead = -1;
  // Starting from the unit's own column admits only hexes farther east, and the easternmost wins,
  // not the nearest.
  int32_t aheadCol = col;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (g.Hex(h).HexVP <= 25 || g.Hex(h).UnitCnt == 0 || HexOwner(g, h) != SideGerman) continue;
    if (AdjacentEnemyUnit(g, h, SideGerman) != 0) continue;
    const int32_t c = HexRowCol(g, h).Col;
    if (c > aheadCol) {
      ahead = h;
      aheadCol = c;
    }
  }
  if (ahead >= 0) return ahead;
  int32_t nearest = -1;
  int32_t nearestDist = 0;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (g.Hex(h).HexVP == 0) continue;
    const int32_t d = HexDistance(g, u.Hex, h);
    if (nearest < 0 || d < nearestDist) {
      nearest = h;
      nearestDist = d;
    }
  }
  return nearest;
}

std::vector<int32_t> LiteralObjectives(Game& g, int32_t size) {
  std::vector<int32_t> hqs;
  for (int32_t n : SideUnitOrder(g, SideSoviet)) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == SideSoviet && u.IsHQ != 0 && u.Status == StActive && u.UnitSize == size &&
        u.ActTurn <= g.Play.CurTurn && g.ValidHex(u.Hex)) {
      hqs.push_back(n);
    }
  }
  // Old targets must go first, or the sharing test below would see choices from an earlier call.
  // HQs earlier in the order then pick first.
  for (int32_t n : hqs) g.Unit(n).AITarget = -1;
  for (int32_t n : hqs) {
    int32_t best = -1;
    int32_t bestDist = 0;
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      const HexRec& r = g.Hex(h);
      if (r.HexVP == 0 || HexOwner(g, h) == SideSoviet) continue;
      bool taken = false;
      // Only size 2 is kept from sharing: a hex worth 49 goes to one HQ, one worth 50 to several.
      for (int32_t other : hqs) taken = taken || (size == 2 && r.HexVP < 50 && other != n && g.Unit(other).AITarget == h);
      if (taken) continue;
      const int32_t d = HexDistance(g, g.Unit(n).Hex, h);
      if (best < 0 || d < bestDist) {
        best = h;
        bestDist = d;
      }
    }
    g.Unit(n).AITarget = best;
  }
  std::vector<int32_t> targets;
  // Unit n lands at index n - 1.
  for (int32_t n = 1; n <= g.UnitCount; ++n) targets.push_back(g.Unit(n).AITarget);
  return targets;
}

}  // namespace ov
