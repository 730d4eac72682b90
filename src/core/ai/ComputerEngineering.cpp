/*
 * Gives the computer's demolition and repair orders. ComputerDemolitions goes through all units of
 * the side to move and has each suitable one selected before it is told to demolish;
 * ComputerRepair picks a single hex for one HQ.
 */
#include "ai/ComputerEngineering.h"

#include <vector>

#include "ai/ComputerOrders.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/MapSearches.h"
#include "rules/UnitKinds.h"
#include "turn/Engineering.h"

namespace ov {

void ComputerDemolitions(Game& g, Frontend& fe) {
  const int32_t side = g.Play.CurSide;
  const int32_t enemy = OtherSide(side);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    // More than 2 movement points must be left: a unit with 3 qualifies, one with 2 does not.
    if (u.Side != side || u.Status != StActive || u.Dmo <= 0 || u.MPLeft <= 2 || !g.ValidHex(u.Hex)) continue;
    fe.ProcessEvents();
    const HexRec& r = g.Hex(u.Hex);
    if (r.BombDmg != 0 || SideMarkOf(r, enemy) == 0) continue;
    if (!HexHasRail(g, u.Hex) && HexBridgeKind(g, u.Hex) == 0) continue;
    if (GiveOrder(g, fe, Order{OrderKind::SelectUnit, n, 0, 0})) GiveOrder(g, fe, Order{OrderKind::Demolish, n, 0, 0});
  }
}

bool ComputerRepair(Game& g, Frontend& fe, int32_t hq) {
  const int32_t from = g.Unit(hq).Hex;
  const int32_t engineer = EngineeringTarget(g, from);
  if (engineer == 0) return false;
  const int32_t eastmost = g.Play.CurSide == SideGerman ? SideExtremeCol(g, SideGerman, 2) : 0;
  int32_t best = -1;
  int32_t bestDist = 0;
  for (int32_t h : EngineeringTargets(g, from)) {
    if (g.Play.CurSide == SideGerman && HexRowCol(g, h).Col > eastmost) continue;
    const int32_t d = HexDistance(g, g.Unit(engineer).Hex, h);
    // Distance is measured from the engineer, not from the HQ, and on a tie the hex listed first
    // stays.
    if (best < 0 || d < bestDist) {
      best = h;
      bestDist = d;
    }
  }
  return best >= 0 && GiveOrder(g, fe, Order{OrderKind::Repair, 0, best, from});
}

}  // namespace ov
