// The editor's cities, bridges and map text: records added, changed and removed with their
// hexes' links, the symbol list's rows, and the labels' sizes, places and styles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "ScenarioFixture.h"
#include "editor/Bases.h"
#include "editor/EditHistory.h"
#include "editor/MapText.h"
#include "files/ScenarioFile.h"
#include "files/SymbolSetFile.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {
namespace {

// The default set's list order, as the program reads it from "ov.sdx".
SymbolSet DefaultOrder() {
  SymbolSet s;
  s.TerSymbols.resize(defsym::TerrainSymbolCount);
  s.UnitSymbols.resize(defsym::UnitSymbolCount);
  std::ifstream in(ORDAVIN_RUN_DIR "/Battles/ov.sdx", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(DecodeSymbolOrder(text.str(), s));
  return s;
}

bool SameLabel(const MapTextRec& a, const MapTextRec& b) {
  return a.Hex == b.Hex && TextOf(a.Text) == TextOf(b.Text) && TextOf(a.FontName) == TextOf(b.FontName) &&
         a.Colour == b.Colour && std::equal(a.LevelSize, a.LevelSize + 4, b.LevelSize) &&
         std::equal(a.LevelPos, a.LevelPos + 4, b.LevelPos) && a.TextStyle == b.TextStyle;
}

TEST(CitySymbols, ARowStandsForTheSymbolItsEntryNames) {
  const SymbolSet s = DefaultOrder();
  // The list does not show the symbols in number order, and its entries count from 0: the
  // first row is symbol 0. Taking a row's entry less one would name the symbol before it.
  ASSERT_EQ(TerrainRowSymbol(s, 0), defsym::SymClear);
  const int cityRow = TerrainSymbolRow(s, defsym::SymCity);
  ASSERT_GE(cityRow, 1);
  EXPECT_EQ(TerrainRowSymbol(s, cityRow), defsym::SymCity);
  EXPECT_NE(s.TerSymOrder[static_cast<size_t>(cityRow)] - 1, defsym::SymCity);

  // A city made on the City row draws the City symbol, and shows that row when opened again.
  Game g = FixtureScenario();
  BaseEdit e = NewBaseEdit(g, BaseKind::City, NoHex);
  EXPECT_EQ(TerrainSymbolRow(s, e.Sym), cityRow);
  e.Sym = TerrainRowSymbol(s, TerrainSymbolRow(s, defsym::SymTown));
  const int32_t rec = CommitBase(g, 0, FixtureHex(1, 1), BaseKind::City, e);
  ASSERT_NE(rec, 0);
  EXPECT_EQ(g.City(rec).CitySym, defsym::SymTown);
  EXPECT_EQ(TerrainRowSymbol(s, TerrainSymbolRow(s, BaseEditOf(g.City(rec)).Sym)), defsym::SymTown);
  // Without an order file every row is its own symbol, so the last symbol has a row too.
  SymbolSet plain = s;
  IdentitySymbolOrder(plain);
  EXPECT_EQ(TerrainSymbolRow(plain, defsym::TerrainSymbolCount - 1), defsym::TerrainSymbolCount - 1);
  EXPECT_EQ(TerrainSymbolRow(plain, defsym::TerrainSymbolCount), -1);
}

TEST(Cities, AddedOnExitWithTheirKindAndLinkedToTheirHex) {
  Game g = FixtureScenario();
  const int32_t before = g.CityCount;
  const int32_t hex = FixtureHex(0, 2);
  EXPECT_EQ(LinkedBase(g, hex, BaseKind::City), 0);
  BaseEdit town = NewBaseEdit(g, BaseKind::City, NoHex);
  EXPECT_EQ(town.Name, "New City");
  EXPECT_EQ(town.Sym, defsym::SymCity);
  town.Name = "Serock";
  town.Town = true;
  town.Festung = true;
  town.Sides[2] = true;  // no meaning for a city: left as it was
  const int32_t rec = CommitBase(g, 0, hex, BaseKind::City, town);
  ASSERT_EQ(rec, before + 1);
  EXPECT_EQ(g.CityCount, before + 1);
  const CityRec& r = g.City(rec);
  EXPECT_EQ(TextOf(r.Name), "Serock");
  EXPECT_EQ(r.CityKind, 2);
  EXPECT_EQ(r.Festung, 1);
  EXPECT_EQ(r.CityHex, hex);
  EXPECT_EQ(r.CitySideCount, 0);
  EXPECT_EQ(g.Hex(hex).CityIdx, rec);
  EXPECT_EQ(LinkedBase(g, hex, BaseKind::City), rec);

  // A road and a rail bridge in the same hex: each kind has its own link, the hexsides counted.
  BaseEdit bridge = NewBaseEdit(g, BaseKind::Bridge, hex);
  EXPECT_EQ(bridge.Name, "Bridge");
  bridge.Sides = {false, false, true, false, false, true};
  bridge.Festung = true;  // only cities are Festungen
  const int32_t road = CommitBase(g, 0, hex, BaseKind::Bridge, bridge);
  BaseEdit rail = NewBaseEdit(g, BaseKind::RailBridge, hex);
  EXPECT_EQ(rail.Name, "Rail-Bridge");
  rail.Sides[0] = true;
  const int32_t railRec = CommitBase(g, 0, hex, BaseKind::RailBridge, rail);
  EXPECT_EQ(g.City(road).CityKind, 3);
  EXPECT_EQ(g.City(road).CitySideCount, 2);
  EXPECT_EQ(g.City(road).CitySide[2], 1);
  EXPECT_EQ(g.City(road).Festung, 0);
  EXPECT_EQ(g.City(railRec).CityKind, 4);
  EXPECT_EQ(g.City(railRec).CitySideCount, 1);
  EXPECT_EQ(g.Hex(hex).Bridge, road);
  EXPECT_EQ(g.Hex(hex).RailBridge, railRec);
  EXPECT_EQ(g.Hex(hex).CityIdx, rec);

  // Exit on an existing record rewrites it in place; a bombed city is whole again.
  g.City(rec).CityDmg = 1;
  town.Town = false;
  EXPECT_EQ(CommitBase(g, rec, hex, BaseKind::City, town), rec);
  EXPECT_EQ(g.City(rec).CityKind, 1);
  EXPECT_EQ(g.City(rec).CityDmg, 0);
  EXPECT_EQ(g.CityCount, before + 3);
}

TEST(Bridges, ANewBridgeIsWhatItsHexShows) {
  Game g = FixtureScenario();
  SetText(g.Hdr.SymSetName, "ov");
  const int32_t hex = FixtureHex(1, 1);
  HexRec& h = g.Hex(hex);
  std::fill(std::begin(h.TerLayer), std::end(h.TerLayer), NoHex);
  h.TerLayer[0] = defsym::SymRoadBridgeFirst + 2;  // over hexside 3
  h.TerLayer[1] = defsym::SymRoadBridgeFirst + 5;  // and 6
  const BaseEdit road = NewBaseEdit(g, BaseKind::Bridge, hex);
  EXPECT_EQ(road.Sym, defsym::SymRoadBridgeFirst + 2);
  EXPECT_EQ(road.Sides, (std::array<bool, 6>{false, false, true, false, false, true}));
  EXPECT_EQ(OtherBridgeNote(g, hex, BaseKind::Bridge), "");

  // No rail bridge is drawn there: the rail dialog starts from its own default and says why.
  const BaseEdit rail = NewBaseEdit(g, BaseKind::RailBridge, hex);
  EXPECT_EQ(rail.Sym, defsym::SymRailBridgeFirst);
  EXPECT_EQ(rail.Sides, (std::array<bool, 6>{}));
  EXPECT_EQ(OtherBridgeNote(g, hex, BaseKind::RailBridge),
            "The hex shows a road bridge: Add/Modify Bridges makes its record.");
  EXPECT_EQ(OtherBridgeNote(g, FixtureHex(0, 0), BaseKind::RailBridge), "");
}

TEST(Cities, NamesAreCutToTheDialogsLengthUnlessTheRecordHeldALongerOne) {
  Game g = FixtureScenario();
  BaseEdit e = NewBaseEdit(g, BaseKind::City, NoHex);
  e.Name = std::string(40, 'K');
  const int32_t rec = CommitBase(g, 0, FixtureHex(0, 3), BaseKind::City, e);
  EXPECT_EQ(TextOf(g.City(rec).Name), std::string(CityNameChars, 'K'));
  SetText(g.City(rec).Name, std::string(27, 'L'));  // as a compiled battle may hold it
  e.Name = std::string(27, 'M');
  CommitBase(g, rec, FixtureHex(0, 3), BaseKind::City, e);
  EXPECT_EQ(TextOf(g.City(rec).Name), std::string(27, 'M'));
}

TEST(Cities, ANewRecordFindsNoRoomInAFullTable) {
  Game g = FixtureScenario();
  g.CityCount = MaxCities;
  const int32_t link = g.Hex(FixtureHex(0, 4)).CityIdx;
  EXPECT_EQ(CommitBase(g, 0, FixtureHex(0, 4), BaseKind::City, NewBaseEdit(g, BaseKind::City, NoHex)), 0);
  EXPECT_EQ(g.CityCount, MaxCities);
  EXPECT_EQ(g.Hex(FixtureHex(0, 4)).CityIdx, link);
  // Nor is a hex off the map given a record.
  g.CityCount = 4;
  EXPECT_EQ(CommitBase(g, 0, g.Hdr.HexCount, BaseKind::City, NewBaseEdit(g, BaseKind::City, NoHex)), 0);
  EXPECT_EQ(g.CityCount, 4);
}

TEST(Cities, RemovingARecordRenumbersTheOnesAfterItAndTheirHexes) {
  Game g = FixtureScenario();
  ASSERT_EQ(g.CityCount, 4);
  BaseEdit e = NewBaseEdit(g, BaseKind::City, NoHex);
  e.Name = "Modlin";
  e.Festung = true;
  const int32_t modlin = CommitBase(g, 0, FixtureHex(1, 2), BaseKind::City, e);
  ASSERT_EQ(modlin, 5);
  const CityRec fourth = g.City(4);
  const CityRec fifth = g.City(5);
  const int32_t removedHex = g.City(3).CityHex;
  ASSERT_TRUE(RemoveBase(g, 3));
  EXPECT_EQ(g.CityCount, 4);
  EXPECT_EQ(std::memcmp(&g.City(3), &fourth, sizeof(CityRec)), 0);
  EXPECT_EQ(std::memcmp(&g.City(4), &fifth, sizeof(CityRec)), 0);
  EXPECT_EQ(g.City(4).Festung, 1);
  EXPECT_EQ(g.Hex(removedHex).Bridge, 0);
  EXPECT_EQ(g.Hex(fourth.CityHex).RailBridge, 3);
  EXPECT_EQ(g.Hex(FixtureHex(1, 2)).CityIdx, 4);
  EXPECT_EQ(g.Hex(g.City(1).CityHex).CityIdx, 1);
  EXPECT_FALSE(RemoveBase(g, 5));
  EXPECT_FALSE(RemoveBase(g, 0));
}

TEST(MapText, ANewLabelStandsBelowItsHexAtEveryZoom) {
  const MapTextRec r = NewMapText(7);
  EXPECT_EQ(TextOf(r.Text), "Map Text");
  EXPECT_EQ(TextOf(r.FontName), "Arial");
  EXPECT_EQ(r.Colour, 0);
  EXPECT_EQ(r.TextStyle, 9);
  for (int z = 0; z < LabelLevels; ++z) {
    EXPECT_EQ(r.LevelSize[z], 8 + 4 * z) << z;
    EXPECT_EQ(r.LevelPos[z], 1) << z;
  }
}

TEST(MapText, CommittedLinkedAndRemovedWithTheLabelsAfterItRenumbered) {
  Game g = FixtureScenario();
  while (g.MapTextCount < 4) {
    MapTextRec r = NewMapText(0);
    SetText(r.Text, "Label " + std::to_string(g.MapTextCount + 1));
    r.LevelSize[2] = static_cast<uint8_t>(10 + g.MapTextCount);
    r.LevelPos[3] = static_cast<uint8_t>(1 + g.MapTextCount);
    ASSERT_NE(CommitMapText(g, 0, FixtureHex(6, g.MapTextCount), r), 0);
  }
  const MapTextRec third = g.MapText(3), fourth = g.MapText(4);
  const int32_t hex2 = g.MapText(2).Hex;
  ASSERT_TRUE(RemoveMapText(g, 2));
  EXPECT_EQ(g.MapTextCount, 3);
  EXPECT_EQ(g.Hex(hex2).MapTextIdx, 0);
  EXPECT_TRUE(SameLabel(g.MapText(2), third));
  EXPECT_TRUE(SameLabel(g.MapText(3), fourth));
  EXPECT_EQ(g.Hex(third.Hex).MapTextIdx, 2);
  EXPECT_EQ(g.Hex(fourth.Hex).MapTextIdx, 3);
  EXPECT_EQ(LinkedMapText(g, third.Hex), 2);
  EXPECT_FALSE(RemoveMapText(g, 4));

  // Exit on a label rewrites it; the text is cut to 20 characters.
  MapTextRec r = g.MapText(3);
  SetText(r.Text, std::string(24, 'V'));
  EXPECT_EQ(CommitMapText(g, 3, fourth.Hex, r), 3);
  EXPECT_EQ(TextOf(g.MapText(3).Text), std::string(MapTextChars, 'V'));
}

TEST(MapText, FiftyLabelsAtMost) {
  Game g = FixtureScenario();
  while (g.MapTextCount < MaxMapTexts) ASSERT_NE(CommitMapText(g, 0, g.MapTextCount, NewMapText(0)), 0);
  EXPECT_EQ(CommitMapText(g, 0, 60, NewMapText(60)), 0);
  EXPECT_EQ(g.MapTextCount, MaxMapTexts);
  EXPECT_EQ(g.Hex(60).MapTextIdx, 0);
}

TEST(MapText, SizesStopAtZeroAndTwoHundredFiftyFiveAndStylesKeepTheirLowBits) {
  EXPECT_EQ(StepLabelSize(0, false), 0);
  EXPECT_EQ(StepLabelSize(0, true), 1);
  EXPECT_EQ(StepLabelSize(255, true), 255);
  EXPECT_EQ(StepLabelSize(255, false), 254);
  EXPECT_EQ(LabelStyle(9, true, false, true), 9 + 16 + 64);
  EXPECT_EQ(LabelStyle(9 + 16 + 32, false, true, false), 9 + 32);
  EXPECT_EQ(LabelColourIndex(0), 2);
  EXPECT_EQ(LabelColourIndex(0xC0C0C0), 1);
  EXPECT_EQ(LabelColourIndex(0x800000), -1);
  EXPECT_EQ(OrientationCaption(3), "Level 3 Orientation");
}

TEST(EditHistory, CitiesAndLabelsComeBackOnUndoAndGoAgainOnRedo) {
  Game g = FixtureScenario();
  const ScenarioTables start = TablesOf(g);
  EditHistory h;
  h.Begin("Add/Modify Cities");
  for (int32_t hex : BaseHexes(g)) h.NoteHex(g, hex);
  h.NotePlaces(g);
  RemoveBase(g, 1);
  ASSERT_TRUE(h.End(g));
  h.Begin("Add/Modify Map Text");
  for (int32_t hex : MapTextHexes(g)) h.NoteHex(g, hex);
  h.NoteHex(g, 40);
  h.NotePlaces(g);
  CommitMapText(g, 0, 40, NewMapText(40));
  RemoveMapText(g, 1);
  ASSERT_TRUE(h.End(g));
  const ScenarioTables after = TablesOf(g);
  EXPECT_TRUE(h.Undo(g).WholeMap);
  h.Undo(g);
  EXPECT_TRUE(SameTables(TablesOf(g), start));
  h.Redo(g);
  h.Redo(g);
  EXPECT_TRUE(SameTables(TablesOf(g), after));
  // A dialog left without a change leaves no step.
  h.Begin("Add/Modify Map Text");
  h.NotePlaces(g);
  EXPECT_FALSE(h.End(g));
}

}  // namespace
}  // namespace ov
