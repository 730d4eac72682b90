// The battle source compiler: what a small source compiles to, and the file and line of
// every kind of refusal.

#include <gtest/gtest.h>

#include <string>

#include "battles/BattleSource.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {
namespace {

// Warsaw and Praga on either side of a major river, a bridged road between them, a German
// army and a Soviet front.
const std::string Base = R"(battle "Test"
turns 8
description
| First line
|
|   indented \\ and \xE9
end
map 10 8
legend
X . "Rough Overlay" "Marsh Overlay" "Heavy Forest Overlay" "Light Forest Overlay" "Rough Overlay" "Marsh Overlay" "Rough Overlay"
end
terrain
# # # # # # # # # #
 # # # # # # # # # #
# # . . . . . . # #
 # # . s . . . . # #
# # . . . . . . # #
 # # . . . F . . # #
# # # # # # # # # #
 # # # # # # # # # #
end
city Warsaw 0203 vp 10 label
town Praga 0206 vp 3
place Bend Praga/4
river major left 0104 0604
road major bridges Warsaw Praga
group "Army" side 1
  hq "Army HQ" 2-3 size "Army Group" at Warsaw
  unit "Inf" Infantry 4-5 at 0404
  group "Corps"
    hq "Corps HQ" 1-2 at 2.3
  end
end
group "Front" side 2
  hq "Front HQ" 2-3 at Praga
  group "Army S"
    hq "Army HQ S" 2-3 at Praga
    unit "Rifles" Infantry 4-4 at 0406
    unit "Tanks" Tank 7-5 at Bend enter 3
  end
end
# HERE
)";

