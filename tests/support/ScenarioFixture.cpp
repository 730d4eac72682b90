/*
 * Builds one small fixed scenario in memory, with map, groups, units, cities and labels. The
 * helpers append to the game's tables and raise the counts, so the order of calls decides the
 * numbers by which later data refer to earlier records. The hex table has to be sized before
 * cities and labels are added, since both write their index back into a hex.
 */
#include "ScenarioFixture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "state/Text.h"

namespace ov {

namespace {

// The rows of the units table fill these fields by position, so reordering them would shift values
// without a compile error between fields of the same type.
struct FixtureUnit {
  const char* Name;
  int32_t Side, Type, Class, Size, Group, Hex, Entry, Act, Deact, BaseMP, Dmo, IsHQ, Ldr, VP;
};

// Symbols are numbered from 0 in order of the calls. Only the given sides are set, so the record
// has to be blank beforehand.
void AddTerSym(Game& g, int32_t type, std::initializer_list<int> sides) {
  TerSymRec& t = g.TerSym(g.TerSymCount++);
  t.TerType = type;
  for (int d : sides) {
    t.TerSide[d - 1] = 1;
    ++t.TerSideCount;
  }
}

void AddGroup(Game& g, const char* name, int32_t side, int32_t parent) {
  GroupRec& rec = g.Group(++g.GroupCount);
  SetText(rec.Name, name);
  rec.GroupSide = side;
  rec.ParentGroup = parent;
}

void AddCity(Game& g, const char* name, int32_t kind, int32_t hex, int32_t sym, std::initializer_list<int> sides) {
  const int32_t idx = ++g.CityCount;
  CityRec& c = g.City(idx);
  SetText(c.Name, name);
  c.CityKind = kind;
  c.CityHex = hex;
  c.CitySym = sym;
  c.Festung = kind == 1 ? 1 : 0;
  for (int d : sides) {
    c.CitySide[d - 1] = 1;
    ++c.CitySideCount;
  }
  // Kinds 1 and 2 share CityIdx while each bridge kind has its own field, which lets hex (4, 5)
  // carry a road bridge and a rail bridge at once.
  HexRec& h = g.Hex(hex);
  (kind <= 2 ? h.CityIdx : kind == 3 ? h.Bridge : h.RailBridge) = idx;
}

void AddLabel(Game& g, int32_t hex, const char* text, uint8_t style) {
  const int32_t idx = ++g.MapTextCount;
  MapTextRec& t = g.MapText(idx);
  t.Hex = hex;
  // Clearing first leaves zeros behind a shorter text such as "Vistula".
  std::memset(t.Text, 0, sizeof t.Text);
  std::memcpy(t.Text, text, std::min(std::strlen(text), sizeof t.Text));  // 25 characters fill it without a NUL
  SetText(t.FontName, "Arial");
  t.Colour = 0x00FF8040;
  // Gives sizes 4, 7, 10, 13 and positions 1, 2, 3, 4, so a mix-up between levels shows.
  for (int z = 0; z < 4; ++z) {
    t.LevelSize[z] = static_cast<uint8_t>(4 + 3 * z);
    t.LevelPos[z] = static_cast<uint8_t>(1 + z);
  }
  t.TextStyle = style;
  g.Hex(hex).MapTextIdx = idx;
}

}  // namespace

Game FixtureScenario() {
  Game g;
  ScenarioHeader& h = g.Hdr;
  h.ScnTag = 0x1234;
  h.ScnRevision = 3;
  SetText(h.ScenarioName, "Vistula Test");
  h.MaxTurns = FixtureMaxTurns;
  SetText(h.Side1Name, "German");
  SetText(h.Side2Name, "Soviet");
  SetText(h.History[0], "Summer 1944: the Soviet armies reach the Vistula.");
  SetText(h.History[1], std::string(120, 'x'));
  SetText(h.History[99], "Last line.");
  SetText(h.SymSetName, "ov");
  h.MapCols = FixtureCols;
  h.MapRows = FixtureRows;
  h.HexCount = FixtureCols * FixtureRows;
  for (int i = 0; i < SpecSymCount; ++i) h.SpecSym[static_cast<size_t>(i)] = i < 11 ? 100 + i : NoHex;
  // Undoes the 100 the loop has just stored, leaving 101 to 110 at indices 1 to 10 and NoHex
  // elsewhere.
  h.SpecSym[0] = NoHex;

  // Terrain symbols: 0 clear, 1 rough, 2 heavy forest, 3 major road, 4 major river, 5 heavy rail, 6 light forest.
  AddTerSym(g, 1, {});
  AddTerSym(g, 2, {});
  AddTerSym(g, 7, {});
  // Sides 3 and 6 are east and west, so the symbol runs on from hex to hex along a row.
  AddTerSym(g, 11, {3, 6});
  AddTerSym(g, 13, {1, 2});
  AddTerSym(g, 9, {3, 6});
  AddTerSym(g, 8, {});

  g.HexTable.assign(static_cast<size_t>(h.HexCount), HexRec{});
  for (int32_t hex = 0; hex < h.HexCount; ++hex) {
    HexRec& x = g.Hex(hex);
    // The test for 3 comes first: hex 14 meets both and becomes heavy forest (2), hex 21 becomes
    // rough (1), hex 1 stays clear (0).
    x.TerPrime = hex % 3 == 2 ? 2 : hex % 7 == 0 ? 1 : 0;
    std::fill(std::begin(x.TerLayer), std::end(x.TerLayer), NoHex);
  }
  for (int32_t col = 0; col < FixtureCols; ++col) {
    g.Hex(FixtureHex(2, col)).TerLayer[0] = 3;  // a road along row 2
    g.Hex(FixtureHex(4, col)).TerLayer[0] = 5;  // a rail line along row 4
    g.Hex(FixtureHex(4, col)).TerLayer[1] = 4;  // and a river beside it
  }
  g.Hex(FixtureHex(3, 3)).HexVP = 5;
  g.Hex(FixtureHex(4, 6)).HexVP = 200;
  g.Hex(FixtureHex(1, 1)).AirField = 1;
  g.Hex(FixtureHex(2, 3)).Fort = 1;
  g.Hex(FixtureHex(3, 5)).BombDmg = 1;

  // The two trees end differently: group 1 names itself as parent, while group 4 has parent 0.
  // Code that climbs parents meets both forms here.
  AddGroup(g, "9th Army", 1, 1);        // 1: the top of the German tree
  AddGroup(g, "XLVI Pz Corps", 1, 1);   // 2
  AddGroup(g, "19th Pz Div", 1, 2);     // 3
  AddGroup(g, "2nd Tank Army", 2, 0);   // 4: the top of the Soviet tree
  AddGroup(g, "3rd Tank Corps", 2, 4);  // 5

  // A row's position is its unit number, starting at 1, and has to agree with FixtureUnits. The
  // rows vary entry and activation turns, and two have no hex.
  const FixtureUnit units[] = {
      {"9th Army HQ", 1, 1, 1, 3, 1, FixtureHex(3, 3), 1, 1, 11, 9, 0, 1, 2, 1},
      {"XLVI Pz Corps", 1, 1, 2, 4, 2, FixtureHex(2, 4), 1, 5, 11, 9, 0, 1, 3, 1},
      {"19th Pz Div", 1, 6, 2, 5, 3, FixtureHex(2, 4), 1, 1, 11, 7, 0, 0, 0, 1},
      {"73rd Inf Div", 1, 2, 1, 5, 1, FixtureHex(2, 3), 1, 1, 11, 3, 1, 0, -1, 7},
      {"Sicherungs Btl", 1, 2, 3, 9, 0, FixtureHex(2, 3), 1, 1, 11, 0, 0, 0, 0, 1},
      {"Art Rgt 818", 1, 15, 1, 7, 1, FixtureHex(3, 3), 1, 1, 11, 5, 0, 0, 0, 1},
      {"JG 51", 1, 28, 4, 8, 0, FixtureHex(1, 1), 1, 1, 11, 12, 0, 0, 0, 1},
      {"Hermann Goering", 1, 6, 4, 5, 2, FixtureHex(3, 2), 4, 4, 11, 9, 0, 0, 1, 1},
      {"Late Arrival", 1, 2, 1, 5, 1, FixtureHex(3, 2), 12, 12, 11, 6, 0, 0, 0, 1},
      {"Never Comes", 1, 2, 1, 5, 1, NoHex, NeverTurn, 1, 11, 6, 0, 0, 0, 1},
      {"Lost Battalion", 1, 2, 1, 9, 1, NoHex, 1, 1, 11, 6, 0, 0, 0, 1},
      {"2nd Tank Army HQ", 2, 1, 13, 3, 4, FixtureHex(3, 6), 1, 1, 11, 9, 0, 1, 4, 1},
      {"3rd Tank Corps", 2, 8, 13, 4, 5, FixtureHex(3, 6), 1, 1, 11, 9, 1, 0, 0, 1},
      {"Partisans", 2, 38, 17, 9, 0, FixtureHex(3, 1), 1, 1, 11, 6, 0, 0, -3, 1},
      {"Marine Btl", 1, 2, 9, 9, 1, FixtureHex(4, 3), 1, 1, 11, 2, 0, 0, 0, 1},
      {"3rd Tank Corps HQ", 2, 1, 13, 4, 5, FixtureHex(4, 6), 1, 1, 8, 9, 0, 1, 1, 1},
  };
  // Catches a missing or extra row, but not two rows swapped.
  static_assert(std::size(units) == FixtureUnits::Count);
  // Fills unit records only; the hexes' stacks and UnitCnt are not touched here.
  for (const FixtureUnit& s : units) {
    UnitRec& u = g.Unit(++g.UnitCount);
    SetText(u.Name, s.Name);
    u.Side = s.Side;
    u.UnitType = s.Type;
    u.UnitClass = s.Class;
    u.UnitSize = s.Size;
    u.Group = s.Group;
    u.Hex = s.Hex;
    u.EntryTurn = s.Entry;
    u.ActTurn = s.Act;
    u.DeactTurn = s.Deact;
    u.BaseMP = s.BaseMP;
    u.Dmo = s.Dmo;
    u.IsHQ = s.IsHQ;
    u.LdrRtg = s.Ldr;
    u.UnitVP = s.VP;
    // UnitCount is already raised, so it equals this unit's number. Unit 4 gets symbol 14, attack
    // 3 + 4 = 7, defence 2 + 0 = 2 and RF 4.
    u.Symbol = g.UnitCount + 10;
    u.AtkStr = 3 + g.UnitCount % 5;
    u.DefStr = 2 + g.UnitCount % 4;
    u.RF = g.UnitCount % 5;
    u.AA = s.Type == 15 ? 1 : 0;
    u.Spr = g.UnitCount == FixtureUnits::Infantry ? 1 : 0;
    // Set for every row, including units that enter later or have no hex.
    u.Status = StActive;
  }
  g.ScnUnitCount = g.UnitCount;

  AddCity(g, "Warsaw", 1, FixtureHex(4, 6), 6, {});
  AddCity(g, "Praga", 2, FixtureHex(3, 7), 6, {});
  AddCity(g, "Vistula Bridge", 3, FixtureHex(4, 5), 3, {3, 6});
  AddCity(g, "Rail Bridge", 4, FixtureHex(4, 5), 5, {3, 6});
  AddLabel(g, FixtureHex(1, 4), "Vistula", 16 + 9);
  // A to Y is 25 letters, the case in which the stored text has no closing NUL.
  AddLabel(g, FixtureHex(5, 2), "ABCDEFGHIJKLMNOPQRSTUVWXY", 32 + 9);
  return g;
}

}  // namespace ov
