/*
 * A hand-over is due when the last logged order is an End Turn that no link covers yet; passing it
 * records the link, seeds the dice and starts the next side.
 */
#include "orders/HandOver.h"

#include "orders/Snapshot.h"
#include "turn/TurnSequence.h"

namespace ov {

bool HandOverDue(const Game& g) {
  const BattleRecord& r = g.Record;
  if (g.Set.PBEMGame == 0 || g.Play.GameActive == 0 || r.Orders.empty()) return false;
  if (r.Orders.back().Kind != OrderKind::EndTurn) return false;
  // With 12 orders logged and a last link at 8, one is due; PassHandOver records 12 and it no
  // longer is.
  return r.HandOvers.empty() || r.HandOvers.back().OrderCount < r.Orders.size();
}

void PassHandOver(Game& g, Frontend& fe, HandOverLink link) {
  BattleRecord& r = g.Record;
  link.OrderCount = r.Orders.size();
  const bool opponentSecret = !r.HandOvers.empty() && !IsNone(r.HandOvers.back().Secret);
  // May refer into HandOvers, so the seed is computed before push_back can move the elements.
  const Digest& opponents = opponentSecret ? r.HandOvers.back().Secret : link.Commitment;
  g.Rng.Seed(IsNone(link.Secret) ? SideTurnSeed(r.Seed, link.Digest) : CommittedSideTurnSeed(link.Secret, opponents));
  r.HandOvers.push_back(link);
  NextSide(g, fe);
  r.SideTurnStart = KeepState(g);
  r.UndoBase = r.SideTurnStart;
}

}  // namespace ov