int LineOf(const std::string& text, const std::string& what) {
  const size_t at = text.find(what);
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST(BattleSourceTest, CompilesTheBaseWithWhatItDerives) {
  const CompiledBattle c = CompileBattleSource(Base, "base.battle");
  ASSERT_TRUE(c.Battle) << c.Error;
  const Game& g = *c.Battle;
  EXPECT_EQ(TextOf(g.Hdr.ScenarioName), "Test");
  EXPECT_EQ(TextOf(g.Hdr.Side1Name), "German");
  EXPECT_EQ(TextOf(g.Hdr.History[0]), "First line");
  EXPECT_EQ(TextOf(g.Hdr.History[1]), "");
  EXPECT_EQ(TextOf(g.Hdr.History[2]), "  indented \\ and \xE9");
  EXPECT_EQ(g.TerSymCount, defsym::TerrainSymbolCount);
  EXPECT_EQ(g.Hdr.SpecSym[7], defsym::SymAirField);

  // A hex number is row times map columns plus column, and a place such as 0203 is two digits of
  // row and two of column: row 2, column 3 on the ten-column map is hex 23, and Praga at 0206 is
  // hex 26.
  const int32_t warsaw = 2 * 10 + 3;
  const int32_t praga = 2 * 10 + 6;
  EXPECT_EQ(g.City(g.Hex(warsaw).CityIdx).CitySym, defsym::SymCity);
  EXPECT_EQ(g.Hex(warsaw).HexVP, 10);
  // Warsaw is the one place in the base with "label", so its text is the first and only record,
  // and the hex points to it by that number.
  EXPECT_EQ(g.MapTextCount, 1);
  EXPECT_EQ(g.Hex(warsaw).MapTextIdx, 1);
  // The road crosses the river between 0204 and 0205: a bridge record in each hex, facing
  // each other, and the bridge drawn in both.
  const int32_t west = 2 * 10 + 4;
  const int32_t east = west + 1;
  // The hex's Bridge field is the number of a record in the city table, and 0 means no bridge, so
  // both must be checked before they are used as indices below.
  ASSERT_NE(g.Hex(west).Bridge, 0);
  ASSERT_NE(g.Hex(east).Bridge, 0);
  const CityRec& wb = g.City(g.Hex(west).Bridge);
  const CityRec& eb = g.City(g.Hex(east).Bridge);
  EXPECT_EQ(wb.CityKind, 3);
  // Sides are numbered 0 to 5 and opposite sides lie three apart: the bridge leaves the western
  // hex by side 2 and enters the eastern one by side 5.
  EXPECT_EQ(wb.CitySide[2], 1);  // east
  EXPECT_EQ(eb.CitySide[5], 1);  // west
  EXPECT_EQ(wb.CitySideCount, 1);
  const auto& wl = g.Hex(west).TerLayer;
  // The bridge may lie in any of the six layers, so the test searches for its symbol; the 2 added
  // to the first bridge symbol is the side the bridge faces.
  EXPECT_NE(std::find(wl, wl + 6, defsym::SymRoadBridgeFirst + 2), wl + 6);
  // The mask has one bit for each side the road uses. Sides 2 and 5 give 4 + 32 = 36, a road
  // running straight through from west to east in a single symbol.
  EXPECT_NE(std::find(wl, wl + 6, defsym::LineSymbol(defsym::LineKind::MajorRoad, (1u << 2) | (1u << 5))), wl + 6);

  // HQ sizes follow the tree; pictures and allowances follow the types.
  EXPECT_EQ(g.Unit(1).UnitSize, 3);   // given
  EXPECT_EQ(g.Unit(3).UnitSize, 4);   // below the army
  EXPECT_EQ(g.Unit(4).UnitSize, 2);   // a front at the top
  EXPECT_EQ(g.Unit(5).UnitSize, 3);
  EXPECT_EQ(g.Unit(2).Dmo, 1);        // German Wehrmacht infantry carries charges
  EXPECT_EQ(g.Unit(2).Symbol, defsym::UnitSymbol(1, defsym::UnitLook::Infantry));
  EXPECT_EQ(g.Unit(7).BaseMP, 9);
  EXPECT_EQ(g.Unit(7).UnitClass, 13);  // Soviet armour
  EXPECT_EQ(g.Unit(7).EntryTurn, 3);
  // "Bend" was placed as Praga/4, the neighbour of Praga in direction 4, so the tanks take their
  // hex from a named place that itself depends on another.
  EXPECT_EQ(g.Unit(7).Hex, HexNeighbour(g, 4, praga));
  // The source writes this place as 2.3, a second way to say row 2, column 3.
  EXPECT_EQ(g.Unit(3).Hex, warsaw);
  // One turn past the end of the eight-turn battle.
  EXPECT_EQ(g.Unit(4).DeactTurn, 9);
  EXPECT_EQ(g.Hex(praga).UnitCnt, 2);  // the two HQs; the tanks come later
  // A group at the top is its own parent, so a walk up the tree ends where group and parent are
  // the same. Groups are numbered in source order too: 1 Army, 2 Corps, 3 Front, 4 Army S.
  EXPECT_EQ(g.GroupTable[3].ParentGroup, 3);
  EXPECT_EQ(g.GroupTable[2].ParentGroup, 1);
  // "Army S" names no side in the source and takes that of the front around it.
  EXPECT_EQ(g.GroupTable[4].GroupSide, 2);
}

TEST(BattleSourceTest, AnHQsPictureGivesTheSizeTheSourceLeavesOut) {
  std::string text = Base;
  // Adds to the end of an existing line and inserts no statement, so the unit numbers checked
  // below remain those of the base.
  const auto put = [&](const std::string& line, const std::string& extra) {
    text.replace(text.find(line), line.size(), line + extra);
  };
  put("hq \"Corps HQ\" 1-2 at 2.3", " symbol \"German HQ Division\"");
  put("hq \"Army HQ S\" 2-3 at Praga", " symbol \"Soviet HQ Corps\"");
  const CompiledBattle c = CompileBattleSource(text, "pictures.battle");
  ASSERT_TRUE(c.Battle) << c.Error;
  EXPECT_EQ(c.Battle->Unit(3).UnitSize, 5);  // not the tree's corps
  EXPECT_EQ(c.Battle->Unit(5).UnitSize, 4);  // not the tree's army
}

struct BadSource {
  const char* Find;
  const char* Replace;
  // The value -2 also occurs: the error is then expected at the line of the group "Army", wherever
  // the replaced text stands.
  int LineAfterFind;  // the error's line relative to the line of Find; -1: no line
  const char* Message;
};

TEST(BattleSourceTest, RefusalsNameTheFileAndLine) {
  const std::string nineUnits = [] {
    std::string s = "# HERE\n";
    for (int k = 1; k <= 9; ++k) s += "unit \"I" + std::to_string(k) + "\" Infantry 1-1 side 1 at 0405\n";
    return s;
  }();
  // The cases keep plain pointers, so nineUnits must outlive this array. Group numbers in a
  // replacement count on from the base's four: "SC" becomes group 5 below group 4, and "Div" group
  // 6 below group 5. That puts "Div" three levels below the front, and the refusal comes at its
  // HQ, the sixth added line, before the unit on the seventh is reached.
  const BadSource cases[] = {
      {"# HERE", "# HERE\nfoo 1", 1, "Unknown statement \"foo\""},
      {"# HERE", "# HERE\nroad minor Warsaw Nowhere", 1, "Unknown place \"Nowhere\""},
      {"# HERE", "# HERE\nairfield 0912", 1, "off the map"},
      {"# HERE", nineUnits.c_str(), 9, "more ground units than the limit"},
      {"# HERE", "# HERE\nbridge road 0404 0405", 1, "No road crosses a river between 0404 and 0405"},
      {"# HERE", "# HERE\nbridge rail Warsaw", 1, "No rail crosses a river at 0203"},
      {"Infantry 4-5", "Infanterie 4-5", 0, "Unknown unit type \"Infanterie\""},
      {" # # . s . . . . # #", " # # . s . . . . #", 0, "has 9 hexes; the map has 10 columns"},
      {" # # . s . . . . # #", " # # . Q . . . . # #", 0, "Terrain key 'Q' is not in the legend"},
      {" # # . . . F . . # #", " # # . . . F . X # #", 0, "needs 7 terrain layers"},
      {"# HERE", "# HERE\nunit \"Wet\" Infantry 1-1 side 1 at 0303", 1, "stands in Swamp, which it cannot enter"},
      {"# HERE", "# HERE\nlabel \"Oops 0202", 1, "not closed"},
      {"# HERE", "# HERE\ngroup \"Open\" side 1", 1, "not closed by \"end\""},
      {"battle \"Test\"", "battle \"A name far too long for the field\"", 0, "longer than 29 bytes"},
      {"# HERE", "# HERE\nunit \"Late\" Infantry 1-1 side 2 enter 3 at 0404", 1, "the other side holds 0404"},
      {"| First line", "no bar", 0, "begin with '|'"},
      {"# HERE", "# HERE\nunit \"HQ 2\" HQ 1-1 group Army size Corps at Warsaw", -2, "has more than one HQ"},
      {"# HERE", "# HERE\ntown \"warsaw \" 0505", 1, "named exactly \"Warsaw\""},
      {"turns 8\n", "", -1, "The number of turns is missing"},
      {"# HERE", "# HERE\nroad minor Warsaw", 1, "at least two waypoints"},
      {"# HERE", "# HERE\nunit \"Lost HQ\" HQ 1-1 side 1 size Corps at 0505", 1, "neither road nor rail"},
      {"# HERE", "# HERE\nunit \"Turncoat\" Infantry 1-1 group Army side 2 at 0405", 1, "another side than its"},
      {"# HERE", "# HERE\ngroup \"SC\" side 2 parent 4\nend\nhq \"SC HQ\" 1-1 group SC size Corps at 0407\n"
                 "group \"Div\" side 2 parent 5\nend\nhq \"Div HQ\" 1-1 group Div size Division at 0407\n"
                 "unit \"Deeper\" Infantry 1-1 group Div at 0407",
       6, "more than two groups below its front"},
      {"# HERE", "# HERE\nhex 0404 bogus 1", 1, "Unknown hex field \"bogus\""},
      {"turns 8", "turns 301", 0, "out of range (1 to 300)"},
      {"# HERE", "# HERE\nchecks off\nhex 0404 city 40", -1, "would not read back"},
      {"# HERE", "# HERE\nplace Warsaw 0505", 1, "named twice"},
      {"# HERE", "# HERE\nriver minor left 0303 0304 0303", 1, "turns back on itself"},
  };
  for (const BadSource& c : cases) {
    // Each case changes a fresh copy, so no case sees the replacement of another.
    std::string text = Base;
    const size_t at = text.find(c.Find);
    ASSERT_NE(at, std::string::npos) << c.Find;
    // Taken before the replacement, which may remove the very text being looked for, as the case
    // without "turns 8" does.
    const int findLine = LineOf(text, c.Find);
    text.replace(at, std::string(c.Find).size(), c.Replace);
    const CompiledBattle out = CompileBattleSource(text, "bad.battle");
    EXPECT_FALSE(out.Battle) << c.Message;
    EXPECT_TRUE(out.Bytes.empty());
    std::string where = "bad.battle:";
    // The blank after the colon tells an error without a line from one with a line, where a digit
    // follows the colon.
    if (c.LineAfterFind == -1) where = "bad.battle: ";
    else if (c.LineAfterFind == -2) where += std::to_string(LineOf(text, "group \"Army\"")) + ": ";
    else where += std::to_string(findLine + c.LineAfterFind) + ": ";
    EXPECT_EQ(out.Error.rfind(where, 0), 0u) << out.Error << " / expected at " << where;
    EXPECT_NE(out.Error.find(c.Message), std::string::npos) << out.Error;
  }
}

TEST(BattleSourceTest, ChecksOffKeepsWhatTheChecksWouldRefuse) {
  std::string text = Base;
  // The same unit on the same swamp hex is refused in the cases above; here "checks off" comes
  // before it.
  text.replace(text.find("# HERE"), 6, "checks off\nunit \"Wet\" Infantry 1-1 side 1 at 0303");
  const CompiledBattle c = CompileBattleSource(text, "t");
  ASSERT_TRUE(c.Battle) << c.Error;
  // The statement stands at the end of the source, so the last unit is the new one, and it keeps
  // row 3, column 3.
  EXPECT_EQ(c.Battle->Unit(c.Battle->UnitCount).Hex, 3 * 10 + 3);
}

TEST(BattleSourceTest, RawValuesGoWhereTheyAreSaid) {
  std::string text = Base;
  text.replace(text.find("# HERE"), 6,
               "unit \"Odd\" Infantry 1-1 side 1 at @63000 set UnitVP 7 set Dmo 0 vp 7\n"
               "hex 0707 prime 5 layers - 142 - - - 3 units 4 vp 9\n"
               "special 4 none\n"
               "tersym 3 13 1 0 0 1 0 0 0\n"
               "label \"Twenty-five characters!!!\" 0305 size 1 2 3 4 pos below left 3 4 style 77 colour 4294967295\n");
  const CompiledBattle c = CompileBattleSource(text, "t");
  ASSERT_TRUE(c.Battle) << c.Error;
  const Game& g = *c.Battle;
  const UnitRec& odd = g.Unit(g.UnitCount);
  EXPECT_EQ(odd.Hex, NoHex);
  EXPECT_EQ(odd.UnitVP, 7);
  // Infantry of side 1 gets 1 here when the source says nothing, so the 0 shows that a value that
  // is set wins over the derived one.
  EXPECT_EQ(odd.Dmo, 0);
  const HexRec& h = g.Hex(7 * 10 + 7);
  EXPECT_EQ(h.TerPrime, 5);
  // A dash leaves a layer empty, and the values keep their positions: of "- 142 - - - 3", 142
  // lands in layer 1 and 3 in layer 5.
  EXPECT_EQ(h.TerLayer[0], NoHex);
  EXPECT_EQ(h.TerLayer[1], 142);
  EXPECT_EQ(h.TerLayer[5], 3);
  EXPECT_EQ(h.UnitCnt, 4);
  EXPECT_EQ(h.HexVP, 9);
  EXPECT_EQ(g.Hdr.SpecSym[4], NoHex);
  EXPECT_EQ(g.TerSymTable[3].TerType, 13);
  // Text 1 is Warsaw's label from the base, so the new label is the second.
  const MapTextRec& t = g.MapTextTable[2];
  EXPECT_EQ(TextOf(t.Text), "Twenty-five characters!!!");
  EXPECT_EQ(t.LevelSize[3], 4);
  // The position words are turned into numbers, "below" into 1 and "left" into 7, while the plain
  // numbers after them are stored as they are.
  EXPECT_EQ(t.LevelPos[0], 1);
  EXPECT_EQ(t.LevelPos[1], 7);
  EXPECT_EQ(t.LevelPos[3], 4);
  EXPECT_EQ(t.TextStyle, 77);
  // Compared as unsigned, because the largest 32-bit value the source can give here is -1 in a
  // signed field.
  EXPECT_EQ(static_cast<uint32_t>(t.Colour), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace ov
