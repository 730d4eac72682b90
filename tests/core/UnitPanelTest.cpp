/*
 * Checks what the player reads about a hex and its units: the texts and colours of the unit panel,
 * the one-line hex description and the list of units in a hex. Most tests start from a shared
 * small board and write game fields such as visibility, side to move or command mode directly,
 * then ask for the display again. The results are plain values computed from the game at the time
 * of the call, so a check has to follow the change it depends on. Tests that switch a field for
 * one check set it back where later checks need the old state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "command/HexBar.h"
#include "command/UnitPanel.h"
#include "command/UnitsInHex.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {
namespace {

using C = PanelColour;

// The count is raised to one past the group's number and never lowered, so groups can be named in
// any order.
void NameGroup(Game& g, int32_t n, const char* name, int32_t parent) {
  GroupRec& grp = g.Group(n);
  SetText(grp.Name, name);
  grp.ParentGroup = parent;
  g.GroupCount = std::max(g.GroupCount, n + 1);
}

// A German stack ABC (A of the 5th Division), and a lone Soviet unit a of the 3rd Army.
struct PanelFixture {
  MapBuilder B{".ABC  .  .a  ."};
  Game G;
  PanelFixture() {
    // Set on the builder before Build, so the game starts with these values. C is left at the
    // builder's defaults, which the sums in the first test include.
    B.Set('A', [](UnitRec& u) { u.Group = 3; u.Symbol = 40; u.UnitSize = 5; u.AtkStr = 4; u.DefStr = 5; });
    B.Set('B', [](UnitRec& u) { u.AtkStr = 2; u.DefStr = 1; });
    // VisFlag makes the enemy unit seen; without it the panel and the list would show nothing for
    // its hex.
    B.Set('a', [](UnitRec& u) { u.Group = 4; u.Symbol = 90; u.AtkStr = 7; u.VisFlag = 1; });
    G = B.Build();
    G.Play.GameActive = 1;
    // Germans are to move, which makes ABC the player's own units and the lone unit the enemy.
    G.Play.CurSide = 1;
    NameGroup(G, 1, "AG Centre", 1);
    NameGroup(G, 2, "IX Corps", 1);
    // The parents form the chain 3, 2, 1. It ends at group 1, which is its own parent, and so does
    // the formation text built from it.
    NameGroup(G, 3, "5th Div", 2);
    NameGroup(G, 4, "3rd Army", 4);
  }
  int32_t Hex(char letter) const { return B.HexOf(letter); }
  int32_t Unit(char letter) const { return B.UnitNo(letter); }
};

// The same hex is read in both command modes. Stack mode adds up the units' strengths, while the
// name, formation, picture and counter digits come from the top unit.
TEST(UnitPanel, AStackShowsSumsInLimeAndUnitModeTheUnitsOwnValuesInWhite) {
  PanelFixture f;
  const UnitPanel stack = UnitPanelOf(f.G, f.Hex('A'), 0);
  ASSERT_EQ(stack.What, UnitPanel::Show::Unit);
  EXPECT_EQ(stack.Unit, f.Unit('A'));
  EXPECT_EQ(stack.Name.Text, "A");
  EXPECT_EQ(stack.Name.Colour, C::White);
  EXPECT_EQ(stack.Formation.Text, " 5th Div . IX Corps . AG Centre");
  EXPECT_EQ(stack.Side.Text, "GER");
  EXPECT_EQ(stack.Count.Text, "UIH:3");
  // A brings 4 and B 2; the remaining 3 is C's default strength. The defence is likewise 5 and 1
  // and 3.
  EXPECT_EQ(stack.Attack.Text, "Atk:9");
  EXPECT_EQ(stack.Attack.Colour, C::Lime);
  EXPECT_EQ(stack.Defence.Text, "Def:9");
  EXPECT_EQ(stack.Defence.Colour, C::Lime);
  EXPECT_EQ(stack.Efficiency.Text, "Ef:Good");
  EXPECT_EQ(stack.Efficiency.Colour, C::Lime);
  EXPECT_EQ(stack.Move.Text, "Mov:6");
  EXPECT_EQ(stack.Symbol, 40);
  EXPECT_EQ(stack.EchelonRow, 4);
  EXPECT_TRUE(stack.Digits);
  // The counter shows A's own attack, defence and movement, not the sums beside it.
  EXPECT_EQ(stack.DigitValues, (std::array<int32_t, 3>{4, 5, 6}));
  EXPECT_EQ(stack.Supply.Text, "C/S:OK");
  EXPECT_EQ(stack.Rail.Text, "Rail:-");
  EXPECT_EQ(stack.Rail.Colour, C::Grey);
  EXPECT_EQ(stack.AirMission.Text, "AM:");
  EXPECT_EQ(stack.AirMission.Colour, C::Grey);
  EXPECT_EQ(stack.AntiAir.Text, "AAA:-");
  EXPECT_EQ(stack.Demolition.Text, "Dmo:-");
  EXPECT_EQ(stack.Leader.Text, "LI:-");

  f.G.Play.CmdMode = CmdUnit;
  const UnitPanel unit = UnitPanelOf(f.G, f.Hex('A'), 0);
  EXPECT_EQ(unit.Attack.Text, "Atk:4");
  EXPECT_EQ(unit.Attack.Colour, C::White);
  EXPECT_EQ(unit.Defence.Text, "Def:5");
  EXPECT_EQ(unit.Efficiency.Colour, C::White);

  // A hex of one unit asked for as a hex counts as a single unit; asked for by unit it stays a stack value.
  f.G.Play.CmdMode = CmdStack;
  // The third argument is a unit number, with 0 for none. The same unit therefore gives white when
  // reached through its hex and lime when asked for by number.
  EXPECT_EQ(UnitPanelOf(f.G, f.Hex('a'), 0).Attack.Colour, C::White);
  EXPECT_EQ(UnitPanelOf(f.G, NoHex, f.Unit('a')).Attack.Colour, C::Lime);
}

// Higher levels reveal less: 1 hides just the efficiency of a unit that has not fought, 2 also the
// values, and 3 even the name, formation, count and real picture.
TEST(UnitPanel, WhatAnEnemyUnitRevealsByVisibilityLevel) {
  struct Case {
    int32_t Level;
    int32_t Symbol;
    const char* Name;
    const char* Formation;
    const char* Count;
    const char* Attack;
    const char* Supply;
    const char* Efficiency;
  };
  const std::vector<Case> cases = {
      {1, 90, "a", " 3rd Army", "UIH:1", "Atk:7", "C/S:OK", "Ef:?"},  // hidden by the fog: never in combat
      {2, 90, "a", " 3rd Army", "UIH:1", "Atk:?", "C/S:?", "Ef:?"},
      {3, defsym::USymSovietUnknown, "?", "?", "UIH:?", "Atk:?", "C/S:?", "Ef:?"},
  };
  for (const Case& c : cases) {
    PanelFixture f;
    f.G.Unit(f.Unit('a')).VisLevel = c.Level;
    const UnitPanel p = UnitPanelOf(f.G, f.Hex('a'), 0);
    ASSERT_EQ(p.What, UnitPanel::Show::Unit) << c.Level;
    EXPECT_EQ(p.Symbol, c.Symbol) << c.Level;
    EXPECT_EQ(p.Name.Text, c.Name) << c.Level;
    EXPECT_EQ(p.Formation.Text, c.Formation) << c.Level;
    EXPECT_EQ(p.Count.Text, c.Count) << c.Level;
    EXPECT_EQ(p.Attack.Text, c.Attack) << c.Level;
    EXPECT_EQ(p.Supply.Text, c.Supply) << c.Level;
    EXPECT_EQ(p.Efficiency.Text, c.Efficiency) << c.Level;
    EXPECT_EQ(p.Efficiency.Colour, C::Silver) << c.Level;
    EXPECT_EQ(p.Digits, c.Level == 1) << c.Level;
    // Each of these texts keeps its label and ends in a question mark, so the last character is
    // enough to tell that the value is hidden.
    if (c.Level > 1) {
      for (const PanelText& t : {p.Defence, p.Leader, p.Move, p.AntiAir, p.Demolition, p.Supply}) {
        EXPECT_EQ(t.Text.back(), '?') << c.Level << " " << t.Text;
        EXPECT_EQ(t.Colour, C::Silver) << c.Level << " " << t.Text;
      }
    }
  }
  // Once engaged, a fully known enemy shows its efficiency.
  PanelFixture f;
  f.G.Unit(f.Unit('a')).CombatsTotal = 1;
  EXPECT_EQ(UnitPanelOf(f.G, f.Hex('a'), 0).Efficiency.Text, "Ef:Good");
  // Unseen: the panel stays as it was; an empty hex empties the name and side only.
  f.G.Unit(f.Unit('a')).VisFlag = 0;
  // Nothing and Empty differ: an unseen enemy or no hex leaves the earlier panel standing, while a
  // hex without units clears part of it.
  EXPECT_EQ(UnitPanelOf(f.G, f.Hex('a'), 0).What, UnitPanel::Show::Nothing);
  EXPECT_EQ(UnitPanelOf(f.G, NoHex, 0).What, UnitPanel::Show::Nothing);
  EXPECT_EQ(UnitPanelOf(f.G, f.B.At(0, 1), 0).What, UnitPanel::Show::Empty);
}

TEST(UnitPanel, RabbleAirUnitsAndTheStateMarks) {
  PanelFixture f;
  UnitRec& a = f.G.Unit(f.Unit('A'));
  a.Status = StRabble;
  // A unit without a supply source shows "-". In play that is a warning in red; in the editor the
  // same text is grey.
  a.CSSrc = 0;
  UnitPanel p = UnitPanelOf(f.G, NoHex, f.Unit('A'));
  EXPECT_EQ(p.Name.Text, "Rabble");
  EXPECT_EQ(p.Symbol, defsym::USymGermanRabble);
  EXPECT_EQ(p.Formation.Text, "-");
  EXPECT_EQ(p.Supply.Text, "C/S:-");
  EXPECT_EQ(p.Supply.Colour, C::Red);
  f.G.View.EditorOn = true;
  EXPECT_EQ(UnitPanelOf(f.G, NoHex, f.Unit('A')).Supply.Colour, C::Grey);
  // Back to play, because the supply colour checked below differs in the editor.
  f.G.View.EditorOn = false;

  // B: supplied in a hex that mixes supplied and cut-off units, a warning, a connected HQ
  // (C), moved, on rail, under air support; not yet arrived.
  UnitRec& b = f.G.Unit(f.Unit('B'));
  // C shares the hex with A, whose supply was cut above, and with B. This gives B's panel both the
  // mixed supply and the HQ.
  UnitRec& hq = f.G.Unit(f.Unit('C'));
  ApplyKind(hq, 1);
  hq.CSState = 1;
  b.CSWarn = 1;
  b.Moved = 1;
  b.OnRail = 1;
  b.EntryTurn = 5;
  b.Group = 3;
  f.G.Hex(f.Hex('B')).AirSupport = 1;
  p = UnitPanelOf(f.G, NoHex, f.Unit('B'));
  EXPECT_EQ(p.Supply.Text, "*C/S:OK+");
  EXPECT_EQ(p.Supply.Colour, C::Yellow);
  EXPECT_TRUE(p.SideMoved);
  EXPECT_EQ(p.Rail.Text, "Rail:+");
  EXPECT_EQ(p.Rail.Colour, C::White);
  EXPECT_EQ(p.AirSupport.Text, "Air:+");
  EXPECT_EQ(p.AirSupport.Colour, C::Azure);
  // Grey name and formation mark a unit that has not arrived yet, which comes from the later entry
  // turn.
  EXPECT_EQ(p.Name.Colour, C::Grey);
  EXPECT_EQ(p.Formation.Colour, C::Grey);
  EXPECT_EQ(p.EchelonRow, 8);
  // B's Moved flag is still set; only the side to move changed.
  f.G.Play.CurSide = 2;  // only the side to move's units show as moved
  EXPECT_FALSE(UnitPanelOf(f.G, NoHex, f.Unit('B')).SideMoved);

  // An air unit: its own values, the range halved, its mission; no counter digits.
  MapBuilder air(".G .");
  air.Kind('G', 26).Set('G', [](UnitRec& u) { u.AirMission = 2; u.AtkStr = 6; u.DefStr = 4; });
  Game g = air.Build();
  p = UnitPanelOf(g, air.HexOf('G'), 0);
  // For an air unit the same two strength fields get other labels: attack is shown against air,
  // defence against ground. The values stay white, as they are the unit's own and no sum.
  EXPECT_EQ(p.Attack.Text, "AtA:6");
  EXPECT_EQ(p.Attack.Colour, C::White);
  EXPECT_EQ(p.Defence.Text, "AtG:4");
  EXPECT_EQ(p.Move.Text, "Rng:" + std::to_string(g.Unit(air.UnitNo('G')).MPLeft / 2));
  EXPECT_EQ(p.AirMission.Text, "AM:GS");
  EXPECT_EQ(p.AirMission.Colour, C::Azure);
  EXPECT_FALSE(p.Digits);
  EXPECT_EQ(p.EchelonRow, -1);
}

// Without a visible unit under the mouse the answer falls back to the selected unit's hex, or to
// NoHex while nothing is selected.
TEST(UnitPanel, TheMouseShowsTheTopUnitWhenItCanBeSeenElseTheSelection) {
  PanelFixture f;
  EXPECT_EQ(PanelHexUnderMouse(f.G, f.Hex('a')), f.Hex('a'));
  f.G.Unit(f.Unit('a')).VisFlag = 0;
  // An unseen enemy gives the same answer as an empty hex, so moving the mouse does not betray it.
  EXPECT_EQ(PanelHexUnderMouse(f.G, f.Hex('a')), NoHex);
  EXPECT_EQ(PanelHexUnderMouse(f.G, f.B.At(0, 1)), NoHex);
  f.G.Play.SelUnit = f.Unit('B');
  EXPECT_EQ(PanelHexUnderMouse(f.G, f.Hex('a')), f.Hex('B'));
  EXPECT_EQ(PanelHexUnderMouse(f.G, f.B.At(0, 1)), f.Hex('B'));
}

TEST(HexBar, DescribesTheHexInItsOrder) {
  MapBuilder b(".  C*@  .=");
  Game g = b.Build();
  // The off-map frame: no terrain details, only the zone of control.
  EXPECT_EQ(HexBarText(g, 1 * g.Hdr.MapCols + 5), " Hex:0105 OffMap ZoC:---");
  g.Hex(1 * g.Hdr.MapCols + 5).ZocSide = 2;
  EXPECT_EQ(HexBarText(g, 1 * g.Hdr.MapCols + 5), " Hex:0105 OffMap ZoC:SOV");
  g.Hex(1 * g.Hdr.MapCols + 5).AirField = 1;  // an off-map airfield is described in full
  EXPECT_NE(HexBarText(g, 1 * g.Hdr.MapCols + 5).find(" AirField, "), std::string::npos);
  EXPECT_EQ(HexBarText(g, NoHex), "");

  const int32_t city = b.At(0, 1);
  HexRec& h = g.Hex(city);
  h.Fort = 1;
  h.EngrWork = 1;
  h.AirSupSide = 1;
  h.ZocSide = 3;
  // Both the hex and the city are damaged now, yet the expected text has a single [BD], the hex's.
  g.City(h.CityIdx).CityDmg = 1;
  // Label, terrain name and defence value come from the functions that supply them, so this pins
  // the order, the marks and the spacing and not the terrain rules.
  const std::string expected = " Hex:" + HexLabel(g, city) + "  [BD] [Engr] City1, Fortified, " +
                               HexTerrainText(g, city) + " VP: 1 Def: " + std::to_string(HexDefTerrain(g, city)) +
                               "  AS:GER ZoC:G/S";
  EXPECT_EQ(HexBarText(g, city), expected);
  h.BombDmg = 0;  // the city's own damage shows once the hex has none
  // The engineer mark is still set, so the city's [BD] now stands directly before its name, where
  // the hex's own stood before [Engr].
  EXPECT_NE(HexBarText(g, city).find(" [BD] City1,"), std::string::npos);

  const int32_t road = b.At(0, 2);
  EXPECT_EQ(HexBarText(g, road), " Hex:" + HexLabel(g, road) + " " + HexTerrainText(g, road) + " Def: - " + " AS:--- ZoC:---");
}

TEST(HexBar, BridgesByKind) {
  MapBuilder b(".!3^  .!3%  .!3^%  .");
  Game g = b.Build();
  EXPECT_NE(HexBarText(g, b.At(0, 0)).find("Bridge"), std::string::npos);
  // "Bridge" is also part of "Rail-Bridge", so the check above alone would accept the wrong kind.
  EXPECT_EQ(HexBarText(g, b.At(0, 0)).find("Rail-Bridge"), std::string::npos);
  EXPECT_NE(HexBarText(g, b.At(0, 1)).find("Rail-Bridge"), std::string::npos);
  EXPECT_NE(HexBarText(g, b.At(0, 2)).find("Multi-Bridge"), std::string::npos);
  EXPECT_EQ(HexBarText(g, b.At(0, 3)).find("Bridge"), std::string::npos);
}

// A row holds the name, the counter values and the group with its parent. A group that is its own
// parent adds no second name, which leaves the trailing space in "Kampfgruppe ".
TEST(UnitsInHex, RowsByWhatTheTopUnitReveals) {
  PanelFixture f;
  NameGroup(f.G, 5, "Kampfgruppe", 5);  // its own parent
  f.G.Unit(f.Unit('B')).Group = 5;
  f.G.Unit(f.Unit('A')).MPLeft = 6;
  const std::vector<UnitsInHexRow> own = UnitsInHexRows(f.G, f.Hex('A'));
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[0], (UnitsInHexRow{"A", " [4-5-6]", "5th Div IX Corps"}));
  EXPECT_EQ(own[1], (UnitsInHexRow{"B", " [2-1-6]", "Kampfgruppe "}));
  EXPECT_EQ(own[2][2], "Dynamic ");  // outside any formation

  UnitRec& enemy = f.G.Unit(f.Unit('a'));
  enemy.VisLevel = 2;
  EXPECT_TRUE(CanListUnitsInHex(f.G, f.Hex('a')));
  // At level 2 the strengths are hidden but name and formation still show; at level 3 the hex
  // cannot be listed at all.
  EXPECT_EQ(UnitsInHexRows(f.G, f.Hex('a')), (std::vector<UnitsInHexRow>{{"a", " ?", "3rd Army "}}));
  enemy.VisLevel = 3;
  EXPECT_FALSE(CanListUnitsInHex(f.G, f.Hex('a')));
  // Full knowledge is given back first, so that the next refusal can come just from the unit not
  // being seen.
  enemy.VisLevel = 1;
  enemy.VisFlag = 0;
  EXPECT_FALSE(CanListUnitsInHex(f.G, f.Hex('a')));
  EXPECT_FALSE(CanListUnitsInHex(f.G, f.B.At(0, 1)));
}

// Returns the unit to select, or 0 for none. Rows count from 0 at the top of the stack, so the
// three units of ABC are rows 0 to 2 and both -1 and 3 must be caught.
TEST(UnitsInHex, AnEntryCanBeSelectedOnlyByTheSideToMoveInPlay) {
  PanelFixture f;
  const int32_t own = f.Hex('A');
  struct Case {
    const char* What;
    int32_t Hex;
    int Row;
    int32_t Unit;
  };
  const Case cases[] = {
      {"the top entry", own, 0, f.Unit('A')},
      {"the second entry", own, 1, f.Unit('B')},
      {"the last entry", own, 2, f.Unit('C')},
      {"past the last entry", own, 3, 0},
      {"no row", own, -1, 0},
      {"an enemy unit", f.Hex('a'), 0, 0},
      {"an empty hex", f.B.At(0, 1), 0, 0},
      {"off the map", NoHex, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SelectableListEntry(f.G, c.Hex, c.Row), c.Unit) << c.What;
  f.G.View.EditorOn = true;
  EXPECT_EQ(SelectableListEntry(f.G, own, 1), 0) << "the editor";
  // The editor is switched off again so that the last check fails for one reason, the battle not
  // running.
  f.G.View.EditorOn = false;
  f.G.Play.GameActive = 0;
  EXPECT_EQ(SelectableListEntry(f.G, own, 1), 0) << "no battle running";
}

// The function keeps no state of its own: the caller passes the hex whose list is open, or NoHex,
// and must store the returned one for the next click.
TEST(UnitsInHex, ASecondRightClickOnTheSameHexClosesTheList) {
  PanelFixture f;
  RecordingFrontend fe;
  const int32_t hex = f.Hex('A');
  int32_t popup = ToggleUnitsInHex(f.G, fe, hex, NoHex);
  EXPECT_EQ(popup, hex);
  EXPECT_EQ(f.G.View.SelHex, hex);
  popup = ToggleUnitsInHex(f.G, fe, hex, popup);
  EXPECT_EQ(popup, NoHex);
  // One sound for opening and one for closing.
  EXPECT_EQ(fe.Sounds, (std::vector<int>{1, 1}));
  // Another hex that cannot be listed: closed, silently.
  popup = ToggleUnitsInHex(f.G, fe, hex, NoHex);
  EXPECT_EQ(ToggleUnitsInHex(f.G, fe, f.B.At(0, 1), popup), NoHex);
  // The third sound belongs to the reopening just before; closing by way of an empty hex added
  // none.
  EXPECT_EQ(fe.Sounds.size(), 3u);
  // Another listable hex moves the list there.
  EXPECT_EQ(ToggleUnitsInHex(f.G, fe, f.Hex('a'), hex), f.Hex('a'));
}

}  // namespace
}  // namespace ov
