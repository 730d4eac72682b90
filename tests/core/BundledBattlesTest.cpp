// The battles the build puts into "Battles" and the stress battle: each loads without a message and passes the
// battle checks, each is what its source compiles to, and each is the battle it claims to be.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "RecordingFrontend.h"
#include "battles/BattleCheck.h"
#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "rules/HexContents.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {
namespace {

// Reads the finished battle files from disk and holds them against the battle checks, against a
// fresh compile of their sources and against what each battle is meant to contain. The files must
// have been built into the run and stress folders beforehand, since nothing here creates them. The
// tests reach them through Load, which also fails the test when loading puts up a message, and
// each test owns the game it gets back, so their order does not matter.
constexpr const char* StressFile = "Stress Test.scn";

// The stress battle is generated into a folder of its own, out of the player's list.
std::string BattlePath(const std::string& file) {
  return file == StressFile ? std::string(ORDAVIN_STRESS_DIR) + "/" + file
                            : std::string(ORDAVIN_RUN_DIR) + "/Battles/" + file;
}

std::string SourceText(const std::string& name) {
  // A source that cannot be read becomes an empty string, and the failure then shows in the
  // caller's checks of the compiled battle.
  const auto bytes = ReadWholeFile(std::string(ORDAVIN_BATTLE_SOURCES) + "/" + name);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::unique_ptr<Game> Load(const std::string& file) {
  RecordingFrontend fe;
  auto g = LoadScenarioFile(BattlePath(file), fe);
  // A message is a failure that does not stop the test, and the game, which may be null, is still
  // returned; callers therefore assert on the pointer before they use it.
  EXPECT_TRUE(fe.BoxTexts().empty()) << file << ": " << (fe.BoxTexts().empty() ? "" : fe.BoxTexts().front());
  return g;
}

struct Bundled {
  const char* File;
  const char* Source;  // nullptr: the stress battle, generated
};
constexpr Bundled Battles[] = {{"Vistula 1944.scn", "vistula.battle"}, {"Training.scn", "training.battle"},
                               {StressFile, nullptr}};

TEST(BundledBattlesTest, EachLoadsSilentlyPassesTheChecksAndIsItsSource) {
  for (const Bundled& b : Battles) {
    const auto g = Load(b.File);
    ASSERT_TRUE(g) << b.File;
    // Each problem is reported as a failure of its own, so one run lists them all and goes on to
    // the comparison with the source.
    for (const BattleProblem& p : CheckBattle(*g)) ADD_FAILURE() << b.File << ": " << p.Text;
    const CompiledBattle c =
        b.Source ? CompileBattleSource(SourceText(b.Source), b.Source) : CompileBattleSource(StressBattleSource(1944), "stress");
    ASSERT_TRUE(c.Battle) << c.Error;
    // The file's own bytes are compared, not the loaded game encoded again, so a difference that
    // loading would smooth over still shows. The stress file matches only if it was generated with
    // the same argument as used here.
    const auto bytes = ReadWholeFile(BattlePath(b.File));
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(*bytes == c.Bytes) << b.File << " is not what its source compiles to";
  }
}

// Takes a plain function pointer, so a lambda passed here must not capture anything. Units are
// numbered from 1 up to and including UnitCount.
int32_t CountUnits(const Game& g, bool (*pred)(const UnitRec&)) {
  int32_t n = 0;
  for (int32_t u = 1; u <= g.UnitCount; ++u) n += pred(g.Unit(u)) ? 1 : 0;
  return n;
}

TEST(BundledBattlesTest, TheMainBattleIsTheVistulaWithWarsawWorthTheMost) {
  const auto g = Load("Vistula 1944.scn");
  ASSERT_TRUE(g);
  EXPECT_GE(g->Hdr.MapCols, 60);
  EXPECT_GE(g->Hdr.MapRows, 40);
  EXPECT_GE(g->Hdr.MaxTurns, 20);
  EXPECT_LE(g->Hdr.MaxTurns, 30);
  EXPECT_FALSE(TextOf(g->Hdr.History[0]).empty());

  const int32_t warsaw = WarsawHex(*g);
  // Must stop the test here, as the value is used as a hex index right below.
  ASSERT_GE(warsaw, 0);
  const CityRec& city = g->City(g->Hex(warsaw).CityIdx);
  EXPECT_EQ(TextOf(city.Name), "Warsaw");
  EXPECT_EQ(city.CityKind, 1);
  int32_t others = 0;
  // Finds the highest value among all the other hexes; a hex that merely equals Warsaw fails the
  // strict comparison after the loop.
  for (int32_t h = 0; h < g->Hdr.HexCount; ++h) {
    if (h != warsaw) others = std::max(others, g->Hex(h).HexVP);
  }
  EXPECT_GT(g->Hex(warsaw).HexVP, others);

  // The rivers of the region with their bridges, and the names on the map.
  std::set<std::string> labels;
  for (int32_t t = 1; t <= g->MapTextCount; ++t) labels.insert(std::string(TextOf(g->MapText(t).Text)));
  for (const char* name : {"Vistula", "Bug", "Narew", "Wieprz", "Warsaw", "Praga"}) EXPECT_TRUE(labels.count(name)) << name;
  // These count records, not crossings. The compiler puts a record into both hexes of a crossing,
  // so ten road records can be five crossings.
  int32_t roadBridges = 0, railBridges = 0;
  for (int32_t c = 1; c <= g->CityCount; ++c) {
    roadBridges += g->City(c).CityKind == 3 ? 1 : 0;
    railBridges += g->City(c).CityKind == 4 ? 1 : 0;
  }
  EXPECT_GE(roadBridges, 10);
  EXPECT_GE(railBridges, 4);

  // Both sides fly, both get reinforcements, and the Soviet side is led by a front.
  for (int32_t side : {SideGerman, SideSoviet}) {
    // Counted afresh for each side, so a strong side cannot make up for a weak one.
    int32_t air = 0, late = 0;
    for (int32_t u = 1; u <= g->UnitCount; ++u) {
      const UnitRec& r = g->Unit(u);
      if (r.Side != side) continue;
      air += IsAirUnit(r) ? 1 : 0;
      late += r.Status == StReinforcement ? 1 : 0;
    }
    EXPECT_GE(air, 3) << side;
    EXPECT_GE(late, 5) << side;
  }
  // Size 2 is the size the compiler gives an HQ at the top of a Soviet tree, and there must be
  // exactly one.
  EXPECT_EQ(CountUnits(*g, [](const UnitRec& u) { return u.Side == SideSoviet && u.IsHQ != 0 && u.UnitSize == 2; }), 1);
}

TEST(BundledBattlesTest, TheTrainingBattleHasEveryUnitTypeAndEveryTerrain) {
  const auto g = Load("Training.scn");
  ASSERT_TRUE(g);
  // Limits the area to 432 hexes, not the two sides separately.
  EXPECT_LE(g->Hdr.MapCols * g->Hdr.MapRows, 24 * 18);
  std::set<int32_t> types;
  for (int32_t u = 1; u <= g->UnitCount; ++u) types.insert(g->Unit(u).UnitType);
  for (int32_t t = 1; t <= 48; ++t) EXPECT_TRUE(types.count(t)) << "unit type " << t;
  std::set<int32_t> terrain;
  bool road = false, rail = false, fort = false, airfield = false;
  for (int32_t h = 0; h < g->Hdr.HexCount; ++h) {
    const TerrainList list = HexTerrainList(*g, h);
    // Only the first Count codes of the list are read.
    for (int32_t k = 0; k < list.Count; ++k) terrain.insert(list.Codes[static_cast<size_t>(k)]);
    road = road || g->Hex(h).Bridge != 0;
    rail = rail || g->Hex(h).RailBridge != 0;
    fort = fort || g->Hex(h).Fort != 0;
    airfield = airfield || g->Hex(h).AirField != 0;
  }
  // Walks the terrain codes as one unbroken run of numbers, so a code added between these two must
  // also appear on the training map.
  for (int32_t t = TerClear; t <= TerMapBorder; ++t) EXPECT_TRUE(terrain.count(t)) << "terrain type " << t;
  EXPECT_TRUE(road && rail && fort && airfield);
  std::set<int32_t> kinds;
  for (int32_t c = 1; c <= g->CityCount; ++c) kinds.insert(g->City(c).CityKind);
  // Compares the whole set, so a kind outside 1 to 4 fails just as a missing one does.
  EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3, 4}));
}

TEST(BundledBattlesTest, TheStressBattleIsAtTheLimits) {
  const auto g = Load(StressFile);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Hdr.MapCols, MaxMapSide);
  EXPECT_EQ(g->Hdr.MapRows, MaxMapSide);
  // Exactly at the limit: one unit fewer fails as well.
  EXPECT_EQ(g->UnitCount, MaxEditorUnits);
  // These count hexes, so a hex with several river sides or roads adds one.
  int32_t rivers = 0, roads = 0, rails = 0;
  for (int32_t h = 0; h < g->Hdr.HexCount; ++h) {
    rivers += HexRiverSides(*g, h).Count > 0 ? 1 : 0;
    roads += HexHasRoad(*g, h) ? 1 : 0;
    rails += HexHasRail(*g, h) ? 1 : 0;
  }
  EXPECT_GT(rivers, 600);
  EXPECT_GT(roads, 2500);
  EXPECT_GT(rails, 500);
  EXPECT_GE(g->GroupCount, 40);
  EXPECT_GE(CountUnits(*g, [](const UnitRec& u) { return u.Status == StReinforcement; }), 150);
  EXPECT_GE(CountUnits(*g, IsAirUnit), 20);
}

}  // namespace
}  // namespace ov
