#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "TempDir.h"
#include "files/SaveChanges.h"
#include "reports/Messages.h"

namespace ov {
namespace {

// A fixture battle open in the editor with unsaved changes; titled when path is not empty.
Game ChangedBattle(const std::string& path) {
  Game g = FixtureScenario();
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
  const Case cases[] = {
      {"No", MsgResult::No, "Mine.scn", true, true},
      {"Cancel", MsgResult::Cancel, "Mine.scn", false, true},
      {"Yes, but the folder is missing", MsgResult::Ok, "missing/Mine.scn", false, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Game g = ChangedBattle(dir / c.File);
    const int32_t revision = g.Hdr.ScnRevision;
    RecordingFrontend fe;
    fe.Answers.push_back(c.Answer);
    EXPECT_EQ(OfferToSaveScenario(g, fe, [] { return std::string(); }), c.GoOn) << c.What;
    EXPECT_FALSE(std::filesystem::exists(dir / c.File)) << c.What;
    EXPECT_EQ(g.View.ScenarioDirty, c.DirtyAfter) << c.What;
    EXPECT_EQ(g.Hdr.ScnRevision, revision) << c.What;
  }
}

}  // namespace
}  // namespace ov
