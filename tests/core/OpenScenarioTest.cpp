/*
 * Opens a battle from a temporary program folder and checks both outcomes. On success the battle
 * and its symbol set are loaded and the map is shown, for play or for the editor. On failure the
 * window is left without a map while the battle already in memory stays untouched. The
 * RecordingFrontend stands in for the window, so message boxes, captions and map changes can be
 * compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameSnapshot.h"
#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "files/ScenarioFile.h"
#include "session/OpenScenario.h"

namespace ov {
namespace {

using U = FixtureUnits;

TEST(OpenScenario, LoadsBattleAndSetAndShowsTheMap) {
  for (bool forGame : {false, true}) {
    FixtureAppDir app;
    Game g;
    g.AppDir = app.Dir.Str();
    // Starts away from 2, so that the zoom checked below must have been set by opening the battle.
    g.View.ZoomIdx = 0;
    RecordingFrontend fe;
    ASSERT_TRUE(OpenScenario(g, fe, app.ScnPath, forGame)) << fe.BoxTexts().front();
    EXPECT_TRUE(fe.Boxes.empty());
    EXPECT_EQ(fe.NoMapShows, 1);  // the old map goes before the file is read
    EXPECT_EQ(fe.Captions, std::vector<std::string>{forGame ? "Vistula Test" : "Vistula Test [Editor]"});
    EXPECT_EQ(fe.LoadedMapShows, std::vector<bool>{!forGame});
    EXPECT_EQ(fe.SheetCommits, 1);
    EXPECT_TRUE(g.View.MapLoaded);
    EXPECT_EQ(g.View.EditorOn, !forGame);
    EXPECT_EQ(g.View.ZoomIdx, 2);
    EXPECT_EQ(g.ScnPath, app.ScnPath);
    EXPECT_EQ(g.Sym.TerSymInSet(), 8);
    EXPECT_EQ(g.View.HexPixW[2], 48);
    // HQs on top, the best leader first among them.
    const HexRec& h = g.Hex(FixtureHex(3, 3));
    // Stack places count from 1, and place 1 is the top.
    ASSERT_EQ(h.UnitCnt, 2);
    EXPECT_EQ(h.StackUnit[1], U::GerArmyHQ);
    EXPECT_GE(fe.CommandUpdates, 1);
  }
}

TEST(OpenScenario, FailuresShowNoMapAndKeepTheBattleInMemory) {
  struct Case {
    const char* what;
    std::function<void(FixtureAppDir&, RecordingFrontend&)> damage;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"missing battle",
       [](FixtureAppDir& a, RecordingFrontend&) { std::filesystem::remove(a.ScnPath); },
       {"Could not open battle definition."}},
      {"set not beside the battle",
       [](FixtureAppDir& a, RecordingFrontend&) { std::filesystem::remove(a.Battles + "/ov.set"); },
       {"Could not open the symbol SET file.", "SYM File Load Error."}},
      {"unreadable sheet",
       [](FixtureAppDir&, RecordingFrontend& fe) { fe.UnreadableSheets.insert("ov-m2.bmp"); },
       {"Could not load the sheet ov-m2.bmp.", "Mask File Load Error."}},
  };
  for (const Case& c : cases) {
    FixtureAppDir app;
    Game g;
    g.AppDir = app.Dir.Str();
    RecordingFrontend first;
    ASSERT_TRUE(OpenScenario(g, first, app.ScnPath, true));
    // Makes the battle in memory differ from its file, so that even a partial reload would show up
    // in the snapshot.
    g.Play.CurTurn = 4;
    g.Unit(U::Infantry).Hex = FixtureHex(5, 5);
    const auto before = GameSnapshot(g);

    RecordingFrontend fe;
    c.damage(app, fe);
    EXPECT_FALSE(OpenScenario(g, fe, app.ScnPath, false)) << c.what;
    EXPECT_EQ(fe.BoxTexts(), c.messages) << c.what;
    EXPECT_GE(fe.NoMapShows, 1) << c.what;
    EXPECT_TRUE(fe.LoadedMapShows.empty()) << c.what;
    EXPECT_EQ(fe.SheetCommits, 0) << c.what;
    EXPECT_FALSE(g.View.MapLoaded) << c.what;
    // A missing battle file stops at once with one message and leaves the caption alone. The later
    // failures give two messages and reset the caption to the bare program name.
    const bool readFailed = c.messages.size() == 1;
    EXPECT_EQ(fe.Captions, readFailed ? std::vector<std::string>{} : std::vector<std::string>{"Ordavin"}) << c.what;
    g.View.MapLoaded = true;  // the window shows no map, but the battle is the one loaded before
    EXPECT_TRUE(GameSnapshot(g) == before) << c.what;
  }
}

}  // namespace
}  // namespace ov
