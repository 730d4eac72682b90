#include "session/Undo.h"

#include <optional>

#include "frontend/SilentFrontend.h"
#include "frontend/Sounds.h"
#include "orders/Orders.h"
#include "orders/Snapshot.h"
#include "session/Driver.h"

namespace ov {

namespace {

// The index of the last move of the player's that may be taken back.
std::optional<size_t> LastUndoableMove(const Game& g) {
  const BattleRecord& r = g.Record;
  for (size_t i = r.Orders.size(); i > r.UndoBase.OrderCount; --i) {
    if (r.Orders[i - 1].Kind == OrderKind::Move && r.Orders[i - 1].By == 0) return i - 1;
  }
  return std::nullopt;
}

}  // namespace

std::string WhyNoUndo(const Game& g) {
  if (g.Play.GameActive == 0) return "No battle is in progress.";
  if (g.Set.ComputerSide == g.Play.CurSide && g.Play.AIPlaying == 0) return ComputerMovingText;
  if (!g.Record.UndoBase.State) return "There is no move to undo.";
  if (!LastUndoableMove(g)) {
    const bool sideTurnBegan = g.Record.UndoBase.OrderCount == g.Record.SideTurnStart.OrderCount;
    return sideTurnBegan ? "There is no move to undo in this side-turn."
                         : "Moves before an attack, a die roll or a sighting of the enemy cannot be undone.";
  }
  return {};
}

bool UndoMove(Game& g, Frontend& fe) {
  if (const std::string why = WhyNoUndo(g); !why.empty()) {
    fe.PlaySoundNo(SoundRefused, SoundMode::Async);
    fe.ShowStatus(why, 0, false, 0);
    return false;
  }
  const size_t move = *LastUndoableMove(g);
  BattleRecord& r = g.Record;
  const std::vector<Order> again(r.Orders.begin() + static_cast<std::ptrdiff_t>(r.UndoBase.OrderCount),
                                 r.Orders.begin() + static_cast<std::ptrdiff_t>(move));
  RestoreSnapshot(g, *r.UndoBase.State);
  r.Orders.resize(r.UndoBase.OrderCount);
  // The orders between the base and the move are given again, unseen: they led to the
  // state just before the move and nothing in them rolled or revealed.
  SilentFrontend silent;
  ReplayOrders(g, silent, again, {});
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.DisplayMap();
  fe.RefreshPanels();
  if (g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Play.SelUnitHex)) {
    fe.ShowUnitPanel(g.Play.SelUnitHex, g.Play.MovingList.empty() ? 0 : g.Play.MovingList.front());
  } else {
    fe.HideUnitPanel();
  }
  fe.CommandsChanged();
  fe.ShowStatus("Move undone.", 0, false, 0);
  return true;
}

}  // namespace ov
