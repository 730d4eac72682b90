#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "command/Selection.h"
#include "rules/HexContents.h"
#include "session/OrderCommands.h"
#include "state/Text.h"

namespace ov {
namespace {

std::string Letters(const Game& g, std::span<const int32_t> units) {
  std::string out;
  for (int32_t n : units) out += TextOf(g.Unit(n).Name)[0];
  return out;
}

Game Active(const MapBuilder& b) {
  Game g = b.Build();
  g.Play.GameActive = 1;
  g.Play.CurSide = 1;
  return g;
}

TEST(SelectUnit, MovingListByCommandModeAirAndCommandAndSupply) {
  struct Case {
    const char* Name;
    char Selected;
    int32_t Mode;
    const char* Moving;
  };
  // K an HQ, A and B cut off from command and supply, R Rabble, G an air unit.
  const std::vector<Case> cases = {
      {"HQ alone moves when the others are cut off", 'K', CmdStack, "K"},
      {"a cut-off unit on top: the HQ still goes", 'A', CmdStack, "K"},
      {"unit mode: the unit alone", 'A', CmdUnit, "A"},
      {"an air unit always alone", 'G', CmdStack, "G"},
      {"Rabble selected in unit mode", 'R', CmdUnit, "R"},
  };
  for (const Case& c : cases) {
    MapBuilder b(".KABRG  .");
    b.Kind('K', 1).Kind('G', 26);
    b.Set('A', [](UnitRec& u) { u.CSSrc = 0; });
    b.Set('B', [](UnitRec& u) { u.CSSrc = 0; });
    b.Set('R', [](UnitRec& u) { u.Status = StRabble; });
    Game g = Active(b);
    g.Play.CmdMode = c.Mode;
    RecordingFrontend fe;
    const int32_t unit = b.UnitNo(c.Selected);
    SelectUnit(g, fe, unit, false, true);
    EXPECT_EQ(g.Play.SelUnit, unit) << c.Name;
    EXPECT_EQ(g.Hex(b.At(0, 0)).StackUnit[1], unit) << c.Name;  // brought to the top
    EXPECT_EQ(Letters(g, g.Play.MovingList), c.Moving) << c.Name;
    ASSERT_EQ(fe.UnitPanels.size(), 1u) << c.Name;
    EXPECT_EQ(fe.UnitPanels[0].Unit, g.Play.MovingList.front()) << c.Name;
    EXPECT_EQ(fe.UnitPanels[0].Hex, b.At(0, 0)) << c.Name;
  }
}

TEST(SelectUnit, AttackStrengthReachRedrawAndSound) {
  MapBuilder b(".AB  .  .  .");
  b.Set('B', [](UnitRec& u) { u.AtkStr = 5; });
  Game g = Active(b);
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('A');
  SelectUnit(g, fe, a, false, true);
  EXPECT_EQ(g.Play.SelUnitHex, b.At(0, 0));
  EXPECT_EQ(g.Play.SelAtkStr, 8);
  EXPECT_NE(g.Hex(b.At(0, 1)).FloodDir, 0);  // the reach is marked
  EXPECT_EQ(fe.MapDisplays, 1);
  EXPECT_TRUE(fe.CentredHexes.empty());
  EXPECT_EQ(fe.Sounds, std::vector<int>{1});
  EXPECT_EQ(fe.EnabledState(Cmd::NextUnitInHex), 1);

  // The attack hex of odds shown for an earlier selection is not this selection's target.
  g.View.OddsHex = b.At(0, 1);
  SelectUnit(g, fe, a, false, false);
  EXPECT_EQ(g.View.OddsHex, 0);

  g.Play.CmdMode = CmdUnit;
  fe = RecordingFrontend();
  SelectUnit(g, fe, a, true, false);
  EXPECT_EQ(g.Play.SelAtkStr, 3);
  EXPECT_EQ(fe.CentredHexes, std::vector<int32_t>{b.At(0, 0)});
  EXPECT_EQ(fe.MapDisplays, 0);
  EXPECT_TRUE(fe.Sounds.empty());

  // The computer acting: no sound; a unit nobody sees: no redraw, no centring.
  g.Play.AIPlaying = 1;
  g.Unit(a).VisFlag = 0;
  fe = RecordingFrontend();
  SelectUnit(g, fe, a, true, true);
  EXPECT_TRUE(fe.Sounds.empty());
  EXPECT_TRUE(fe.CentredHexes.empty());
  EXPECT_EQ(fe.MapDisplays, 0);
  EXPECT_EQ(fe.UnitPanels.size(), 1u);
}

TEST(SelectUnit, NothingWhileNoBattleRuns) {
  MapBuilder b(".A  .");
  Game g = b.Build();
  RecordingFrontend fe;
  SelectUnit(g, fe, b.UnitNo('A'), true, true);
  EXPECT_EQ(g.Play.SelUnit, 0);
  EXPECT_TRUE(fe.Sounds.empty());
  EXPECT_TRUE(fe.UnitPanels.empty());
}

TEST(SelectUnit, EnablesTheCommandsOfTheSelection) {
  // A alone on rail with a road bridge: board, no leave, demolitions with a sapper; B in a stack without rail.
  // Demolitions follows the battle like every order's command.
  MapBuilder b(".+!3%A  .+  .BC");
  b.Set('A', [](UnitRec& u) { u.Dmo = 2; });
  Game g = Active(b);
  g.Play.RailCapacity[1][0] = 10;
  RecordingFrontend fe;
  SelectUnit(g, fe, b.UnitNo('A'), false, false);
  EXPECT_EQ(fe.EnabledState(Cmd::NextUnitInHex), 0);
  EXPECT_EQ(fe.EnabledState(Cmd::BoardRail), 1);
  EXPECT_EQ(fe.EnabledState(Cmd::LeaveRail), 0);
  const auto demolitions = [&g] { return PlayCommandEnabled(g, Cmd::Demolitions).value_or(false); };
  EXPECT_TRUE(demolitions());

  g.Unit(b.UnitNo('A')).OnRail = 1;
  SelectUnit(g, fe, b.UnitNo('A'), false, false);
  EXPECT_EQ(fe.EnabledState(Cmd::BoardRail), 0);
  EXPECT_EQ(fe.EnabledState(Cmd::LeaveRail), 1);
  EXPECT_FALSE(demolitions()) << "on rail it cannot demolish";

  g.Unit(b.UnitNo('B')).Dmo = 2;  // a sapper where there is nothing to blow up
  SelectUnit(g, fe, b.UnitNo('B'), false, false);
  EXPECT_EQ(fe.EnabledState(Cmd::NextUnitInHex), 1);
  EXPECT_EQ(fe.EnabledState(Cmd::BoardRail), 0);
  EXPECT_EQ(fe.EnabledState(Cmd::LeaveRail), 0);
  EXPECT_FALSE(demolitions());
}

TEST(SelectHexUnit, ClickingTheSelectedHexCyclesItsStack) {
  MapBuilder b(".ABC  .D  .");
  Game g = Active(b);
  RecordingFrontend fe;
  const int32_t stack = b.At(0, 0);
  SelectHexUnit(g, fe, stack);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('A'));
  EXPECT_EQ(Letters(g, StackOf(g, stack)), "ABC");
  SelectHexUnit(g, fe, stack);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('C'));  // the bottom unit comes up
  EXPECT_EQ(Letters(g, StackOf(g, stack)), "CAB");
  SelectHexUnit(g, fe, stack);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('B'));
  EXPECT_EQ(fe.Sounds, std::vector<int>(3, 1));

  // A hex of one unit: selected once, then clicking it again changes nothing.
  const int32_t single = b.At(0, 1);
  SelectHexUnit(g, fe, single);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('D'));
  fe = RecordingFrontend();
  SelectHexUnit(g, fe, single);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('D'));
  EXPECT_TRUE(fe.Sounds.empty());
  EXPECT_TRUE(fe.UnitPanels.empty());

  // An empty hex changes nothing either.
  SelectHexUnit(g, fe, b.At(0, 2));
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('D'));
  EXPECT_EQ(g.Play.SelUnitHex, single);
  EXPECT_TRUE(fe.Sounds.empty());
}

