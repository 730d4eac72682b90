#include "session/Replay.h"

#include "orders/Snapshot.h"
#include "session/Driver.h"

namespace ov {

std::unique_ptr<Game> ReplayFromStart(const Game& g, size_t count, Frontend& fe) {
  const BattleRecord& rec = g.Record;
  if (!rec.FromStart || !rec.Start.State || count > rec.Orders.size()) return nullptr;
  auto r = std::make_unique<Game>(g);
  RestoreSnapshot(*r, *rec.Start.State);
  BeginReplay(*r, fe, rec.Seed, rec.ComputerLogged);
  // Only the hand-overs within the orders replayed.
  std::span<const HandOverLink> links(rec.HandOvers);
  size_t within = 0;
  while (within < links.size() && links[within].OrderCount <= count) ++within;
  if (ReplayOrders(*r, fe, std::span<const Order>(rec.Orders).first(count), links.first(within)) != count) return nullptr;
  return r;
}

std::string WhyNoReplay(const Game& g) {
  const BattleRecord& rec = g.Record;
  if (g.Play.GameActive == 0) return "No battle is in progress.";
  // A battle logged before the computer's orders were plays them again from the dice: there is
  // nothing of its side-turns to show.
  if (!rec.ComputerLogged && (g.Set.ComputerSide == 1 || g.Set.ComputerSide == 2)) {
    return "The computer's side-turns are not kept for replay.";
  }
  if (!rec.LastSideTurn.State || !rec.SideTurnStart.State ||
      rec.SideTurnStart.OrderCount <= rec.LastSideTurn.OrderCount) {
    return "No side-turn has been played since the battle began or was loaded.";
  }
  return {};
}

SideTurnReplay LastSideTurnReplay(const Game& g) {
  SideTurnReplay out;
  if (!WhyNoReplay(g).empty()) return out;
  const BattleRecord& rec = g.Record;
  out.Battle = std::make_unique<Game>(g);
  RestoreSnapshot(*out.Battle, *rec.LastSideTurn.State);
  // The End Turn that closed it is the last order before the present side-turn.
  const size_t first = rec.LastSideTurn.OrderCount;
  const size_t end = rec.SideTurnStart.OrderCount - 1;
  out.Orders = std::span<const Order>(rec.Orders).subspan(first, end - first);
  return out;
}

}  // namespace ov
