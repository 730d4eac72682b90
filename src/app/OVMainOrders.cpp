// The main window's orders in play: every change it makes to the battle goes through
// Apply; the play commands are enabled exactly when they would do something; undo and the
// replay of the other side's last side-turn.

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "ActionLog.h"
#include "OVMain.h"
#include "SOrders.h"
#include "Theme.h"
#include "command/SelectionCommands.h"
#include "orders/Orders.h"
#include "orders/TargetModes.h"
#include "reports/WindowCaption.h"
#include "session/Driver.h"
#include "session/OrderCommands.h"
#include "session/Replay.h"
#include "session/Undo.h"

namespace app {

bool TOVMain::ApplyOrder(const ov::Order& o) {
  // One order at a time: a click that comes while an order or the computer is at work is
  // not taken for a part of it.
  if (Replaying() || WorkDepth > 0 || G.Play.AIPlaying != 0) return false;
  const int32_t turn = G.Play.CurTurn;
  const int32_t side = G.Play.CurSide;
  const WorkScope work(*this);
  const bool done = ov::GivePlayerOrder(Battle, Front, o);
  if (done && o.Kind == ov::OrderKind::BoardRail) ShowPanelText(*RailInd, ov::RailPointsPanel(G));
  if (done) AutosaveIfSideTurnBegan(turn, side);
  if (done) RefreshTargetMode();
  RefreshPlayCommands();
  return done;
}

// The dialog edits a copy: however it is closed, the orders it shows then are the side's,
// given as one order when they changed.
void TOVMain::StandingOrdersClick() {
  SOrders->exec();
  const ov::Order o{ov::OrderKind::StandingOrders, 0, SOrders->Advance(), SOrders->Threshold()};
  if (ov::WhyNot(G, o).empty()) ApplyOrder(o);
}

void TOVMain::RefreshPlayCommands() {
  // Work started by a direct core call, without a WorkScope, is over once nothing acts.
  if (WorkLocked && WorkDepth == 0 && G.Play.AIPlaying == 0) {
    EndWork();
    return;
  }
  // After an order, and when work ends: what it noted after the panels' last refresh.
  RefreshBattleWindows();
  // The title says when the battle has just ended.
  Front.SetCaption(ov::WindowCaption(G));
  const auto caption = ov::CommandModeCaption(G);
  Action(ov::Cmd::CommandMode)->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  if (CurState != ov::WindowState::Game || Replaying()) return;
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    if (const std::optional<bool> on = ov::PlayCommandEnabled(G, c)) SetCommandEnabled(c, *on);
  }
  // A greyed play command says why on the status line of its menu item; "Undo Move" also on
  // Ctrl+Z, the others on their keys.
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    if (!ov::PlayCommandEnabled(G, c)) continue;
    const QString why = QString::fromStdString(ov::WhyCommandIdle(G, c));
    Action(c)->setStatusTip(why);
    // The window has no status bar: a greyed menu item's own tip is where its reason shows.
    Action(c)->setToolTip(why);
    // A greyed button of a map-click command takes no click: its tip says why, under its own.
    if (QAbstractButton* button = Button(c); button != nullptr && ov::TargetModeOfCommand(c) != 0) {
      if (!button->property("PlainTip").isValid()) button->setProperty("PlainTip", button->toolTip());
      const QString tip = button->property("PlainTip").toString();
      button->setToolTip(why.isEmpty() ? tip : tip + "\n" + why);
    }
  }
}

void TOVMain::UndoClick() {
  if (Replaying()) return;
  ov::UndoMove(Battle, Front);
  RefreshTargetMode();
  RefreshPlayCommands();
}

void TOVMain::UndoShortcut() {
  if (CurState == ov::WindowState::Editor) {
    EditorUndoRedo(false);
    return;
  }
  if (CommandEnabled(ov::Cmd::UndoMove)) {
    UndoClick();
  } else if (CurState == ov::WindowState::Game && !Replaying()) {
    Front.PlaySoundNo(17, ov::SoundMode::Async);
    SetStatus(QString::fromStdString(ov::WhyNoUndo(G)), 0);
  }
}

