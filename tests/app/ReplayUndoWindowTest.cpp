// "Replay Last Side-Turn" and "Undo Move" in the window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "ActionLog.h"
#include "AppFixture.h"
#include "OVMain.h"
#include "orders/Snapshot.h"
#include "orders/StateHash.h"
#include "session/OrderCommands.h"
#include "session/Replay.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// The training battle begun hot-seat in a program folder of the test.
std::unique_ptr<app::TOVMain> ReplayTrainingWindow(const TempAppDir& dir) {
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  apptest::StartBattleAt(*w, path, 23);
  return w;
}

// Moves the first stack of the side to move that can go somewhere; its unit and destination.
std::pair<int32_t, int32_t> MoveAStack(app::TOVMain& w) {
  const int32_t to = apptest::SelectMovableUnit(w);
  const int32_t unit = w.Game().Play.SelUnit;
  if (to == ov::NoHex || !w.ApplyOrder({ov::OrderKind::Move, unit, to})) return {0, ov::NoHex};
  return {unit, to};
}

TEST(ReplayWindow, ShowsTheOtherSidesMovesAndLeavesTheBattleAsItWas) {
  TempAppDir dir;
  auto w = ReplayTrainingWindow(dir);
  EXPECT_FALSE(w->CommandEnabled(ov::Cmd::ReplaySideTurn)) << "no side-turn played yet";
  const auto [unit, to] = MoveAStack(*w);
  ASSERT_NE(unit, 0);
  ASSERT_TRUE(w->ApplyOrder({ov::OrderKind::EndTurn}));
  ASSERT_TRUE(w->CommandEnabled(ov::Cmd::ReplaySideTurn));
  const uint64_t before = ov::StateHash(w->Game());
  const ov::Game* live = &w->Game();

  w->Game().Set.MsgDelay = 30;
  w->Action(ov::Cmd::ReplaySideTurn)->trigger();
  ASSERT_TRUE(w->Replaying());
  EXPECT_FALSE(w->CommandEnabled(ov::Cmd::EndTurn)) << "the battle in play waits";
  EXPECT_FALSE(w->Button(ov::Cmd::EndTurn)->isEnabled());
  EXPECT_FALSE(w->Button(ov::Cmd::NextUnit)->isEnabled());
  EXPECT_EQ(w->Game().View.ViewerSide, 1);
  QTest::qWait(70);
  apptest::Screenshot(w.get(), "replay-last-side-turn");
  QTRY_VERIFY_WITH_TIMEOUT(!w->Replaying(), 5000);
  EXPECT_EQ(&w->Game(), live);
  EXPECT_EQ(ov::StateHash(w->Game()), before);
  EXPECT_EQ(w->Game().View.ViewerSide, 0);
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  EXPECT_EQ(w->StatusText(), "The replay has ended.");

  // Escape ends it at once.
  w->Action(ov::Cmd::ReplaySideTurn)->trigger();
  ASSERT_TRUE(w->Replaying());
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_FALSE(w->Replaying());
  EXPECT_EQ(ov::StateHash(w->Game()), before);
}

// Escape ends a replay whichever of the program's windows has the keyboard; the replay's lines
// stand apart in the action log, and the side-turn's own come back when it ends.
TEST(ReplayWindow, EscapeFromTheActionLogEndsItAndTheLogReturnsToTheSideTurn) {
  TempAppDir dir;
  auto w = ReplayTrainingWindow(dir);
  ASSERT_NE(MoveAStack(*w).first, 0);
  ASSERT_TRUE(w->ApplyOrder({ov::OrderKind::EndTurn}));
  w->show();
  w->ActionLog->show();
  const QStringList own = w->ActionLog->Lines();
  w->Game().Set.MsgDelay = 1000;
  w->Action(ov::Cmd::ReplaySideTurn)->trigger();
  ASSERT_TRUE(w->Replaying());
  EXPECT_EQ(w->ActionLog->Lines(), QStringList{"Replay of the last side-turn:"});
  QApplication::setActiveWindow(w->ActionLog);
  QTest::keyClick(w->ActionLog, Qt::Key_Escape);
  EXPECT_FALSE(w->Replaying());
  EXPECT_EQ(w->ActionLog->Lines(), own);
  EXPECT_TRUE(w->ActionLog->isVisible()) << "Escape ended the replay, not the log";
}

TEST(UndoWindow, CtrlZTakesBackAMoveAndSaysWhyWhenItCannot) {
  TempAppDir dir;
  auto w = ReplayTrainingWindow(dir);
  QApplication::setActiveWindow(w.get());
  EXPECT_FALSE(w->CommandEnabled(ov::Cmd::UndoMove));
  QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w->StatusText(), "There is no move to undo in this side-turn.");
  apptest::Screenshot(w.get(), "undo-refused");

  const ov::Game& g = w->Game();
  const auto [unit, to] = MoveAStack(*w);
  ASSERT_NE(unit, 0);
  const int32_t home = w->Game().Record.UndoBase.State->UnitTable[static_cast<size_t>(unit)].Hex;
  ASSERT_EQ(g.Unit(unit).Hex, to);
  ASSERT_TRUE(w->CommandEnabled(ov::Cmd::UndoMove));
  QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g.Unit(unit).Hex, home);
  EXPECT_EQ(w->StatusText(), "Move undone.");
  EXPECT_FALSE(w->CommandEnabled(ov::Cmd::UndoMove));
  // The selection made before the move stays: only the move is gone.
  EXPECT_EQ(g.Play.SelUnit, unit);
}

}  // namespace

namespace {

TEST(GreyedCommands, EveryGreyedPlayCommandSaysWhyAndItsKeySaysItInTheCommandBar) {
  TempAppDir dir;
  auto w = ReplayTrainingWindow(dir);
  QApplication::setActiveWindow(w.get());
  // A selected unit in the middle of the map cannot be centred; the replay has nothing to show.
  w->RunCommand(ov::Cmd::CenterUnit);
  w->RefreshPlayCommands();
  int greyed = 0;
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    if (ov::PlayCommandEnabled(w->Game(), c).value_or(true)) continue;
    ++greyed;
    EXPECT_FALSE(w->Action(c)->statusTip().isEmpty()) << w->Action(c)->text().toStdString();
  }
  EXPECT_GT(greyed, 0);
  EXPECT_EQ(w->Action(ov::Cmd::ReplaySideTurn)->statusTip().toStdString(), ov::WhyNoReplay(w->Game()));
  ASSERT_FALSE(w->CommandEnabled(ov::Cmd::CenterUnit));
  QTest::keyClick(w.get(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(w->StatusText(), "The selected unit is in the middle of the map already.");
}

}  // namespace
