/*
 * Saves a battle in mid side-turn, loads it into fresh games and compares the two, along with what
 * the window was told. A save is a pair of files, the .ovg and a log with the same name ending in
 * .ovl, and the tests remove or swap the log to see what each one carries. Failed loads and saves
 * must leave the game as it was. The list of recent games follows the player's own folder when one
 * is set, else the program folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameSnapshot.h"
#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "TempDir.h"
#include "files/DiskFiles.h"
#include "files/GameFolders.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "session/RecentGames.h"
#include "state/Text.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

using U = FixtureUnits;

// The fixture battle started for play, the German side in the middle of its side-turn.
struct StartedGame {
  FixtureAppDir App;
  Game G;

  StartedGame() {
    G.AppDir = App.Dir.Str();
    G.Set.WeatherOn = 0;
    G.Set.ComputerSide = 3;
    RecordingFrontend fe;
    EXPECT_TRUE(OpenScenario(G, fe, App.ScnPath, true));
    StartBattle(G, fe);
    // The first End Turn hands over to side 1; with no computer player it stops there, which the
    // next line confirms.
    EndTurn(G, fe);
    EXPECT_EQ(G.Play.CurSide, 1);
    // From here on the values differ from those of a fresh side-turn, so a load that ran its start
    // again, or dropped a field, would show.
    G.Unit(U::PanzerDiv).MPLeft = 2;
    G.Unit(U::Infantry).Attacked = 1;
    G.Play.SelUnit = U::Infantry;
    G.Play.SelUnitHex = G.Unit(U::Infantry).Hex;
    G.Play.GrndAdjUsed = 1;
    G.Set.AdvanceAfterCombat = {0, 0, 1};
    G.Play.CmdMode = CmdUnit;
    // Set so that a save can be seen to clear it, and a failed save to leave it.
    G.View.ScenarioDirty = true;
  }
};

// Lists folders as well as files. The iterator promises no order, so the paths are sorted to let
// two listings be compared.
std::vector<std::string> FilesUnder(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(GameFiles, WithAFolderOfThePlayersOwnNothingIsWrittenIntoTheProgramFolder) {
  StartedGame s;
  TempDir user;
  s.G.UserDir = user.Str();
  EXPECT_EQ(GamesFolder(s.G), user / "Games");
  EXPECT_EQ(ProgramGamesFolder(s.G), s.App.Dir / "Games");
  // Taken before the save, so that any path added to the program folder by it shows up as a
  // difference.
  const std::vector<std::string> program = FilesUnder(s.App.Dir.Str());
  // Saving does not make the folder: a path in a folder that does not exist fails, as a later test
  // shows.
  std::filesystem::create_directories(GamesFolder(s.G));
  s.G.SavedGamePath = GamesFolder(s.G) + "/mine.ovg";
  RecordingFrontend fe;
  ASSERT_TRUE(SaveGame(s.G, fe));
  EXPECT_EQ(FilesUnder(s.App.Dir.Str()), program);
  EXPECT_TRUE(FileExists(user / "games.lst"));

  // The next run finds it in its list and plays it on the program's battle.
  Game g;
  g.AppDir = s.G.AppDir;
  g.UserDir = user.Str();
  ASSERT_EQ(ReadRecentGames(g), std::vector<std::string>{s.G.SavedGamePath});
  EXPECT_TRUE(LoadGameFile(g, fe, s.G.SavedGamePath)) << testing::PrintToString(fe.BoxTexts());
  // Without a player's folder the list is looked for in the program folder, where this save left
  // none.
  g.UserDir.clear();
  EXPECT_TRUE(ReadRecentGames(g).empty()) << "the program folder's list is another list";
}

TEST(GameFiles, ASavedGameHeadsTheRecentGamesAndLoadsBackInsideItsSideTurn) {
  StartedGame s;
  RecordingFrontend fe;
  s.G.SavedGamePath = s.App.Dir / "Games/first.ovg";
  std::filesystem::create_directories(s.App.Dir / "Games");
  ASSERT_TRUE(SaveGame(s.G, fe));
  EXPECT_TRUE(s.G.GameTitled);
  EXPECT_FALSE(s.G.View.ScenarioDirty);
  EXPECT_EQ(fe.EnabledState(Cmd::SaveGame), 1);
  EXPECT_EQ(fe.RecentGames, std::vector<std::string>{s.G.SavedGamePath});
  EXPECT_EQ(ReadRecentGames(s.G), std::vector<std::string>{s.G.SavedGamePath});

  // Another window of the program, at the start, loads it from the list.
  Game g;
  // The new game is given the program folder and nothing else, so all that is compared below comes
  // from the files.
  g.AppDir = s.G.AppDir;
  RecordingFrontend lfe;
  ASSERT_TRUE(LoadGameFile(g, lfe, ReadRecentGames(g).front())) << testing::PrintToString(lfe.BoxTexts());
  EXPECT_TRUE(g.GameTitled);
  EXPECT_EQ(g.SavedGamePath, s.G.SavedGamePath);
  EXPECT_EQ(g.Play.GameActive, 1);
  EXPECT_EQ(g.Play.CurSide, 1);
  EXPECT_EQ(g.Play.CurTurn, s.G.Play.CurTurn);
  EXPECT_EQ(g.Unit(U::PanzerDiv).MPLeft, 2) << "nothing of the start of a side-turn runs again";
  EXPECT_EQ(g.Unit(U::Infantry).Attacked, 1);
  EXPECT_EQ(g.View.ZoomIdx, 2);
  EXPECT_EQ(lfe.LoadedMapShows, std::vector<bool>{false});
  EXPECT_EQ(lfe.Captions.back(), std::string(TextOf(g.Hdr.ScenarioName)) + " - first.ovg");
  // No turn is announced, since the load resumes a side-turn already under way.
  EXPECT_EQ(lfe.TurnMessages, 0);
  EXPECT_EQ(g.Play.SelUnit, U::Infantry);
  // The infantry attacked and stays behind: the panel shows the unit that leads its stack's move.
  ASSERT_FALSE(g.Play.MovingList.empty());
  EXPECT_EQ(lfe.UnitPanels.back().Unit, g.Play.MovingList.front());
  for (Cmd c : {Cmd::SaveGame, Cmd::SaveGameAs, Cmd::AirAdjutant}) EXPECT_EQ(lfe.EnabledState(c), 1) << int(c);
  EXPECT_EQ(g.Play.GrndAdjUsed, 1);
  EXPECT_EQ(lfe.EnabledState(Cmd::GroundAdjutant), 0) << "the ground adjutant has run this side-turn";
  EXPECT_EQ(lfe.EnabledState(Cmd::HoldUnits), 0);
  EXPECT_EQ(g.Set.AdvanceAfterCombat, s.G.Set.AdvanceAfterCombat);
  EXPECT_EQ(g.Play.CmdMode, CmdUnit);
  EXPECT_EQ(g.Play.SideTurnStartVP, s.G.Play.SideTurnStartVP);
  EXPECT_EQ(g.Rng.SeedValue(), s.G.Rng.SeedValue()) << "the dice go on where they were";
  EXPECT_EQ(g.Rng.Draws(), s.G.Rng.Draws());
  // Next draws from both generators and moves them on, so it comes after the seeds and counts are
  // compared.
  EXPECT_EQ(g.Rng.Next(), s.G.Rng.Next());
  EXPECT_FALSE(lfe.Busy);

  // Without its log the saved game alone still knows the ground adjutant has acted.
  std::filesystem::remove(s.App.Dir / "Games/first.ovl");
  Game bare;
  bare.AppDir = s.G.AppDir;
  RecordingFrontend bfe;
  ASSERT_TRUE(LoadGameFile(bare, bfe, s.G.SavedGamePath));
  EXPECT_EQ(bare.Play.GrndAdjUsed, 1);
  EXPECT_EQ(bfe.EnabledState(Cmd::GroundAdjutant), 0);
  // The air adjutant was not used before this save, so its flag is 0 here; the swap below relies
  // on that.
  EXPECT_EQ(bare.Play.AirAdjUsed, 0);

  // A log written with another saved game lends it nothing.
  s.G.Play.AirAdjUsed = 1;
  s.G.Unit(U::PanzerDiv).MPLeft = 1;
  s.G.SavedGamePath = s.App.Dir / "Games/second.ovg";
  ASSERT_TRUE(SaveGame(s.G, fe));
  // copy_file refuses to overwrite by default; it works here because the first game's log was
  // removed above.
  std::filesystem::copy_file(s.App.Dir / "Games/second.ovl", s.App.Dir / "Games/first.ovl");
  Game other;
  other.AppDir = s.G.AppDir;
  ASSERT_TRUE(LoadGameFile(other, bfe, s.App.Dir / "Games/first.ovg"));
  // It would be 1 if the log had been accepted by its file name alone.
  EXPECT_EQ(other.Play.AirAdjUsed, 0) << "the first saved game's own flags";
  EXPECT_EQ(other.Play.GrndAdjUsed, 1);
}

TEST(GameFiles, AGameThatCannotBeLoadedLeavesTheGameAndTheWindowAsTheyWere) {
  StartedGame s;
  RecordingFrontend fe;
  s.G.SavedGamePath = s.App.Dir / "kept.ovg";
  // Both are set by hand, without a save, to give the failed loads a path and a title that they
  // could wrongly replace.
  s.G.GameTitled = true;
  const std::string damaged = s.App.Dir / "damaged.ovg";
  const std::vector<uint8_t> junk(40, 7);
  ASSERT_TRUE(WriteFileAtomic(damaged, junk));
  const auto before = GameSnapshot(s.G);
  // One file has 40 bytes that are no saved game, the other does not exist; each failure shows one
  // message box, hence the two counted below.
  for (const std::string& path : {damaged, s.App.Dir / "missing.ovg"}) {
    EXPECT_FALSE(LoadGameFile(s.G, fe, path)) << path;
    EXPECT_EQ(GameSnapshot(s.G), before) << path;
    EXPECT_EQ(s.G.SavedGamePath, s.App.Dir / "kept.ovg") << "Save Game still writes the game's own file";
    EXPECT_TRUE(s.G.GameTitled);
  }
  EXPECT_EQ(fe.Boxes.size(), 2u);
  EXPECT_EQ(fe.NoMapShows, 0);
  EXPECT_TRUE(fe.LoadedMapShows.empty());
  EXPECT_FALSE(fe.Busy);
}

TEST(GameFiles, ASaveThatFailsChangesNothingElse) {
  StartedGame s;
  RecordingFrontend fe;
  s.G.SavedGamePath = s.App.Dir / "no such folder/game.ovg";
  EXPECT_FALSE(SaveGame(s.G, fe));
  EXPECT_FALSE(s.G.GameTitled);
  EXPECT_TRUE(s.G.View.ScenarioDirty);
  EXPECT_TRUE(ReadRecentGames(s.G).empty());
  // Neither the 1 nor the 0 seen in the tests above: a failed save does not touch the command.
  EXPECT_EQ(fe.EnabledState(Cmd::SaveGame), -1);
}

TEST(GameFiles, ANameWithoutExtensionGetsTheGamesExtension) {
  // An extension the player typed is kept, even a foreign one. Only the last part of the path
  // counts, so the dot in my.games is no extension, nor is the one that begins .hidden.
  const std::pair<std::string, std::string> cases[] = {
      {"/g/Games/kursk", "/g/Games/kursk.ovg"},
      {"/g/Games/kursk.ovg", "/g/Games/kursk.ovg"},
      {"/g/Games/kursk.sav", "/g/Games/kursk.sav"},
      {"/g/my.games/kursk", "/g/my.games/kursk.ovg"},
      {"/g/Games/.hidden", "/g/Games/.hidden.ovg"},
  };
  for (const auto& [chosen, path] : cases) EXPECT_EQ(SavedGameFileName(chosen), path) << chosen;
}

}  // namespace
}  // namespace ov
