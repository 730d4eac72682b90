#include "orders/HandOver.h"

#include "orders/Snapshot.h"
#include "turn/TurnSequence.h"

namespace ov {

bool HandOverDue(const Game& g) {
  const BattleRecord& r = g.Record;
  if (g.Set.PBEMGame == 0 || g.Play.GameActive == 0 || r.Orders.empty()) return false;
  if (r.Orders.back().Kind != OrderKind::EndTurn) return false;
  return r.HandOvers.empty() || r.HandOvers.back().OrderCount < r.Orders.size();
}

void PassHandOver(Game& g, Frontend& fe, const Digest& playedFrom) {
  BattleRecord& r = g.Record;
  r.HandOvers.push_back({r.Orders.size(), playedFrom});
  g.Rng.Seed(SideTurnSeed(r.Seed, playedFrom));
  NextSide(g, fe);
  r.SideTurnStart = KeepState(g);
  r.UndoBase = r.SideTurnStart;
}

}  // namespace ov
