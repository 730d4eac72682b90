/*
 * Detects whether an order has rolled dice or revealed an enemy unit. Construct the barrier before
 * the order runs, as it copies the dice counters and sightings then; call KeepIfCrossed on the
 * same game afterwards.
 */
#include "orders/UndoBarrier.h"

#include "orders/Snapshot.h"

namespace ov {

namespace {

// Which units of the other side the side can see.
std::vector<bool> Sighted(const Game& g, int32_t side) {
  std::vector<bool> seen(static_cast<size_t>(g.UnitCount) + 1, false);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    seen[static_cast<size_t>(n)] = u.Side != side && u.VisFlag != 0;
  }
  return seen;
}

}  // namespace

UndoBarrier::UndoBarrier(const Game& g)
    : Draws(g.Rng.Draws()), Scripted(g.Rng.ScriptedLeft()), Side(g.Play.CurSide), Seen(Sighted(g, Side)) {}

bool UndoBarrier::Crossed(const Game& g) const {
  if (g.Rng.Draws() != Draws || g.Rng.ScriptedLeft() != Scripted) return true;
  const std::vector<bool> now = Sighted(g, Side);
  for (size_t n = 0; n < now.size(); ++n) {
    // Only new sightings count. A unit that dropped out of sight is ignored, and a number beyond
    // the old list counts as unseen before.
    if (now[n] && (n >= Seen.size() || !Seen[n])) return true;
  }
  return false;
}

void UndoBarrier::KeepIfCrossed(Game& g) const {
  if (g.Record.KeepUndoStates && Crossed(g)) g.Record.UndoBase = KeepState(g);
}

}  // namespace ov
