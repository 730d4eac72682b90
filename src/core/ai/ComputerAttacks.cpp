/*
 * Gives the computer's attack orders: a general scan, joint attacks on enemy-held objectives, and
 * one attack by a unit that has just moved. The two aimed kinds work in Stack mode and select the
 * unit before ordering its attack, which is dropped if the selection is refused.
 */
#include "ai/ComputerAttacks.h"

#include <vector>

#include "ai/ComputerOrders.h"
#include "rules/AttackSearch.h"
#include "rules/CombatOdds.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"

namespace ov {

void ComputerAttackScan(Game& g, Frontend& fe) { GiveOrder(g, fe, Order{OrderKind::ResolveAttacks, 0, 0, 0}); }

void SurroundedAttacks(Game& g, Frontend& fe) {
  const int32_t side = g.Play.CurSide;
  const int32_t enemy = OtherSide(side);
  SetCommandMode(g, fe, CmdStack);
  for (int32_t t = 0; t < g.Hdr.HexCount; ++t) {
    const HexRec& r = g.Hex(t);
    if (r.HexVP == 0 || r.UnitCnt == 0 || HexOwner(g, t) != enemy) continue;
    const int32_t need = r.HexVP > 49 ? 1 : 2;
    std::vector<int32_t> attackers;
    for (int32_t n : ListNeighbours(g, t)) {
      if (!g.ValidHex(n)) continue;
      const int32_t top = HexTopGround(g, n);
      if (top == 0 || g.Unit(top).Side != side) continue;
      // A neighbour whose odds column is 3 or lower neither attacks nor counts towards the number
      // needed.
      if (StackAttackStrength(g, n) == 0 || PredictOdds(g, n, t, 0) <= 3) continue;
      attackers.push_back(top);
    }
    if (static_cast<int32_t>(attackers.size()) <= need) continue;
    for (int32_t unit : attackers) {
      // The attackers were listed before the first fight. An earlier attack may have taken the hex
      // or cost a listed unit its place, so both are checked again each time.
      if (HexOwner(g, t) != enemy) break;
      fe.ProcessEvents();
      if (!InPlay(g.Unit(unit)) || !g.ValidHex(g.Unit(unit).Hex)) continue;
      if (GiveOrder(g, fe, Order{OrderKind::SelectUnit, unit, 0, 0})) {
        GiveOrder(g, fe, Order{OrderKind::Attack, unit, t, 0});
      }
    }
  }
}

void AfterMoveAttack(Game& g, Frontend& fe, int32_t unit) {
  SetCommandMode(g, fe, CmdStack);
  if (g.ValidUnit(unit) && InPlay(g.Unit(unit)) && g.ValidHex(g.Unit(unit).Hex)) {
    const int32_t column = AutoAttackMinOdds(g);
    const int32_t target = FindAttackAtOdds(g, column, unit, g.Unit(unit).Hex);
    if (target >= 0 && GiveOrder(g, fe, Order{OrderKind::SelectUnit, unit, 0, 0})) {
      GiveOrder(g, fe, Order{OrderKind::Attack, unit, target, 0});
    }
  }
  // Reached with or without an attack, so the caller can count on Unit mode.
  SetCommandMode(g, fe, CmdUnit);
}

}  // namespace ov
