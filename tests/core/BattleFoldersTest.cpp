// Battles kept in the player's own folder, apart from the program's (an installed program):
// listed beside the program's, opened for play and for the editor with a symbol set found
// beside them or else in the program's folder, and found again by their saved games.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "TempDir.h"
#include "files/BattleFolders.h"
#include "files/DiskFiles.h"
#include "files/GameFolders.h"
#include "files/ScenarioFile.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "state/Text.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// The program's folder holds the fixture battle "vistula.scn", which came with it, and the
// set "ov"; the player's holds "mine.scn" (named "Mine") and a copy of "vistula.scn" of the
// same name as the program's (named "My Vistula"), neither with a set beside it.
struct TwoFolders {
  FixtureAppDir App;
  TempDir User;
  std::string Own = User / "Battles";
  std::string Mine = Own + "/mine.scn";
  std::string MyVistula = Own + "/vistula.scn";

  TwoFolders() {
    std::ofstream(App.Battles + "/bundled.lst") << "vistula.scn\n";
    std::filesystem::create_directories(Own);
    WriteNamed(Mine, "Mine");
    WriteNamed(MyVistula, "My Vistula");
  }
  static void WriteNamed(const std::string& path, const char* name) {
    Game s = FixtureScenario();
    SetText(s.Hdr.ScenarioName, name);
    ASSERT_TRUE(WriteFileAtomic(path, EncodeScenario(s)));
  }
  Game Fresh() const {
    Game g;
    g.AppDir = App.Dir.Str();
    g.UserDir = User.Str();
    return g;
  }
};

struct Listed {
  std::string Path;
  std::string Label;
  bool Own;
  bool operator==(const Listed&) const = default;
};

std::vector<Listed> Listing(const Game& g) {
  std::vector<Listed> rows;
  for (const ListedBattle& b : ListBattles(g)) rows.push_back({b.Path, ListedBattleLabel(b), b.Own});
  return rows;
}

TEST(BattleFolders, ThePlayersBattlesAreListedFirstAndMarkedAndASharedNameHidesNeither) {
  const TwoFolders f;
  const Game apart = f.Fresh();
  EXPECT_EQ(Listing(apart), (std::vector<Listed>{{f.Mine, "Mine (yours)", true},
                                                 {f.MyVistula, "My Vistula (yours)", true},
                                                 {f.App.ScnPath, "Vistula Test", false}}));

  // A program whose folder is also the player's lists that one folder once, as it is.
  for (const std::string& user : {std::string(), f.App.Dir.Str(), f.App.Dir / "."}) {
    Game one = f.Fresh();
    one.UserDir = user;
    EXPECT_EQ(Listing(one), (std::vector<Listed>{{f.App.ScnPath, "Vistula Test", false}})) << user;
  }
}

TEST(BattleFolders, APlayersBattleOpensWithTheSetBesideItElseWithTheProgramsSet) {
  struct Case {
    const char* What;
    bool SetBeside;
  };
  for (const Case c : {Case{"no set beside", false}, Case{"a set of its own beside", true}}) {
    const TwoFolders f;
    // A set beside the battle has another number of terrain symbols than the program's.
    constexpr int OwnSetTerrain = 10;
    if (c.SetBeside) {
      ASSERT_TRUE(WriteFileAtomic(f.Own + "/ov.set", FixtureSetBytes({.Terrain = OwnSetTerrain})));
    }
    const std::string setFolder = c.SetBeside ? f.Own : f.App.Battles;
    for (const bool forGame : {false, true}) {
      Game g = f.Fresh();
      RecordingFrontend fe;
      ASSERT_TRUE(OpenScenario(g, fe, f.Mine, forGame)) << c.What << ": " << testing::PrintToString(fe.BoxTexts());
      EXPECT_TRUE(fe.BoxTexts().empty()) << c.What;
      EXPECT_EQ(g.ScnPath, f.Mine) << c.What;
      EXPECT_EQ(TextOf(g.Hdr.ScenarioName), "Mine") << c.What;
      EXPECT_EQ(g.Sym.TerSymInSet(), c.SetBeside ? OwnSetTerrain : 8) << c.What;
      ASSERT_FALSE(fe.StagedSheets.empty()) << c.What;
      for (const std::string& sheet : fe.StagedSheets) EXPECT_EQ(FolderPart(sheet), setFolder) << c.What;
    }
  }
}

TEST(BattleFolders, ASavedGameOfAPlayersBattlePlaysOnFromThePlayersFile) {
  const TwoFolders f;
  Game g = f.Fresh();
  g.Set.WeatherOn = 0;
  g.Set.ComputerSide = 3;
  RecordingFrontend fe;
  ASSERT_TRUE(OpenScenario(g, fe, f.Mine, true));
  StartBattle(g, fe);
  EndTurn(g, fe);
  std::filesystem::create_directories(GamesFolder(g));
  g.SavedGamePath = GamesFolder(g) + "/mine.ovg";
  ASSERT_TRUE(SaveGame(g, fe));

  Game loaded = f.Fresh();
  RecordingFrontend lfe;
  ASSERT_TRUE(LoadGameFile(loaded, lfe, g.SavedGamePath)) << testing::PrintToString(lfe.BoxTexts());
  EXPECT_EQ(loaded.ScnPath, f.Mine);
  EXPECT_EQ(TextOf(loaded.Hdr.ScenarioName), "Mine");
  EXPECT_EQ(loaded.Play.CurTurn, g.Play.CurTurn);
  EXPECT_EQ(loaded.Play.CurSide, g.Play.CurSide);
}

TEST(BattleFolders, ABattleNamedByASavedGameIsTheProgramsWhenBothFoldersHoldTheName) {
  const TwoFolders f;
  const Game g = f.Fresh();
  EXPECT_EQ(FindBattleFile(g, "vistula.scn"), f.App.ScnPath);
  EXPECT_EQ(FindBattleFile(g, "VISTULA.scn"), f.App.ScnPath) << "found as the file is spelt";
  EXPECT_EQ(FindBattleFile(g, "mine.scn"), f.Mine);
  EXPECT_EQ(FolderPart(FindBattleFile(g, "gone.scn")), f.App.Battles) << "a missing battle is missed in the program's";
}

}  // namespace
}  // namespace ov
