/*
 * Destruction marks the unit StDestroyed and takes it out of its hex first; the leader and HQ
 * rolls that follow may then overwrite that status with StReinforcement and an entry turn.
 */
#include "rules/UnitRemoval.h"

#include "rules/LossStats.h"
#include "rules/StackOrder.h"

namespace ov {

namespace {

void ComeBackOn(UnitRec& u, int32_t turn) {
  u.Status = StReinforcement;
  u.EntryTurn = turn;
  u.IsHQ = IsHQReturning;
  u.DefStr = 1;
}

void LeaderFate(Game& g, int32_t unit) {
  UnitRec& u = g.Unit(unit);
  const int32_t die = g.Rng.Draw(6) + 1;
  const int32_t returnTurn = g.Play.CurTurn + LeaderReturnTurns + g.Rng.Draw(2);
  if (die <= 2 || g.Hdr.MaxTurns < returnTurn) {
    g.Play.LeaderLossUnit = unit;
    g.Play.LeaderLossSide = u.Side;
  } else {
    ComeBackOn(u, returnTurn);
  }
}

}  // namespace

void RemoveUnitFromMap(Game& g, int32_t unit) {
  if (!g.ValidUnit(unit)) return;
  UnitRec& u = g.Unit(unit);
  u.Status = StDestroyed;
  if (g.ValidHex(u.Hex)) RemoveUnitFromHex(g, unit, u.Hex);
  // Goes before the HQ test: a returning leader sets IsHQ to 10, outside 1..9, so the unit is not
  // drawn for twice. A unit whose leader is lost keeps its IsHQ and may still come back as an HQ.
  if (u.LdrRtg != 0) LeaderFate(g, unit);
  if (u.IsHQ >= 1 && u.IsHQ <= 9 && g.Set.RuleFlags[RuleHQReplacement] != 0) {
    const int32_t turn = g.Play.CurTurn + HQReturnMinTurns + g.Rng.Draw(HQReturnSpread);
    if (turn <= g.Hdr.MaxTurns) ComeBackOn(u, turn);
  }
}

void ReleaseReplacements(Game& g, int32_t hq) {
  if (!g.ValidUnit(hq)) return;
  int32_t lost = 0;
  for (int32_t n = 1; n <= g.ScnUnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Status == StAbsorbed && u.Absorbed == hq) {
      u.Status = StDestroyed;
      ++lost;
    }
  }
  CountUnitsLost(g, g.Unit(hq).Side, lost);
}

}  // namespace ov