TEST(SelectUnitQuiet, LeavesOutMovedUnitsAndTellsTheWindowNothing) {
  MapBuilder b(".ABC  .");
  b.Set('B', [](UnitRec& u) { u.Moved = 1; });
  Game g = b.Build();  // the computer selects during its own turn processing
  SelectUnitQuiet(g, b.UnitNo('C'));
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('C'));
  EXPECT_EQ(Letters(g, g.Play.MovingList), "CA");
  EXPECT_EQ(g.Play.SelAtkStr, 9);  // the attack counts the stack in place, moved or not
  EXPECT_NE(g.Hex(b.At(0, 1)).FloodDir, 0);
}

TEST(MarkFormationHexes, MarksTheFormationAndEveryFormationBelowIt) {
  // Groups: 1 army (its own parent), 2 and 3 corps under it, 4 a division under 2, 5 another army.
  MapBuilder b(".A  .B  .C  .D  .E  .F  .G  .a  .H");
  auto group = [&](char letter, int32_t grp) { b.Set(letter, [grp](UnitRec& u) { u.Group = grp; }); };
  group('A', 2);
  group('B', 4);
  group('C', 3);
  group('D', 1);
  group('E', 5);
  group('F', 4);
  b.Set('F', [](UnitRec& u) { u.VisFlag = 0; });
  group('G', 2);
  b.Set('G', [](UnitRec& u) { u.Status = StDestroyed; });
  group('a', 2);  // the other side's
  group('H', 0);
  Game g = Active(b);
  const int32_t parents[] = {0, 1, 1, 1, 2, 5};
  for (int32_t grp = 1; grp <= 5; ++grp) g.Group(grp).ParentGroup = parents[grp];
  g.GroupCount = 6;
  auto marked = [&] {
    std::string out;
    for (int32_t col = 0; col < 9; ++col) out += g.Hex(b.At(0, col)).FormationMark != 0 ? 'x' : '.';
    return out;
  };
  const int32_t a = b.UnitNo('A');
  MarkFormationHexes(g, a);
  EXPECT_EQ(marked(), "xx.......");  // corps 2 and its division; hidden, destroyed and enemy units left out
  EXPECT_EQ(g.Hex(b.At(0, 1)).FormationMark, a);
  MarkFormationHexes(g, b.UnitNo('D'));
  EXPECT_EQ(marked(), "xxxx.....");  // the army: itself and everything below, not the other army
  MarkFormationHexes(g, b.UnitNo('E'));
  EXPECT_EQ(marked(), "....x....");

  // Each of these clears the marks and marks nothing.
  struct Case {
    const char* Name;
    std::function<void(Game&)> Change;
    int32_t Unit;
  };
  const std::vector<Case> cases = {
      {"no unit", [](Game&) {}, 0},
      {"no formation", [](Game&) {}, b.UnitNo('H')},
      {"Rabble", [a](Game& gm) { gm.Unit(a).Status = StRabble; }, a},
      {"display off", [](Game& gm) { gm.View.FormationDisplay = 0; }, a},
  };
  for (const Case& c : cases) {
    Game copy = g;
    MarkFormationHexes(copy, b.UnitNo('D'));
    c.Change(copy);
    MarkFormationHexes(copy, c.Unit);
    for (const HexRec& h : copy.HexTable) EXPECT_EQ(h.FormationMark, 0) << c.Name;
  }
}

}  // namespace
}  // namespace ov
