#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "TempDir.h"
#include "files/SaveChanges.h"

namespace ov {
namespace {

// A loaded fixture battle with unsaved editor changes; titled when path is not empty.
Game ChangedBattle(const std::string& path) {
  Game g = FixtureScenario();
  g.View.MapLoaded = true;
  g.View.ScenarioDirty = true;
  g.ScnPath = path;
  return g;
}

TEST(SaveChanges, AsksOnlyWhenALoadedMapHasUnsavedChanges) {
  for (const bool dirty : {false, true}) {
    Game g = ChangedBattle("");
    g.View.ScenarioDirty = dirty;
    g.View.MapLoaded = !dirty;  // either condition alone is not enough
    RecordingFrontend fe;
    OfferToSaveScenario(g, fe, [] { return std::string(); });
    EXPECT_TRUE(fe.Boxes.empty());
  }
}

TEST(SaveChanges, YesWritesATitledBattleToItsFile) {
  TempDir dir;
  Game g = ChangedBattle(dir / "Mine.scn");
  RecordingFrontend fe;
  bool asked = false;
  OfferToSaveScenario(g, fe, [&] {
    asked = true;
    return std::string();
  });
  ASSERT_EQ(fe.Boxes.size(), 1u);
  EXPECT_EQ(fe.Boxes[0].Text, "Save changes to this battle?");
  EXPECT_EQ(fe.Boxes[0].Caption, "Save Changes?");
  EXPECT_FALSE(asked);
  EXPECT_TRUE(std::filesystem::exists(dir / "Mine.scn"));
  EXPECT_FALSE(g.View.ScenarioDirty);
}

TEST(SaveChanges, AnUntitledBattleGoesToTheChosenFileOrNowhereWhenCancelled) {
  TempDir dir;
  Game g = ChangedBattle("");
  RecordingFrontend fe;
  OfferToSaveScenario(g, fe, [&] { return dir / "New.scn"; });
  EXPECT_TRUE(std::filesystem::exists(dir / "New.scn"));
  EXPECT_EQ(g.ScnPath, dir / "New.scn");
  EXPECT_FALSE(g.View.ScenarioDirty);

  Game cancelled = ChangedBattle("");
  OfferToSaveScenario(cancelled, fe, [] { return std::string(); });
  EXPECT_TRUE(cancelled.ScnPath.empty());
  EXPECT_FALSE(cancelled.View.ScenarioDirty);  // the question was answered
}

TEST(SaveChanges, NoWritesNothingAndKeepsTheChanges) {
  TempDir dir;
  Game g = ChangedBattle(dir / "Mine.scn");
  RecordingFrontend fe;
  fe.Answers.push_back(MsgResult::Cancel);
  OfferToSaveScenario(g, fe, [] { return std::string(); });
  EXPECT_FALSE(std::filesystem::exists(dir / "Mine.scn"));
  EXPECT_TRUE(g.View.ScenarioDirty);
}

}  // namespace
}  // namespace ov