// The replay runs on a copy of the battle put in the window's place, one order per
// message delay, and the battle comes back as it was when it ends or Escape is pressed.
void TOVMain::ReplayLastSideTurn() {
  if (Replaying()) return;
  ov::SideTurnReplay r = ov::LastSideTurnReplay(G);
  if (!r.Battle) {
    Front.PlaySoundNo(17, ov::SoundMode::Async);
    SetStatus(QString::fromStdString(ov::WhyNoReplay(G)), 0);
    return;
  }
  ReplayOrders.assign(r.Orders.begin(), r.Orders.end());
  ReplayNext = 0;
  // A received file's replay is watched by the receiving side, whose move it is still to be.
  const int32_t viewer = G.View.ViewerSide != 0 ? G.View.ViewerSide : G.Play.CurSide;
  const ov::ViewState view = G.View;
  LiveBattle = std::move(r.Battle);
  std::swap(Battle, *LiveBattle);
  Battle.View = view;
  Battle.View.ViewerSide = viewer;
  Battle.View.ShowReach = 0;
  CloseUnitsInHex();
  StsPnl->hide();
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    EnabledBeforeReplay[static_cast<size_t>(i)] = CommandEnabled(c);
    if (c != ov::Cmd::Exit) SetCommandEnabled(c, false);
  }
  DisplayMap();
  RefreshStatusPanels();
  SetStatus("Replay of the last side-turn. Escape ends it.", 3);
  ActionLog->BeginReplaySection("Replay of the last side-turn:");
  ReplayEscape->setEnabled(true);
  ReplayTimer->start(std::max(G.Set.MsgDelay, 1));
}

void TOVMain::ReplayStep() {
  // An adjutant's order replayed services the window: the next step waits until it is done.
  if (!Replaying() || WorkDepth > 0) return;
  if (ReplayNext >= ReplayOrders.size() || Closing) {
    EndReplay();
    return;
  }
  const WorkScope work(*this);
  const ov::Order o = ReplayOrders[ReplayNext++];
  ov::ReplayOrder(Battle, Front, o);
  Battle.View.ShowReach = 0;
  DisplayMap();
}

void TOVMain::EndReplay() {
  if (!Replaying()) return;
  // Not while a replayed order is at work on the replayed battle: it ends when that is done.
  if (WorkDepth > 0) {
    ReplayEndAsked = true;
    return;
  }
  ReplayEndAsked = false;
  ReplayTimer->stop();
  ReplayEscape->setEnabled(false);
  ActionLog->EndReplaySection();
  const ov::ViewState view = G.View;
  std::swap(Battle, *LiveBattle);
  LiveBattle.reset();
  ReplayOrders.clear();
  // Where the player scrolled and zoomed to stays; the rest of the view is the battle's.
  Battle.View.TopLeftHex = view.TopLeftHex;
  if (!MoveToPass) Battle.View.ViewerSide = 0;
  if (Closing) return;
  for (int i = 0; i < ov::CmdCount; ++i) {
    SetCommandEnabled(static_cast<ov::Cmd>(i), EnabledBeforeReplay[static_cast<size_t>(i)]);
  }
  PassReceivedMove();
  RefreshPlayCommands();
  // The replayed orders showed the replayed battle's turn, score and weather.
  RefreshStatusPanels();
  DisplayMap();
  if (G.ValidUnit(G.Play.SelUnit) && G.ValidHex(G.Play.SelUnitHex)) ShowUnitPanel(G.Play.SelUnitHex, 0);
  SetStatus("The replay has ended.", 0);
}

bool TOVMain::Replaying() const { return LiveBattle != nullptr; }

}  // namespace app
