// The computer's side-turn at the player's pace: the preference decides how long its moves,
// messages and sounds hold the window, never what the computer does.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "AppFixture.h"
#include "OVMain.h"
#include "orders/StateHash.h"
#include "rules/UnitKinds.h"
#include "session/Driver.h"
#include "session/OpenScenario.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

struct PacedTurn {
  int Waits = 0;
  uint64_t Hash = 0;
};

// The training battle begun against the computer, which plays the first side-turn at pace,
// every move shown; how often the game was held, and the battle it led to.
PacedTurn PlayComputerSideTurn(ov::ComputerPace pace) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetComputerPace(pace);
  w->Game().View.SoundOn = 1;
  w->Game().View.DetailMove = 1;
  w->Game().Set.MsgDelay = 0;
  EXPECT_TRUE(ov::OpenScenario(w->Game(), w->Fe(), path, true));
  const apptest::ModalAnswerer answers(nullptr);
  ov::BattleChoice choice;
  choice.ComputerSide = ov::SideSoviet;
  choice.VarFogOfWar = 0;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  const int before = w->Fe().Waits();
  ov::BeginBattleSession(w->Game(), w->Fe(), choice);
  EXPECT_EQ(w->Game().Play.CurSide, ov::SideGerman) << "the computer's side-turn is over";
  return {w->Fe().Waits() - before, ov::StateHash(w->Game())};
}

TEST(ComputerPace, InstantPlaysTheComputersSideTurnWithoutAWaitAndDecidesAsWatchingDoes) {
  const PacedTurn watched = PlayComputerSideTurn(ov::ComputerPace::WatchEachMove);
  EXPECT_GT(watched.Waits, 0) << "each move shown step by step";
  const PacedTurn instant = PlayComputerSideTurn(ov::ComputerPace::Instant);
  EXPECT_EQ(instant.Waits, 0);
  EXPECT_EQ(instant.Hash, watched.Hash);
}

TEST(ComputerPace, TheMenuItemNamesThePaceChangesItInTurnAndItIsKeptAcrossARestart) {
  TempAppDir dir;
  {
    auto w = MakeWindow(dir);
    QAction* item = w->ComputerPaceItem();
    EXPECT_EQ(item->text().remove('&'), "Computer moves: Watch each move");
    item->trigger();
    EXPECT_EQ(item->text().remove('&'), "Computer moves: Fast");
    item->trigger();
    EXPECT_EQ(item->text().remove('&'), "Computer moves: Instant");
    EXPECT_EQ(w->ComputerPace(), ov::ComputerPace::Instant);
    w->close();
  }
  auto again = MakeWindow(dir);
  EXPECT_EQ(again->ComputerPace(), ov::ComputerPace::Instant);
  EXPECT_EQ(again->ComputerPaceItem()->text().remove('&'), "Computer moves: Instant");
  again->ComputerPaceItem()->trigger();
  EXPECT_EQ(again->ComputerPaceItem()->text().remove('&'), "Computer moves: Watch each move");
}

}  // namespace
