/*
 * Works out where the computer's units should head and which HQ they answer to. ObjectivesFor
 * pairs Soviet HQs with victory-point hexes, and the result is stored in AITarget either directly
 * or through Plan orders. CommandingHQ climbs the formation tree to link other units to an HQ, and
 * NearestCSHQ serves units without a formation. Most searches go through NearestHexWhere, so a
 * unit must stand on the map before its nearest hex is sought.
 */
#include "ai/Objectives.h"

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/RoadRoute.h"
#include "rules/UnitKinds.h"
#include "ai/ComputerOrders.h"
#include "ai/NearestHex.h"
#include "ai/TaskUnits.h"

namespace ov {

namespace {

// The formation above group; a formation at the top of the tree is its own parent.
int32_t ParentOf(const Game& g, int32_t group) {
  // A group outside the table is returned unchanged, so callers see parent equal to group and stop
  // climbing.
  if (group <= 0 || group >= static_cast<int32_t>(g.GroupTable.size())) return group;
  const int32_t p = g.Group(group).ParentGroup;
  return p <= 0 || p >= static_cast<int32_t>(g.GroupTable.size()) ? group : p;
}

bool IsSovietHQOfSize(const Game& g, int32_t n, int32_t size) {
  const UnitRec& u = g.Unit(n);
  // An HQ whose ActTurn lies in a later turn gets no objective yet.
  return u.Side == SideSoviet && u.IsHQ != 0 && u.Status == StActive && u.UnitSize == size &&
         u.ActTurn <= g.Play.CurTurn && g.ValidHex(u.Hex);
}

}  // namespace

int32_t GroupHQ(const Game& g, int32_t side, int32_t group) {
  if (group <= 0) return 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == side && u.IsHQ != 0 && u.Group == group && u.Status == StActive) return n;
  }
  return 0;
}

int32_t CommandingHQ(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  const int32_t grp = u.Group;
  // With formation 12 under 5 under 1, p is 5 and q is 1. At the top of the tree the values
  // repeat, and the comparisons below skip a level already asked.
  const int32_t p = ParentOf(g, grp);
  const int32_t q = ParentOf(g, p);
  if (u.IsHQ == 0) {
    if (grp <= 0) return NearestCSHQ(g, unit);
    if (const int32_t hq = GroupHQ(g, u.Side, grp); hq != 0) return hq;
    if (p != grp) {
      if (const int32_t hq = GroupHQ(g, u.Side, p); hq != 0) return hq;
    }
    if (q != p) return GroupHQ(g, u.Side, q);
    return 0;
  }
  int32_t hq = 0;
  // An HQ asks one level only, the highest that exists. If no active HQ is found there it answers
  // to itself, without trying the levels between.
  if (q != p) hq = GroupHQ(g, u.Side, q);
  else if (p != grp) hq = GroupHQ(g, u.Side, p);
  else hq = GroupHQ(g, u.Side, grp);
  return hq != 0 ? hq : unit;
}

int32_t NearestCSHQ(const Game& g, int32_t unit) {
  const int32_t side = g.Unit(unit).Side;
  const int32_t hex = NearestHexWhere(g, g.Unit(unit).Hex, [&](int32_t h) {
    // These two cheap tests come before HexBestHQ, so the units of a hex are searched only where
    // the side stands.
    if (g.Hex(h).UnitCnt == 0 || HexOwner(g, h) != side) return false;
    const int32_t hq = HexBestHQ(g, h);
    return hq != 0 && g.Unit(hq).Side == side && g.Unit(hq).CSSrc != 0 && g.Unit(hq).CSWarn == 0;
  });
  return hex >= 0 ? HexBestHQ(g, hex) : 0;
}

std::vector<HQObjective> ObjectivesFor(const Game& g, Frontend& fe, int32_t size) {
  std::vector<HQObjective> out;
  for (int32_t n : SideUnitOrder(g, SideSoviet)) {
    if (g.ValidUnit(n) && IsSovietHQOfSize(g, n, size)) out.push_back({n, -1});
  }
  // All HQs are listed with target -1 before the first search, so those not yet served block no
  // hex. They choose in command order, and an earlier Front HQ keeps a small objective from later
  // ones.
  for (HQObjective& o : out) {
    fe.ProcessEvents();
    o.Target = NearestHexWhere(g, g.Unit(o.HQ).Hex, [&](int32_t h) {
      const HexRec& r = g.Hex(h);
      if (r.HexVP == 0 || HexOwner(g, h) == SideSoviet) return false;
      // For size 2 an objective of 50 points or more may be shared; one of 49 goes to a single
      // Front HQ.
      if (size != 2 || r.HexVP >= 50) return true;
      for (const HQObjective& other : out) {
        if (other.HQ != o.HQ && other.Target == h) return false;
      }
      return true;
    });
  }
  return out;
}

void AssignObjectives(Game& g, Frontend& fe, int32_t size) {
  for (const HQObjective& o : ObjectivesFor(g, fe, size)) g.Unit(o.HQ).AITarget = o.Target;
}

void GiveObjectives(Game& g, Frontend& fe, int32_t size) {
  // The order carries the HQ's present AIObjKind along, so only its target changes.
  for (const HQObjective& o : ObjectivesFor(g, fe, size)) GivePlan(g, fe, o.HQ, o.Target, g.Unit(o.HQ).AIObjKind);
}

int32_t ReinforcementObjective(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  if (u.Side == SideSoviet) {
    const int32_t hq = NearestCSHQ(g, unit);
    return hq != 0 ? g.Unit(hq).Hex : -1;
  }
  const int32_t col = HexRowCol(g, u.Hex).Col;
  int32_t ahead = -1;
  // Starting from the unit's own column makes the objective lie strictly east. Among hexes of the
  // same column the first found, the lowest index, is kept.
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
  // This last resort ignores who holds the hex and whether units stand on it.
  return NearestHexWhere(g, u.Hex, [&](int32_t h) { return g.Hex(h).HexVP != 0; });
}

bool HQRoadPath(Game& g, Frontend& fe, int32_t hq) {
  const UnitRec& u = g.Unit(hq);
  // The valid-hex test also covers an AITarget of -1, so no route is sought for an HQ without an
  // objective.
  if (!HexHasRoad(g, u.Hex) || !g.ValidHex(u.AITarget)) return false;
  return RoadRoute(g, fe, u.Hex, u.AITarget) != 0;
}

}  // namespace ov
