// The editor's map: a new empty map, growing and shrinking it at its edges, and painting
// and filling its ground.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "RecordingFrontend.h"
#include "ScenarioFixture.h"
#include "TempDir.h"
#include "editor/EditorCommands.h"
#include "editor/MapSize.h"
#include "editor/NewMap.h"
#include "editor/ScenarioSettings.h"
#include "editor/TerrainPaint.h"
#include "files/ScenarioFile.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {
namespace {

// Exercises the editor's commands on in-memory games: creating a scenario, resizing its map,
// painting and filling ground, and changing symbol classes, hex flags, hex values, special markers
// and scenario settings. The helpers build three kinds of start: a game pointed at the run folder,
// a bare grid of clear hexes, and a 10 x 10 grid with roads and a river classed. Tests then call a
// command and compare its return value with the changed tables, so that a refusal must return
// false and leave the data alone. A RecordingFrontend takes the message boxes, captions and
// scripted answers in place of a real window.
NewMapChoice Choice() {
  NewMapChoice c;
  c.Name = "Narew Crossing";
  c.Side1 = "German";
  c.Side2 = "Soviet";
  c.History = {"Summer 1944.", "A river to hold."};
  return c;
}

// A game on the bundled program folder, so that the default set and "OVTERRAIN.DEF" are there.
Game RunGame() {
  Game g;
  g.AppDir = ORDAVIN_RUN_DIR;
  return g;
}

// A bare map of rows x cols of clear ground.
Game BareMap(int32_t rows, int32_t cols) {
  Game g;
  g.Hdr.MapRows = rows;
  g.Hdr.MapCols = cols;
  g.Hdr.HexCount = rows * cols;
  // Value-initialising sets the primary terrain to symbol 0. The layers need NoHex instead,
  // because 0 is itself a symbol number and would not read as an empty layer.
  HexRec clear{};
  std::fill(std::begin(clear.TerLayer), std::end(clear.TerLayer), NoHex);
  g.HexTable.assign(static_cast<size_t>(g.Hdr.HexCount), clear);
  return g;
}

TEST(NewMap, MakesAnEmptyMapOfTheDefaultSetInTheEditor) {
  Game g = RunGame();
  RecordingFrontend fe;
  // If creation fails, the first recorded box is printed, so the test log shows the reason the
  // command gave.
  ASSERT_TRUE(CreateScenario(g, fe, Choice())) << (fe.BoxTexts().empty() ? "" : fe.BoxTexts().front());
  EXPECT_TRUE(fe.Boxes.empty());
  // Choice() leaves the size at its defaults: 35 rows x 65 columns = 2275 hexes.
  EXPECT_EQ(g.Hdr.HexCount, 2275);
  EXPECT_EQ(g.Hdr.MaxTurns, 30);
  EXPECT_EQ(TextOf(g.Hdr.ScenarioName), "Narew Crossing");
  EXPECT_EQ(TextOf(g.Hdr.History[1]), "A river to hold.");
  EXPECT_EQ(g.Hdr.ScnRevision, 0);
  for (const HexRec& h : g.HexTable) {
    ASSERT_EQ(h.TerPrime, 0);
    for (int32_t layer : h.TerLayer) ASSERT_EQ(layer, NoHex);
  }
  EXPECT_EQ(g.UnitCount, 0);
  EXPECT_EQ(g.CityCount, 0);
  EXPECT_EQ(g.MapTextCount, 0);
  EXPECT_EQ(TextOf(g.Group(0).Name), "Dynamic");
  // Expected symbol for each special marker entry, by index; entries 0 and 6 have none and hold
  // NoHex.
  const std::array<int32_t, 11> special{NoHex, 3, 132, 128, 135, 87, NoHex, 134, 1, 133, 136};
  for (size_t i = 0; i < special.size(); ++i) EXPECT_EQ(g.Hdr.SpecSym[i], special[i]) << i;
  EXPECT_GT(g.TerSymCount, 0);
  EXPECT_TRUE(g.ScnPath.empty());
  EXPECT_TRUE(g.View.ScenarioDirty);
  EXPECT_TRUE(g.View.EditorOn);
  EXPECT_EQ(fe.LoadedMapShows, std::vector<bool>{true});
  EXPECT_EQ(fe.Captions, std::vector<std::string>{"Narew Crossing [Editor]"});
}

TEST(NewMap, ASavedNewMapLoadsAgain) {
  Game g = RunGame();
  RecordingFrontend fe;
  ASSERT_TRUE(CreateScenario(g, fe, Choice()));
  TempDir dir;
  ASSERT_TRUE(SaveScenarioAs(g, fe, dir / "Narew.scn"));
  EXPECT_EQ(g.ScnPath, dir / "Narew.scn");
  EXPECT_FALSE(g.View.ScenarioDirty);
  auto loaded = LoadScenarioFile(dir / "Narew.scn", fe);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(fe.Boxes.empty());
  // A new map starts at revision 0, and its first save writes 1.
  EXPECT_EQ(loaded->Hdr.ScnRevision, 1);
  EXPECT_EQ(loaded->Hdr.MapCols, 65);
}

// Each case spoils one field of an otherwise valid choice, so exactly one message is expected. The
// limits themselves are inside the range: 4 and 301 turns fail where 5 to 300 are allowed.
TEST(NewMap, RefusesAChoiceAndKeepsTheBattle) {
  struct Case {
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(NewMapChoice&);
    const char* message;
  };
  const Case cases[] = {
      {[](NewMapChoice& c) { c.Name = " "; }, "You must enter a scenario name."},
      {[](NewMapChoice& c) { c.Side2.clear(); }, "You must enter both faction names."},
      {[](NewMapChoice& c) { c.Rows = 9; }, "The rows must lie between 10 and 150."},
      {[](NewMapChoice& c) { c.Cols = 151; }, "The columns must lie between 10 and 150."},
      {[](NewMapChoice& c) { c.Turns = 4; }, "The turns must lie between 5 and 300."},
      {[](NewMapChoice& c) { c.Turns = 301; }, "The turns must lie between 5 and 300."},
  };
  for (const Case& k : cases) {
    Game g = RunGame();
    // A marker value no real map would have: if a refused choice had already begun to replace the
    // game, the 7 would be gone.
    g.Hdr.HexCount = 7;
    NewMapChoice c = Choice();
    k.change(c);
    RecordingFrontend fe;
    EXPECT_FALSE(CreateScenario(g, fe, c));
    EXPECT_EQ(fe.BoxTexts(), std::vector<std::string>{k.message});
    EXPECT_EQ(g.Hdr.HexCount, 7);
    EXPECT_FALSE(g.View.MapLoaded);
  }
}

TEST(NewMap, NamesAreCutToTheDialogsLength) {
  Game g = RunGame();
  RecordingFrontend fe;
  NewMapChoice c = Choice();
  // Twice the 20 characters that are kept, so an overlong name is shortened and not refused.
  c.Name = std::string(40, 'N');
  ASSERT_TRUE(CreateScenario(g, fe, c));
  EXPECT_EQ(TextOf(g.Hdr.ScenarioName), std::string(20, 'N'));
  // Zero stands for "no length given" and becomes 30; a given length such as 12 passes through.
  EXPECT_EQ(NewMapTurns(0), 30);
  EXPECT_EQ(NewMapTurns(12), 12);
}

// Hex numbers are row * columns + column, so a change at the top or left edge renumbers the hexes
// and every stored hex number must follow. Unit 1 starts at 100, which is row 1, column 35 of 65.
TEST(MapSize, UnitsCitiesAndLabelsKeepTheirGround) {
  Game g = BareMap(35, 65);
  g.UnitCount = 3;
  g.Unit(1).Hex = 100;
  g.Unit(1).Status = StActive;
  // A reinforcement without a hex: NoHex must come through each resize as it is and not be shifted
  // like a real hex number.
  g.Unit(2).Hex = NoHex;
  g.Unit(2).Status = StReinforcement;
  g.Unit(3).Hex = 3 * 65 + 5;
  g.Unit(3).Status = StReinforcement;
  g.CityCount = 1;
  g.City(1).CityHex = 2 * 65;  // column 0
  g.MapTextCount = 1;
  g.MapText(1).Hex = 100;
  g.Hex(100).MapTextIdx = 1;
  g.Hex(100).HexVP = 20;
  RecordingFrontend fe;

  ASSERT_TRUE(ChangeMapSize(g, fe, MapEdgeOp::AddTopRows));
  EXPECT_EQ(g.Hdr.MapRows, 37);
  // Two rows are added on top, so row 1 becomes row 3: 3 * 65 + 35 = 230. The label, its link and
  // the hex's value move along.
  EXPECT_EQ(g.Unit(1).Hex, 230);
  EXPECT_EQ(g.MapText(1).Hex, 230);
  EXPECT_EQ(g.Hex(230).MapTextIdx, 1);
  EXPECT_EQ(g.Hex(230).HexVP, 20);
  EXPECT_EQ(g.Hex(0).TerPrime, defsym::SymMapBorder);
  EXPECT_EQ(g.Unit(2).Hex, NoHex);
  EXPECT_EQ(g.View.TopLeftHex, 0);

  // Taking the two rows off again restores the old numbering, so the column case below starts from
  // the original positions.
  ASSERT_TRUE(ChangeMapSize(g, fe, MapEdgeOp::RemoveTopRows));
  ASSERT_TRUE(ChangeMapSize(g, fe, MapEdgeOp::RemoveLeftColumn));
  EXPECT_EQ(g.Hdr.MapCols, 64);
  // Row 3, column 5 becomes column 4 in rows of 64: 3 * 64 + 4 = 196.
  EXPECT_EQ(g.Unit(3).Hex, 196);
  // The city stood in the removed column 0, so it loses its hex while its record can still be
  // read.
  EXPECT_EQ(g.City(1).CityHex, NoHex);
  EXPECT_EQ(g.Unit(1).Hex, 1 * 64 + 34);
  EXPECT_EQ(g.Unit(2).Hex, NoHex);
  EXPECT_TRUE(fe.Boxes.empty());
}

TEST(MapSize, AUnitInARemovedHexLeavesPlay) {
  Game g = BareMap(12, 12);
  g.UnitCount = 1;
  // Row 11 is the last of the 12, the one about to be removed.
  g.Unit(1).Hex = 11 * 12 + 4;
  g.Unit(1).Status = StActive;
  RecordingFrontend fe;
  ASSERT_TRUE(ChangeMapSize(g, fe, MapEdgeOp::RemoveBottomRow));
  EXPECT_EQ(g.Unit(1).Hex, NoHex);
  EXPECT_EQ(g.Unit(1).Status, StOutOfPlay);
}

// The size after the change is what counts. Top rows go in twos, so 11 rows cannot lose them (9
// left) and 149 cannot gain them (151). A map already too small may still grow: 7 rows become 9,
// although that is below 10.
TEST(MapSize, StaysWithinTenAndOneHundredFiftyRowsAndColumns) {
  struct Case {
    int32_t Rows, Cols;
    MapEdgeOp Op;
    bool Allowed;
  };
  const Case cases[] = {
      {10, 20, MapEdgeOp::RemoveBottomRow, false}, {11, 20, MapEdgeOp::RemoveTopRows, false},
      {12, 20, MapEdgeOp::RemoveTopRows, true},    {20, 10, MapEdgeOp::RemoveLeftColumn, false},
      {150, 20, MapEdgeOp::AddBottomRow, false},   {149, 20, MapEdgeOp::AddTopRows, false},
      {20, 150, MapEdgeOp::AddRightColumn, false}, {7, 9, MapEdgeOp::AddTopRows, true},
  };
  for (const Case& c : cases) {
    Game g = BareMap(c.Rows, c.Cols);
    RecordingFrontend fe;
    EXPECT_EQ(ChangeMapSize(g, fe, c.Op), c.Allowed) << c.Rows << "x" << c.Cols;
    // A refusal must show a box, and an accepted change must show none.
    EXPECT_EQ(fe.Boxes.empty(), c.Allowed);
    if (!c.Allowed) {
      EXPECT_EQ(g.Hdr.HexCount, c.Rows * c.Cols);
    }
  }
}

// Growing comes first because the removed edge is then the blank one just added; shrinking first
// would lose real ground and units. Comparing the encoded bytes covers whatever the scenario file
// stores, not just chosen fields.
TEST(MapSize, GrownAtEachEdgeAndShrunkBackGivesTheSameBytes) {
  for (const char* file : {"Training.scn", "Vistula 1944.scn"}) {
    RecordingFrontend fe;
    auto g = LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/" + file, fe);
    ASSERT_TRUE(g) << file;
    const std::vector<uint8_t> before = EncodeScenario(*g);
    const std::pair<MapEdgeOp, MapEdgeOp> pairs[] = {{MapEdgeOp::AddLeftColumn, MapEdgeOp::RemoveLeftColumn},
                                                     {MapEdgeOp::AddRightColumn, MapEdgeOp::RemoveRightColumn},
                                                     {MapEdgeOp::AddTopRows, MapEdgeOp::RemoveTopRows},
                                                     {MapEdgeOp::AddBottomRow, MapEdgeOp::RemoveBottomRow}};
    for (const auto& [grow, shrink] : pairs) {
      ASSERT_TRUE(ChangeMapSize(*g, fe, grow)) << file;
      // Without this check, a pair of commands that did nothing would pass the comparison below.
      EXPECT_NE(EncodeScenario(*g), before);
      ASSERT_TRUE(ChangeMapSize(*g, fe, shrink)) << file;
      EXPECT_EQ(EncodeScenario(*g), before) << file << " " << static_cast<int>(grow);
    }
  }
}

TEST(MapSize, TheDialogsFigures) {
  Game g = BareMap(35, 65);
  g.UnitCount = 4;
  // A negative label count must be shown as 0.
  g.MapTextCount = -1;
  const MapInfoText t = MapInfoOf(g);
  EXPECT_EQ(t.SymbolSet, "Symbol Set: ov");
  EXPECT_EQ(t.TotalHexes, "Total Hexes: 2275");
  EXPECT_EQ(t.Rows, "Rows: 35 (10 to 150)");
  EXPECT_EQ(t.Cols, "Columns: 65 (10 to 150)");
  EXPECT_EQ(t.TotalUnits, "Total Units: 4");
  EXPECT_EQ(t.MapTexts, "Map Text Entries: 0");
}

// A classification where symbols 20..22 are roads (type 11) and 23 a river (type 13).
Game PaintMap() {
  // With ten columns, a hex number reads as row and column: 22 is row 2, column 2, and 100 is the
  // first number off the map.
  Game g = BareMap(10, 10);
  for (int32_t s = 20; s <= 22; ++s) g.TerSym(s).TerType = 11;
  g.TerSym(23).TerType = 13;
  return g;
}

TEST(TerrainPaint, SecondaryLayers) {
  Game g = PaintMap();
  const int32_t hex = 12;
  // Symbols 30 to 34 take layers 1 to 5 and symbol 40 takes the sixth and last, which leaves no
  // free layer for 41.
  for (int32_t s = 30; s < 35; ++s) ASSERT_TRUE(AddTerrain(g, hex, s, false));
  EXPECT_TRUE(AddTerrain(g, hex, 40, false));
  EXPECT_TRUE(AddTerrain(g, hex, 41, false));  // the seventh replaces layer 6
  EXPECT_EQ(g.Hex(hex).TerLayer[5], 41);
  EXPECT_FALSE(AddTerrain(g, hex, 41, false));  // already there
  EXPECT_FALSE(AddTerrain(g, 13, 0, false));    // already the primary symbol
  EXPECT_FALSE(AddTerrain(g, 13, 20, true));    // no road yet to replace
  // The river goes in first, so the road lies in the second layer. Replacing road 20 with road 21
  // must find the layer of the same type and leave the river below it alone.
  ASSERT_TRUE(AddTerrain(g, 13, 23, false));
  ASSERT_TRUE(AddTerrain(g, 13, 20, false));
  EXPECT_TRUE(AddTerrain(g, 13, 21, true));
  EXPECT_EQ(g.Hex(13).TerLayer[0], 23);
  EXPECT_EQ(g.Hex(13).TerLayer[1], 21);
  EXPECT_TRUE(RemoveTopTerrain(g, 13));
  EXPECT_EQ(g.Hex(13).TerLayer[1], NoHex);
  EXPECT_TRUE(RemoveTopTerrain(g, 13));
  EXPECT_FALSE(RemoveTopTerrain(g, 13));  // nothing left
  EXPECT_FALSE(RemoveTopTerrain(g, 500));
}

TEST(TerrainPaint, PrimaryTerrainAndTheMapBorder) {
  Game g = PaintMap();
  ASSERT_TRUE(AddTerrain(g, 5, 20, false));
  // New primary ground keeps the layers on top of it, but the map border, placed further down,
  // clears them. Placing the same symbol again changes nothing and returns false.
  EXPECT_TRUE(PlaceTerrain(g, 5, 2));
  EXPECT_EQ(g.Hex(5).TerLayer[0], 20);
  EXPECT_FALSE(PlaceTerrain(g, 5, 2));
  EXPECT_TRUE(PlaceTerrain(g, 5, defsym::SymMapBorder));
  EXPECT_EQ(g.Hex(5).TerLayer[0], NoHex);
}

TEST(TerrainPaint, AFillTakesTheAreaOfEqualGroundOnTheRowColumnGrid) {
  Game g = PaintMap();
  EXPECT_EQ(FillRegion(g, 0).size(), 100u);  // one ground everywhere: the whole map
  // A wall of rough down column 5 and a pocket at (2, 2)..(2, 3) touching (3, 4) only at a corner.
  for (int32_t r = 0; r < 10; ++r) g.Hex(r * 10 + 5).TerPrime = 2;
  g.Hex(22).TerPrime = 9;
  g.Hex(23).TerPrime = 9;
  g.Hex(34).TerPrime = 9;
  EXPECT_EQ(FillRegion(g, 22), (std::vector<int32_t>{22, 23}));
  // Hex 34 (3, 4) meets 23 (2, 3) only diagonally on the grid, so equal ground there does not join
  // the two areas.
  EXPECT_EQ(FillRegion(g, 34), std::vector<int32_t>{34});
  const std::vector<int32_t> left = FillRegion(g, 0);
  // Columns 0 to 4 hold 50 hexes, less the three of symbol 9. The wall in column 5 stops the fill,
  // so hex 9 beyond it keeps its ground.
  EXPECT_EQ(left.size(), 50u - 3u);
  FillTerrain(g, left, NoHex);  // "Clear" in the fill palette
  EXPECT_EQ(g.Hex(0).TerPrime, NoHex);
  EXPECT_EQ(g.Hex(9).TerPrime, 0);
  EXPECT_EQ(g.Hex(22).TerPrime, 9);
}

TEST(TerrainPaint, TheClassOfASymbolAndItsHexsides) {
  Game g = PaintMap();
  EXPECT_TRUE(SetTerrainClass(g, 30, 14));
  EXPECT_EQ(g.TerSym(30).TerType, 14);
  EXPECT_FALSE(SetTerrainClass(g, 30, 16));
  EXPECT_FALSE(SetTerrainClass(g, MaxTerSyms, 1));
  // Hexsides are numbered 1 to 6 and stored from index 0, so side 6 is TerSide[5]. The count must
  // follow every toggle: on for 3 and 6 gives 2, off again for 3 gives 1.
  EXPECT_TRUE(ToggleTerrainSide(g, 30, 3));
  EXPECT_TRUE(ToggleTerrainSide(g, 30, 6));
  EXPECT_EQ(g.TerSym(30).TerSideCount, 2);
  EXPECT_TRUE(ToggleTerrainSide(g, 30, 3));
  EXPECT_EQ(g.TerSym(30).TerSideCount, 1);
  EXPECT_EQ(g.TerSym(30).TerSide[5], 1);
  EXPECT_FALSE(ToggleTerrainSide(g, 30, 7));
}

TEST(HexFlags, EachToolTogglesItsFlagOnly) {
  Game g = PaintMap();
  // Each tool is paired with a pointer to the field it should change. The sum of the three flags
  // must rise by exactly one, which would expose a tool that also touched another flag.
  for (const auto& [mode, flag] : {std::pair{ModeAirField, &HexRec::AirField}, std::pair{ModeFort, &HexRec::Fort},
                                   std::pair{ModeBombDamage, &HexRec::BombDmg}}) {
    const HexRec before = g.Hex(7);
    EXPECT_TRUE(ToggleHexFlag(g, mode, 7));
    EXPECT_EQ(g.Hex(7).*flag, 1);
    EXPECT_EQ(g.Hex(7).AirField + g.Hex(7).Fort + g.Hex(7).BombDmg, before.AirField + before.Fort + before.BombDmg + 1);
    EXPECT_TRUE(ToggleHexFlag(g, mode, 7));
    EXPECT_EQ(g.Hex(7).*flag, 0);
  }
  EXPECT_FALSE(ToggleHexFlag(g, ModePlacePrimary, 7));
  EXPECT_FALSE(ToggleHexFlag(g, ModeFort, -1));
}

TEST(HexValue, StaysWithinZeroAndTwoHundred) {
  Game g = PaintMap();
  EXPECT_TRUE(SetHexValue(g, 7, 200));
  EXPECT_EQ(g.Hex(7).HexVP, 200);
  EXPECT_FALSE(SetHexValue(g, 7, 201));
  EXPECT_FALSE(SetHexValue(g, 7, -1));
  // Hex 100 lies just past the 100 hexes of this map, so a valid value is refused for its place.
  EXPECT_FALSE(SetHexValue(g, 100, 5));
  EXPECT_EQ(g.Hex(7).HexVP, 200);
  EXPECT_EQ(HexValueLabel(15), "Victory Points: 15");
}

TEST(SpecialMarkers, OnlyTheChoosableEntriesTakeASymbol) {
  Game g = PaintMap();
  EXPECT_EQ(SpecialMarkers().size(), 10u);
  EXPECT_TRUE(SetSpecialSymbol(g, 9, 42));
  EXPECT_EQ(g.Hdr.SpecSym[9], 42);
  // Entry 5 exists in the header but cannot be chosen, so its symbol must stay as it was.
  EXPECT_FALSE(SetSpecialSymbol(g, 5, 42));
  EXPECT_FALSE(SetSpecialSymbol(g, 11, 42));
  EXPECT_FALSE(SetSpecialSymbol(g, 1, MaxTerSyms));
  EXPECT_NE(g.Hdr.SpecSym[5], 42);
}

TEST(ScenarioSettings, TakesNamesDescriptionAndLengthOrNothing) {
  Game g = PaintMap();
  SetText(g.Hdr.ScenarioName, "Old");
  // Only the fourth line has text; the settings still return four lines, so the blank ones before
  // it keep their places.
  SetText(g.Hdr.History[3], "old line");
  ScenarioSettings s = SettingsOf(g);
  EXPECT_EQ(s.Turns, 30);  // a battle without a length
  EXPECT_EQ(s.History.size(), 4u);
  s.Name = "Bagration";
  s.Side1 = "Heeresgruppe Mitte";
  s.Side2 = "1st Belorussian Front Of The Red Army";
  // One line replaces four: the old fourth line must be emptied, not left behind.
  s.History = {"June 1944."};
  s.Turns = 24;
  RecordingFrontend fe;
  ASSERT_TRUE(ApplySettings(g, fe, s));
  EXPECT_EQ(TextOf(g.Hdr.ScenarioName), "Bagration");
  EXPECT_EQ(TextOf(g.Hdr.Side2Name), "1st Belorussian Fron");  // cut to 20 characters
  EXPECT_EQ(TextOf(g.Hdr.History[0]), "June 1944.");
  EXPECT_EQ(TextOf(g.Hdr.History[3]), "");
  EXPECT_EQ(g.Hdr.MaxTurns, 24);
  EXPECT_TRUE(g.View.ScenarioDirty);

  // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
  // and the braced list needs a single one.
  for (auto change : {+[](ScenarioSettings& x) { x.Name.clear(); }, +[](ScenarioSettings& x) { x.Side1 = " "; },
                      +[](ScenarioSettings& x) { x.Turns = 301; }, +[](ScenarioSettings& x) { x.Turns = 4; }}) {
    ScenarioSettings bad = SettingsOf(g);
    // A valid change sent along with the bad field: if settings were stored before all of them
    // were checked, this text would show up in the game.
    bad.History = {"Changed."};
    change(bad);
    RecordingFrontend seen;
    EXPECT_FALSE(ApplySettings(g, seen, bad));
    EXPECT_EQ(seen.BoxTexts().size(), 1u);
    EXPECT_EQ(TextOf(g.Hdr.History[0]), "June 1944.");  // nothing was taken
    EXPECT_EQ(g.Hdr.MaxTurns, 24);
  }
}

TEST(ScenarioSettings, ABattleShortenedBelowAReinforcementsTurnAsksFirst) {
  Game g = FixtureScenario();  // 10 turns; "Late Arrival" comes on turn 12, "Never Comes" never
  // This unit now comes on turn 7 and "Late Arrival" on turn 12. Six turns therefore miss both and
  // eight miss only the second; the one that never comes is not counted.
  g.Unit(FixtureUnits::Reinforcement).EntryTurn = 7;
  struct Case {
    int32_t Turns;
    std::deque<MsgResult> Answers;
    bool Accepted;
    const char* Asked;  // empty: nothing asked
  };
  // Held in a named string because the cases keep bare pointers to its text, which must outlive
  // them.
  const std::string twoLate =
      "2 reinforcements arrive after turn 6 (the first: \"Hermann Goering\" on turn 7) and would never enter the "
      "battle. Shorten the battle to 6 turns?";
  const Case cases[] = {
      {10, {}, true, ""},
      {11, {}, true, ""},  // only a shorter battle leaves anyone out
      {6, {MsgResult::No}, false, twoLate.c_str()},
      {6, {MsgResult::Ok}, true, twoLate.c_str()},
      {8, {MsgResult::No}, false,
       "1 reinforcement arrives after turn 8 (the first: \"Late Arrival\" on turn 12) and would never enter the "
       "battle. Shorten the battle to 8 turns?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Turns);
    RecordingFrontend fe;
    fe.Answers = c.Answers;
    // The question only decides and must not set the new length. All cases share one game, so if
    // accepting 6 shortened it, 8 would be a longer battle and nothing would be asked.
    EXPECT_EQ(LateReinforcementsAccepted(g, fe, c.Turns), c.Accepted);
    if (std::string(c.Asked).empty()) {
      EXPECT_TRUE(fe.Boxes.empty());
    } else {
      ASSERT_EQ(fe.Boxes.size(), 1u);
      EXPECT_EQ(fe.Boxes.front().Caption, "Battle Length");
      EXPECT_EQ(fe.Boxes.front().Text, c.Asked);
    }
  }
}

}  // namespace
}  // namespace ov
