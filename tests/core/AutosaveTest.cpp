/*
 * Checks that autosaves rotate per game and that an interrupted battle can be found and resumed. A
 * fixture battle is played by EndTurn orders with WriteAutosave called between them, as ending a
 * turn is not relied on to save. File names come from the battle, turn and side of the current
 * state, so a test must take the name before it plays on. The last test hands just the two folders
 * to a new Game, as after a restart, and compares state hashes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "SymbolSetFixture.h"
#include "TempDir.h"
#include "files/BattleLogFile.h"
#include "files/DiskFiles.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "session/Autosave.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"

namespace ov {
namespace {

// The fixture battle begun hot-seat, the player's files in a folder of their own.
struct AutosavedBattle {
  // The folders are declared before the game, so they are destroyed after it.
  FixtureAppDir App;
  TempDir User;
  Game G;
  RecordingFrontend Fe;

  AutosavedBattle() {
    G.AppDir = App.Dir.Str();
    G.UserDir = User.Str();
    // A constructor cannot use ASSERT_TRUE, which returns from the function it stands in, so a
    // failed opening is recorded and the set-up goes on.
    EXPECT_TRUE(OpenScenario(G, Fe, App.ScnPath, true));
    BattleChoice choice;
    choice.WeatherOn = 0;
    choice.Seed = 7;
    StartNewBattle(G, Fe, choice);
  }
  // A failed assertion leaves just this helper; the calling test carries on.
  void EndTurn() { ASSERT_TRUE(Apply(G, Fe, Order{OrderKind::EndTurn})); }
};

std::vector<std::string> BattleFilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // The order logs lie in the same folder, and the filter keeps them out of the count.
    if (name.ends_with(".ovg")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Autosave, KeepsTheLastFiveSideTurnsNamedByBattleTurnAndSide) {
  AutosavedBattle b;
  const int32_t firstSide = b.G.Play.CurSide;
  EXPECT_EQ(AutosaveFileName(b.G),
            std::string("vistula - Turn 1 - ") + (firstSide == 1 ? "German" : "Soviet") + ".ovg");
  std::vector<std::string> written;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(WriteAutosave(b.G));
    written.push_back(AutosaveFileName(b.G));
    // The same side-turn kept again replaces its file rather than pushing an older one out.
    ASSERT_TRUE(WriteAutosave(b.G));
    b.EndTurn();
  }
  // Seven side-turns are written, so the last five are those of i = 2 to 6 and the first two must
  // have gone.
  std::vector<std::string> kept(written.end() - AutosavesKept, written.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(BattleFilesIn(AutosaveFolder(b.G)), kept);
  for (const std::string& name : kept) EXPECT_TRUE(FileExists(BattleLogPath(AutosaveFolder(b.G) + "/" + name)));
  EXPECT_FALSE(FileExists(BattleLogPath(AutosaveFolder(b.G) + "/" + written.front()))) << "its log goes with it";
}

// A game's five side-turns never push out another battle's autosave, nor one of the same
// battle played against the computer.
TEST(Autosave, EachGameKeepsItsOwnLastFive) {
  struct Case {
    const char* What;
    std::string ScnPath;  // empty: the same battle
    int32_t ComputerSide;
  };
  for (const Case& c : {Case{"another battle", "/elsewhere/training.scn", 3}, Case{"against the computer", "", 1}}) {
    AutosavedBattle b;
    const std::string battle = b.G.ScnPath;
    const int32_t seats = b.G.Set.ComputerSide;
    // Only the path held in the game changes; no other scenario is opened, as a different path is
    // enough to make it another battle here.
    if (!c.ScnPath.empty()) b.G.ScnPath = c.ScnPath;
    b.G.Set.ComputerSide = c.ComputerSide;
    ASSERT_TRUE(WriteAutosave(b.G)) << c.What;
    const std::string other = AutosaveFileName(b.G);
    b.G.ScnPath = battle;
    b.G.Set.ComputerSide = seats;
    ASSERT_NE(AutosaveFileName(b.G), other) << c.What;
    // The bound is inclusive, giving one write more than are kept, so this game must drop its own
    // oldest file while the other game's stays.
    for (size_t i = 0; i <= AutosavesKept; ++i) {
      ASSERT_TRUE(WriteAutosave(b.G)) << c.What;
      b.EndTurn();
    }
    const std::vector<std::string> files = BattleFilesIn(AutosaveFolder(b.G));
    // The kept files of this game plus the single one of the other.
    EXPECT_EQ(files.size(), AutosavesKept + 1) << c.What;
    EXPECT_TRUE(std::count(files.begin(), files.end(), other) == 1) << c.What;
  }
}

TEST(Autosave, TheLatestIsOfferedUntilTheBattleIsLeftAndLoadsToItsHashFromItsLog) {
  AutosavedBattle b;
  EXPECT_FALSE(FindInterruptedBattle(b.G)) << "nothing was kept yet";
  b.EndTurn();
  b.EndTurn();
  ASSERT_TRUE(WriteAutosave(b.G));
  const uint64_t hash = StateHash(b.G);
  const int32_t turn = b.G.Play.CurTurn;
  // The state now differs from the saved one, so the hash and turn had to be taken before this
  // order.
  b.EndTurn();  // played on after the autosave: lost with the program

  Game next;
  next.AppDir = b.G.AppDir;
  next.UserDir = b.G.UserDir;
  const auto offer = FindInterruptedBattle(next);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->Turn, turn);
  EXPECT_EQ(ResumeQuestion(*offer), "Resume the battle interrupted at turn " + std::to_string(turn) + "?");
  ASSERT_TRUE(LoadGameFile(next, b.Fe, offer->Path));
  EXPECT_EQ(StateHash(next), hash);
  EXPECT_TRUE(next.Record.FromStart) << "rebuilt from its order log";

  // Forgetting withdraws the offer but must not delete the file it pointed to.
  ForgetInterruptedBattle(next);
  EXPECT_FALSE(FindInterruptedBattle(next));
  EXPECT_TRUE(FileExists(offer->Path)) << "the autosave itself stays";
}

}  // namespace
}  // namespace ov
