/*
 * Checks OfferToSaveScenario, whose true result lets the caller go on and whose false result sends
 * it back, along with the helpers that keep the program's own battles from being written over. The
 * games come from ChangedBattle, directly or through ProgramFolder, and a callback plays the part
 * of the file dialog, an empty string meaning that the choice was cancelled. Outcomes are read
 * from the boxes shown, ScenarioDirty, ScnPath and the files left in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "TempDir.h"
#include "files/BundledBattles.h"
#include "reports/Messages.h"
#include "session/SaveChanges.h"
#include "state/Text.h"

namespace ov {
namespace {

// A fixture battle open in the editor with unsaved changes; titled when path is not empty.
Game ChangedBattle(const std::string& path) {
  Game g = FixtureScenario();
  // These three flags together make OfferToSaveScenario ask; the first test clears them one at a
  // time to show that each is needed.
  g.View.MapLoaded = true;
  g.View.EditorOn = true;
  g.View.ScenarioDirty = true;
  g.ScnPath = path;
  return g;
}

TEST(SaveChanges, AsksOnlyWhenTheEditorHoldsALoadedMapWithUnsavedChanges) {
  struct Case {
    const char* What;
    bool Loaded, Editor, Dirty;
  };
  const Case cases[] = {
      {"no map", false, true, true},
      {"no changes", true, true, false},
      // The flag must never make a battle in play go into its scenario's file.
      {"a battle in play", true, false, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Game g = ChangedBattle(dir / "Mine.scn");
    g.View.MapLoaded = c.Loaded;
    g.View.EditorOn = c.Editor;
    g.View.ScenarioDirty = c.Dirty;
    RecordingFrontend fe;
    EXPECT_TRUE(OfferToSaveScenario(g, fe, [] { return std::string("elsewhere.scn"); })) << c.What;
    EXPECT_TRUE(fe.Boxes.empty()) << c.What;
    EXPECT_FALSE(std::filesystem::exists(dir / "Mine.scn")) << c.What;
  }
}

TEST(SaveChanges, YesWritesATitledBattleToItsFile) {
  TempDir dir;
  Game g = ChangedBattle(dir / "Mine.scn");
  RecordingFrontend fe;
  bool asked = false;
  EXPECT_TRUE(OfferToSaveScenario(g, fe, [&] {
    asked = true;
    // An empty choice would cancel the save, so the file found below shows that a titled battle is
    // written without consulting the callback. No answer is queued in fe either: its default
    // counts as Yes.
    return std::string();
  }));
  ASSERT_EQ(fe.Boxes.size(), 1u);
  EXPECT_EQ(fe.Boxes[0].Text, "Save changes to this battle?");
  EXPECT_EQ(fe.Boxes[0].Caption, "Save Changes?");
  EXPECT_EQ(fe.Boxes[0].Mode, MsgModeYesNoCancel);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(std::filesystem::exists(dir / "Mine.scn"));
  EXPECT_FALSE(g.View.ScenarioDirty);
}

TEST(SaveChanges, AnUntitledBattleGoesToTheChosenFileAndACancelledChoiceGoesBack) {
  TempDir dir;
  Game g = ChangedBattle("");
  RecordingFrontend fe;
  EXPECT_TRUE(OfferToSaveScenario(g, fe, [&] { return dir / "New.scn"; }));
  EXPECT_TRUE(std::filesystem::exists(dir / "New.scn"));
  // The chosen path becomes the battle's own, so the next save goes there without asking for a
  // file.
  EXPECT_EQ(g.ScnPath, dir / "New.scn");
  EXPECT_FALSE(g.View.ScenarioDirty);

  Game cancelled = ChangedBattle("");
  EXPECT_FALSE(OfferToSaveScenario(cancelled, fe, [] { return std::string(); }));
  EXPECT_TRUE(cancelled.ScnPath.empty());
  EXPECT_TRUE(cancelled.View.ScenarioDirty) << "nothing was saved: the changes are still there";
}

TEST(SaveChanges, NoGoesOnWithoutWritingCancelAndAFailedWriteGoBack) {
  struct Case {
    const char* What;
    MsgResult Answer;
    const char* File;
    bool GoOn;
    bool DirtyAfter;
  };
  // Ok is the answer that means Yes. None of the rows writes anything, so the changes stay unsaved
  // in all three; only No lets the caller go on. In the last row the save is tried and fails,
  // because the folder named missing is not created for it.
  const Case cases[] = {
      {"No", MsgResult::No, "Mine.scn", true, true},
      {"Cancel", MsgResult::Cancel, "Mine.scn", false, true},
      {"Yes, but the folder is missing", MsgResult::Ok, "missing/Mine.scn", false, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Game g = ChangedBattle(dir / c.File);
    // A successful save raises the revision, so an unchanged number shows that a failed one does
    // not count.
    const int32_t revision = g.Hdr.ScnRevision;
    RecordingFrontend fe;
    fe.Answers.push_back(c.Answer);
    EXPECT_EQ(OfferToSaveScenario(g, fe, [] { return std::string(); }), c.GoOn) << c.What;
    EXPECT_FALSE(std::filesystem::exists(dir / c.File)) << c.What;
    EXPECT_EQ(g.View.ScenarioDirty, c.DirtyAfter) << c.What;
    EXPECT_EQ(g.Hdr.ScnRevision, revision) << c.What;
  }
}

// A program folder whose Battles folder holds two battles that came with it and one of the
// player's own.
struct ProgramFolder {
  // Must stay declared before Battles, whose initialiser uses it: members are initialised in the
  // order of their declaration.
  TempDir Dir;
  std::string Battles = Dir / "Battles";
  ProgramFolder() {
    std::filesystem::create_directories(Battles);
    // One line ends in CR LF and the other in LF, so the reader of the list has to take both.
    std::ofstream(Battles + "/bundled.lst") << "Vistula 1944.scn\r\nTraining.scn\n";
    // One byte per file makes a later overwrite visible by size alone.
    for (const char* name : {"Vistula 1944.scn", "Training.scn", "Mine.scn"}) std::ofstream(Battles + "/" + name) << "x";
  }
  Game Changed(const std::string& file) const {
    Game g = ChangedBattle(Battles + "/" + file);
    g.AppDir = Dir.Str();
    return g;
  }
};

TEST(SaveChanges, ABattleThatCameWithTheProgramIsNeverWrittenOver) {
  const ProgramFolder prog;
  const Game probe = prog.Changed("Mine.scn");
  // The probe's own path is Mine.scn, so the answers below depend on the path passed in and not on
  // the battle that is open.
  EXPECT_TRUE(IsBundledBattle(probe, prog.Battles + "/Training.scn"));
  EXPECT_TRUE(IsBundledBattle(probe, prog.Battles + "/training.SCN")) << "found as the folder is, ignoring case";
  // The detour through .. reaches the same file, so comparing the paths as plain text would miss
  // it.
  EXPECT_TRUE(IsBundledBattle(probe, prog.Dir / "Battles/../Battles/Vistula 1944.scn"));
  EXPECT_FALSE(IsBundledBattle(probe, prog.Battles + "/Mine.scn"));
  EXPECT_FALSE(IsBundledBattle(probe, prog.Dir / "Training.scn")) << "a copy elsewhere is the player's";

  // Yes asks for a file of the player's own; a cancelled choice writes nothing.
  Game g = prog.Changed("Training.scn");
  RecordingFrontend fe;
  int asked = 0;
  EXPECT_FALSE(OfferToSaveScenario(g, fe, [&] {
    ++asked;
    return std::string();
  }));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(g.View.ScenarioDirty);
  EXPECT_EQ(g.ScnPath, prog.Battles + "/Training.scn");

  // Choosing the program's own file anyway is refused and leaves it whole.
  EXPECT_FALSE(OfferToSaveScenario(g, fe, [&] { return prog.Battles + "/Training.scn"; }));
  EXPECT_EQ(fe.Boxes.back().Text, BundledBattleRefusal);
  EXPECT_EQ(std::filesystem::file_size(prog.Battles + "/Training.scn"), 1u);
  EXPECT_TRUE(g.View.ScenarioDirty);

  // Another file takes the battle, which is then the player's.
  EXPECT_TRUE(OfferToSaveScenario(g, fe, [&] { return prog.Battles + "/My Training.scn"; }));
  EXPECT_EQ(g.ScnPath, prog.Battles + "/My Training.scn");
  // More than the single byte of the prepared files means that a real battle was written.
  EXPECT_GT(std::filesystem::file_size(g.ScnPath), 1u);
  EXPECT_FALSE(g.View.ScenarioDirty);
}

TEST(SaveChanges, SavingABattleThatCameWithTheProgramOffersItsNameNumberedPastTheProgramsFiles) {
  const ProgramFolder prog;
  struct Case {
    const char* Name;
    const char* Folder;
    const char* Offered;
  };
  // The offer starts from the scenario name made fit for a file: the slash becomes a dash and the
  // outer blanks go. A number is added only where the name would meet one of the program's
  // battles, so Vistula 1944 gets (2) in Battles but not in Own. An empty name falls back on the
  // open file, Training, which then needs its (2) as well.
  const Case cases[] = {
      {"Vistula 1944", "Battles", "Vistula 1944 (2).scn"},
      {"Vistula 1944", "Own", "Vistula 1944.scn"},
      {"  Bug / Narew ", "Battles", "Bug - Narew.scn"},
      {"", "Battles", "Training (2).scn"},
  };
  for (const Case& c : cases) {
    Game g = prog.Changed("Training.scn");
    SetText(g.Hdr.ScenarioName, c.Name);
    EXPECT_EQ(OfferedScenarioFile(g, prog.Dir / c.Folder), c.Offered) << c.Name << " in " << c.Folder;
  }
}

TEST(SaveChanges, ThePlayersOwnFolderNeverTakesTheNameOfABattleThatCameWithTheProgram) {
  const ProgramFolder prog;
  const TempDir user;
  const std::string own = user / "Battles";
  std::filesystem::create_directories(own);
  Game g = prog.Changed("Training.scn");
  g.UserDir = user.Str();
  // HasBundledBattleName goes by the file name within either Battles folder, whereas
  // IsBundledBattle asks whether the path is the program's own file. The player's folder is still
  // empty here, so neither answer needs the file to exist.
  EXPECT_TRUE(HasBundledBattleName(g, own + "/Training.scn"));
  EXPECT_TRUE(HasBundledBattleName(g, own + "/vistula 1944.SCN"));
  EXPECT_TRUE(HasBundledBattleName(g, prog.Battles + "/Training.scn"));
  EXPECT_FALSE(HasBundledBattleName(g, own + "/Mine.scn"));
  EXPECT_FALSE(HasBundledBattleName(g, user / "Training.scn")) << "saved games look for battles in the two folders only";
  EXPECT_FALSE(IsBundledBattle(g, own + "/Training.scn")) << "the player's file is not the program's";
  SetText(g.Hdr.ScenarioName, "Vistula 1944");
  // The number comes from the program's names, since the player's folder holds no file that could
  // be in the way.
  EXPECT_EQ(OfferedScenarioFile(g, own), "Vistula 1944 (2).scn");

  // Chosen there anyway, such a name is refused and nothing is written.
  RecordingFrontend fe;
  EXPECT_FALSE(OfferToSaveScenario(g, fe, [&] { return own + "/Training.scn"; }));
  EXPECT_EQ(fe.Boxes.back().Text, BundledBattleRefusal);
  EXPECT_FALSE(std::filesystem::exists(own + "/Training.scn"));
  EXPECT_TRUE(g.View.ScenarioDirty);
  EXPECT_TRUE(OfferToSaveScenario(g, fe, [&] { return own + "/Vistula 1944 (2).scn"; }));
  EXPECT_EQ(g.ScnPath, own + "/Vistula 1944 (2).scn");
  EXPECT_FALSE(g.View.ScenarioDirty);
}

}  // namespace
}  // namespace ov
