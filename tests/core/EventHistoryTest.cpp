// The battle's lasting history of events: each side reads only what it may know, and the
// history lives through a save and a load. Headless, so that no dialog can wait on a player.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "TempDir.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "rules/UnitKinds.h"
#include "session/Driver.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "state/Game.h"
#include "turn/TurnSequence.h"
#include "views/EventRows.h"

namespace ov {
namespace {

// The training battle in a program folder of its own, begun with weather and seed 61; its
// reinforcements of both sides enter on turn 2.
struct TrainingBattle {
  TempDir Program;
  Game G;
  RecordingFrontend Fe;

  // computerSide: 1 or 2 the computer plays that side, 3 neither.
  explicit TrainingBattle(int32_t computerSide) {
    std::filesystem::create_directories(Program.Path / "Battles");
    for (const char* f : {"Training.scn", "ov.set", "ov.sdx"}) {
      std::filesystem::copy_file(std::filesystem::path(ORDAVIN_RUN_DIR) / "Battles" / f, Program.Path / "Battles" / f);
    }
    G.AppDir = Program.Str();
    EXPECT_TRUE(OpenScenario(G, Fe, Program / "Battles/Training.scn", true));
    BattleChoice c;
    c.ComputerSide = computerSide;
    c.WeatherOn = 1;
    c.Seed = 61;
    BeginBattleSession(G, Fe, c);
  }
  // End Turn until the battle stands at turn, side.
  void PlayTo(int32_t turn, int32_t side) {
    while (G.Play.GameActive != 0 && (G.Play.CurTurn != turn || G.Play.CurSide != side)) {
      ASSERT_TRUE(GivePlayerOrder(G, Fe, Order{OrderKind::EndTurn})) << WhyNot(G, Order{OrderKind::EndTurn});
    }
  }
};

// The Events window's text column for reader.
std::vector<std::string> EventTexts(const Game& g, int32_t reader) {
  std::vector<std::string> texts;
  for (const ViewRow& row : EventRows(g, reader)) texts.push_back(row.Cells.back());
  return texts;
}

bool Lists(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(EventHistory, EachSideReadsOnlyWhatItMayKnow) {
  TrainingBattle b(3);
  b.PlayTo(3, SideSoviet);
  const Game& g = b.G;
  // Hot-seat, the side to move reads.
  EXPECT_EQ(EventReader(g), SideSoviet);
  const std::vector<std::string> german = EventTexts(g, SideGerman);
  const std::vector<std::string> soviet = EventTexts(g, SideSoviet);
  int weather = 0;
  int arrivals[3] = {0, 0, 0};
  for (const BattleEvent& e : g.Play.Events) {
    if (e.Kind == EventKind::Weather) {
      ++weather;
      EXPECT_TRUE(Lists(german, e.Text) && Lists(soviet, e.Text)) << "both sides see the sky: " << e.Text;
    }
    if (e.Kind == EventKind::Reinforcements) {
      ASSERT_TRUE(e.Side == SideGerman || e.Side == SideSoviet) << e.Text;
      ++arrivals[e.Side];
      // Only the side they joined knows where reinforcements came in.
      EXPECT_TRUE(Lists(e.Side == SideGerman ? german : soviet, e.Text)) << e.Text;
      EXPECT_FALSE(Lists(e.Side == SideGerman ? soviet : german, e.Text)) << e.Text;
    }
  }
  EXPECT_GE(weather, 3) << "a weather event a turn";
  EXPECT_GE(arrivals[SideGerman], 1);
  EXPECT_GE(arrivals[SideSoviet], 1);

  // Once the battle is over everything is told.
  StopGame(b.G, b.Fe, 0);
  EXPECT_EQ(EventReader(g), 0);
  EXPECT_EQ(EventRows(g, EventReader(g)).size(), g.Play.Events.size());
}

TEST(EventHistory, AgainstTheComputerThePlayerAlwaysReads) {
  TrainingBattle b(SideSoviet);
  ASSERT_EQ(b.G.Play.CurSide, SideGerman) << "the computer played its side-turn";
  b.PlayTo(2, SideGerman);
  const Game& g = b.G;
  EXPECT_EQ(EventReader(g), SideGerman);
  for (const BattleEvent& e : g.Play.Events) {
    if (e.Kind == EventKind::Reinforcements && e.Side == SideSoviet) {
      EXPECT_FALSE(Lists(EventTexts(g, EventReader(g)), e.Text)) << "the computer's arrivals stay hidden";
    }
  }
}

TEST(EventHistory, TheHistoryOutlivesASaveAndALoadAndGoesOnAlike) {
  TrainingBattle b(3);
  b.PlayTo(3, SideGerman);
  ASSERT_GT(b.G.Play.Events.size(), 4u);
  std::filesystem::create_directories(b.Program.Path / "Games");
  b.G.SavedGamePath = b.Program / "Games/history.ovg";
  ASSERT_TRUE(SaveGame(b.G, b.Fe));

  Game loaded;
  loaded.AppDir = b.Program.Str();
  RecordingFrontend fe;
  ASSERT_TRUE(LoadGameFile(loaded, fe, b.G.SavedGamePath)) << testing::PrintToString(fe.BoxTexts());
  EXPECT_EQ(loaded.Play.Events, b.G.Play.Events);
  for (int32_t reader : {SideGerman, SideSoviet}) {
    EXPECT_EQ(EventTexts(loaded, reader), EventTexts(b.G, reader)) << "read by side " << reader;
  }
  // Both go on to the next turn's events alike.
  for (Game* g : {&b.G, &loaded}) {
    ASSERT_TRUE(Apply(*g, fe, Order{OrderKind::EndTurn}));
    ASSERT_TRUE(Apply(*g, fe, Order{OrderKind::EndTurn}));
  }
  EXPECT_EQ(loaded.Play.Events, b.G.Play.Events);
  EXPECT_EQ(loaded.Play.CurTurn, 4);

  // The saved game's own format has no place for the history: without its log a new one begins.
  std::filesystem::remove(b.Program / "Games/history.ovl");
  Game bare;
  bare.AppDir = b.Program.Str();
  ASSERT_TRUE(LoadGameFile(bare, fe, b.G.SavedGamePath)) << testing::PrintToString(fe.BoxTexts());
  EXPECT_TRUE(bare.Play.Events.empty());
}

}  // namespace
}  // namespace ov
