/*
 * Checks when a battle counts as changed since it was last saved, and what happens when the player
 * leaves it. BegunGame brings a fixture battle to the point just after its start and marks it as
 * saved, so a later change comes from the test's own steps. EndTurn makes the battle differ and
 * SaveGame settles it again. OfferToSaveGame turns the player's answer, and if needed a chosen
 * file, into going on or staying.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "command/Selection.h"
#include "files/DiskFiles.h"
#include "reports/Messages.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "session/UnsavedGame.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

using U = FixtureUnits;

// The fixture battle just begun, counted as saved as a new game is.
struct BegunGame {
  FixtureAppDir App;
  Game G;
  RecordingFrontend Fe;

  // MarkBattleSaved must follow StartBattle, so that the started battle is the state counted as
  // saved. The Games folder is made here because the tests save into it.
  BegunGame() {
    G.AppDir = App.Dir.Str();
    G.Set.WeatherOn = 0;
    G.Set.ComputerSide = 3;
    EXPECT_TRUE(OpenScenario(G, Fe, App.ScnPath, true));
    StartBattle(G, Fe);
    MarkBattleSaved(G);
    std::filesystem::create_directories(App.Dir / "Games");
  }
};

TEST(UnsavedGame, SelectingChangesNothingButPlayingOnDoes) {
  BegunGame s;
  EXPECT_FALSE(BattleChangedSinceSaved(s.G));
  const int32_t side = s.G.Play.CurSide;
  // Either side may be the first to move, so the unit is picked to match it.
  const int32_t unit = side == 1 ? U::Infantry : U::SovTank;
  SelectUnit(s.G, s.Fe, unit, false, false);
  EXPECT_FALSE(BattleChangedSinceSaved(s.G)) << "a selection is no change of the battle";
  EndTurn(s.G, s.Fe);
  EXPECT_TRUE(BattleChangedSinceSaved(s.G));
  s.G.SavedGamePath = s.App.Dir / "Games/on.ovg";
  ASSERT_TRUE(SaveGame(s.G, s.Fe));
  EXPECT_FALSE(BattleChangedSinceSaved(s.G));
  // The status line names the file without its folder.
  EXPECT_EQ(s.Fe.Statuses.back().Text, "Game saved: on.ovg");
  // A battle stopped part way (handed over) lives on in its file: nothing to lose.
  EndTurn(s.G, s.Fe);
  s.G.Play.GameActive = 0;
  EXPECT_FALSE(BattleChangedSinceSaved(s.G));
}

// A battle played to its end but never saved is asked about like any other.
TEST(UnsavedGame, AnEndedBattleNeverSavedIsAskedAbout) {
  BegunGame s;
  while (s.G.Play.GameActive != 0) EndTurn(s.G, s.Fe);
  // GameActive is 0 here as it is for a battle handed over, yet this one still counts as changed.
  // GameActive alone therefore does not settle the question.
  ASSERT_GT(s.G.Play.CurTurn, s.G.Hdr.MaxTurns);
  EXPECT_TRUE(BattleChangedSinceSaved(s.G));
  s.G.SavedGamePath = s.App.Dir / "Games/ended.ovg";
  ASSERT_TRUE(SaveGame(s.G, s.Fe));
  EXPECT_FALSE(BattleChangedSinceSaved(s.G)) << "saved after its end";
}

TEST(UnsavedGame, TheAnswerDecidesWhetherToSaveAndWhetherToGoOn) {
  struct Case {
    const char* What;
    bool Titled;
    MsgResult Answer;
    // An empty string stands for a cancelled dialog.
    std::string Chosen;  // the save dialog's answer for an untitled game
    bool GoOn;
    bool Written;
  };
  const Case cases[] = {
      {"Cancel stays", true, MsgResult::Cancel, "", false, false},
      {"No goes on without saving", true, MsgResult::No, "", true, false},
      {"Yes saves to the game's file", true, MsgResult::Ok, "", true, true},
      {"Yes on an untitled game asks for a file", false, MsgResult::Ok, "fresh", true, true},
      {"a cancelled file dialog stays", false, MsgResult::Ok, "", false, false},
  };
  for (const Case& c : cases) {
    BegunGame s;
    // The dialog's answer is "Games/fresh" without an extension, while the file looked for is
    // fresh.ovg, so saving has to add the extension.
    const std::string file = s.App.Dir / "Games/fresh.ovg";
    s.G.GameTitled = c.Titled;
    s.G.SavedGamePath = c.Titled ? file : "";
    // Without this change there would be no question to answer.
    EndTurn(s.G, s.Fe);
    // A new frontend holds only what the offer itself shows, so the count of boxes below is exact.
    RecordingFrontend fe;
    fe.Answers = {c.Answer};
    int asked = 0;
    const bool goOn = OfferToSaveGame(s.G, fe, [&] {
      ++asked;
      return c.Chosen.empty() ? std::string() : s.App.Dir / ("Games/" + c.Chosen);
    });
    EXPECT_EQ(goOn, c.GoOn) << c.What;
    EXPECT_EQ(FileExists(file), c.Written) << c.What;
    // The file dialog opens once, and only for Yes on an untitled game. A titled game goes
    // straight to SavedGamePath.
    EXPECT_EQ(asked, !c.Titled && c.Answer == MsgResult::Ok ? 1 : 0) << c.What;
    ASSERT_EQ(fe.Boxes.size(), 1u) << c.What;
    EXPECT_EQ(fe.Boxes[0].Mode, MsgModeYesNoCancel) << c.What;
    // Not the editor's question: the game in play is what would be saved.
    EXPECT_EQ(fe.Boxes[0].Text, "Save the game in play before leaving it?") << c.What;
    EXPECT_EQ(fe.Boxes[0].Caption, "Save Game?") << c.What;
    // Answering No lets the player go on but does not mark the battle as saved.
    EXPECT_EQ(BattleChangedSinceSaved(s.G), !c.Written) << c.What;
  }
}

TEST(UnsavedGame, AnUnchangedBattleIsLeftWithoutAQuestion) {
  BegunGame s;
  RecordingFrontend fe;
  EXPECT_TRUE(OfferToSaveGame(s.G, fe, [] { return std::string("never"); }));
  EXPECT_TRUE(fe.Boxes.empty());
}

}  // namespace
}  // namespace ov
