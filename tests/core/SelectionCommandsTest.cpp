/*
 * Drives the commands that act on a selection and checks the stack order, the moving list, the
 * marked reach and what the window was told. MapBuilder turns a one-line map into a battle, where
 * a letter names a unit and the letters of one hex form its stack from the top down. Most tests
 * select with SelectUnit, replace the RecordingFrontend to drop the calls made so far, run one
 * command and read the new record. A nonzero FloodDir means that the selection can reach the hex.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "command/Selection.h"
#include "command/SelectionCommands.h"
#include "command/UnitCycle.h"
#include "rules/HexContents.h"
#include "state/Text.h"

namespace ov {
namespace {

// Joins the first letters of the unit names in list order, so a comparison checks the order as
// well as the members.
std::string ListLetters(const Game& g, std::span<const int32_t> units) {
  std::string out;
  for (int32_t n : units) out += TextOf(g.Unit(n).Name)[0];
  return out;
}

// SelectUnit does nothing while GameActive is 0, so a battle fresh from the builder has to be
// started first.
Game ActiveBattle(const MapBuilder& b) {
  Game g = b.Build();
  g.Play.GameActive = 1;
  g.Play.CurSide = 1;
  return g;
}

TEST(CommandMode, TogglingRebuildsTheMovingListAndTheReach) {
  // B is slow: in Stack mode it holds the stack to two hexes.
  MapBuilder b(".AB  .  .  .  .");
  b.Set('B', [](UnitRec& u) { u.MPLeft = 2; });
  Game g = ActiveBattle(b);
  RecordingFrontend fe;
  SelectUnit(g, fe, b.UnitNo('A'), false, false);
  EXPECT_EQ(g.Hex(b.At(0, 3)).FloodDir, 0);
  // Drops the calls of the first selection, so the counts below belong to the toggle alone.
  fe = RecordingFrontend();
  ToggleCommandMode(g, fe);
  EXPECT_EQ(g.Play.CmdMode, CmdUnit);
  EXPECT_EQ(CommandModeCaption(g), "Command Mode: Unit");
  EXPECT_EQ(ListLetters(g, g.Play.MovingList), "A");
  // With B out of the moving list, A reaches the hex that B's 2 movement points kept out of range.
  EXPECT_NE(g.Hex(b.At(0, 3)).FloodDir, 0);
  // The strength of A alone; the stack of two would count 6.
  EXPECT_EQ(g.Play.SelAtkStr, 3);
  EXPECT_EQ(fe.PanelRefreshes, 1);
  EXPECT_EQ(fe.Sounds, std::vector<int>{1});  // the reselection is silent
  EXPECT_EQ(fe.UnitPanels.front(), (RecordingFrontend::PanelCall{b.At(0, 0), 0}));
  ToggleCommandMode(g, fe);
  EXPECT_EQ(CommandModeCaption(g), "Command Mode: Stack");
  EXPECT_EQ(ListLetters(g, g.Play.MovingList), "AB");
  EXPECT_EQ(g.Hex(b.At(0, 3)).FloodDir, 0);

  // Without a selection only the mode changes.
  Game idle = ActiveBattle(b);
  fe = RecordingFrontend();
  ToggleCommandMode(idle, fe);
  EXPECT_EQ(idle.Play.CmdMode, CmdUnit);
  EXPECT_TRUE(fe.UnitPanels.empty());
  EXPECT_EQ(fe.PanelRefreshes, 1);
}

TEST(NextUnit, TheEndOfTheOrderLeadsToTheFirstUnitAndTheStartStays) {
  // The lower-case unit belongs to the other side and must not turn up in the cycle built for side
  // 1.
  MapBuilder b(".A  .B  .C  .a");
  Game g = ActiveBattle(b);
  BuildUnitCycle(g, 1);
  RecordingFrontend fe;
  std::string seen;
  // Nothing is selected at first, so the first step gives A; the fourth goes past C and comes
  // round to A again.
  for (int i = 0; i < 4; ++i) {
    SelectNextUnit(g, fe);
    seen += TextOf(g.Unit(g.Play.SelUnit).Name)[0];
  }
  EXPECT_EQ(seen, "ABCA");
  EXPECT_EQ(fe.CentredHexes.size(), 4u);
  EXPECT_EQ(fe.Sounds, std::vector<int>(4, 1));
  fe = RecordingFrontend();
  SelectPrevUnit(g, fe);  // at the first unit: nothing
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('A'));
  EXPECT_TRUE(fe.Sounds.empty());
  // Steps to B and back, which shows that going backwards works once the selection is off the
  // first unit.
  SelectNextUnit(g, fe);
  SelectPrevUnit(g, fe);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('A'));
  EXPECT_EQ(fe.CentredHexes.back(), b.At(0, 0));
}

TEST(NextUnitInHex, BringsTheBottomUnitUpAndSelectsItInUnitMode) {
  MapBuilder b(".ABC  .  .  .D");
  b.Set('C', [](UnitRec& u) { u.MPLeft = 1; });
  Game g = ActiveBattle(b);
  RecordingFrontend fe;
  const int32_t hex = b.At(0, 0);
  SelectUnit(g, fe, b.UnitNo('A'), false, false);
  fe = RecordingFrontend();
  NextUnitInHex(g, fe);
  // The bottom unit goes on top and the others move down one place, so ABC becomes CAB.
  EXPECT_EQ(ListLetters(g, StackOf(g, hex)), "CAB");
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('C'));
  EXPECT_EQ(ListLetters(g, g.Play.MovingList), "ABC");  // Stack mode: the moving list stays
  EXPECT_EQ(fe.RedrawnHexes, std::vector<int32_t>{hex});
  EXPECT_EQ(fe.Sounds, std::vector<int>{1});
  EXPECT_EQ(fe.UnitPanels, (std::vector<RecordingFrontend::PanelCall>{{hex, 0}}));

  g.Play.CmdMode = CmdUnit;
  // The stack is CAB by now, so B comes up from the bottom; in Unit mode the moving list is
  // rebuilt with it alone.
  NextUnitInHex(g, fe);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('B'));
  EXPECT_EQ(ListLetters(g, g.Play.MovingList), "B");

  // A hex of one unit: nothing.
  SelectUnit(g, fe, b.UnitNo('D'), false, false);
  fe = RecordingFrontend();
  NextUnitInHex(g, fe);
  EXPECT_EQ(g.Play.SelUnit, b.UnitNo('D'));
  EXPECT_TRUE(fe.Sounds.empty());
}

TEST(BringToTop, LeadersHQsAndAirRiseInEveryHex) {
  MapBuilder b(".ALH  .BGM");
  b.Kind('H', 1).Kind('G', 26);
  b.Set('L', [](UnitRec& u) { u.LdrRtg = 2; });
  b.Set('M', [](UnitRec& u) { u.LdrRtg = 1; });
  struct Case {
    Cmd Which;
    const char* First;
    const char* Second;
  };
  // The rising unit trades places with the top one and the rest stay put: for leaders BGM becomes
  // MGB, not MBG. A hex without a fitting unit keeps its order, as ALH does for air.
  for (const Case& c : {Case{Cmd::LeadersToTop, "LAH", "MGB"}, Case{Cmd::HQsToTop, "HLA", "BGM"},
                        Case{Cmd::AirToTop, "ALH", "GBM"}}) {
    Game g = ActiveBattle(b);
    RecordingFrontend fe;
    BringToTop(g, fe, c.Which);
    EXPECT_EQ(ListLetters(g, StackOf(g, b.At(0, 0))), c.First) << static_cast<int>(c.Which);
    EXPECT_EQ(ListLetters(g, StackOf(g, b.At(0, 1))), c.Second) << static_cast<int>(c.Which);
    // The map is redrawn once for the whole command, not once for a changed hex.
    EXPECT_EQ(fe.MapDisplays, 1);
    EXPECT_EQ(fe.Sounds, std::vector<int>{1});
  }
}

TEST(RailCommands, BoardingShowsTheRailPointsAndLeavingReselects) {
  MapBuilder b(".+AB  .+  .+  .");
  Game g = ActiveBattle(b);
  g.Play.RailCapacity[1][0] = 10;
  RecordingFrontend fe;
  // Without a selection both commands only play the refusal sound, 17, and put no unit on rail.
  BoardRailSystem(g, fe);  // nothing selected
  LeaveRailSystem(g, fe);
  EXPECT_EQ(fe.Sounds, (std::vector<int>{17, 17}));
  EXPECT_EQ(g.Unit(b.UnitNo('A')).OnRail, 0);
  const int32_t a = b.UnitNo('A');
  SelectUnit(g, fe, a, false, false);
  ASSERT_EQ(fe.EnabledState(Cmd::BoardRail), 1);
  fe = RecordingFrontend();
  const PanelText shown = BoardRailSystem(g, fe);
  EXPECT_EQ(shown.Text, "Rail:20");
  // In Stack mode the command takes the whole moving list, so B boards along with the selected A.
  EXPECT_EQ(g.Unit(a).OnRail, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).OnRail, 1);
  // Sound 6 is the train's; it is missing below when the computer boards.
  EXPECT_EQ(fe.Sounds, (std::vector<int>{1, 6}));
  EXPECT_EQ(fe.EnabledState(Cmd::BoardRail), 0);
  EXPECT_EQ(fe.EnabledState(Cmd::LeaveRail), 0);
  EXPECT_NE(g.Hex(b.At(0, 2)).FloodDir, 0);
  EXPECT_EQ(g.Hex(b.At(0, 3)).FloodDir, 0);  // by rail only along the line

  // Having travelled by rail, the stack leaves the train and may not board again.
  g.Unit(a).RailMP = 12;
  fe = RecordingFrontend();
  LeaveRailSystem(g, fe);
  EXPECT_EQ(g.Unit(a).OnRail, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).OnRail, 0);
  EXPECT_EQ(fe.CentredHexes, std::vector<int32_t>{b.At(0, 0)});
  EXPECT_EQ(fe.Sounds, std::vector<int>{1});
  EXPECT_EQ(fe.EnabledState(Cmd::BoardRail), 0);
  EXPECT_NE(g.Hex(b.At(0, 3)).FloodDir, 0);  // on foot again

  g.Play.AIPlaying = 1;  // the computer boards without the train's sound
  // Back to the full 20, so that boarding is possible again and only the sound differs.
  g.Unit(a).RailMP = 20;
  fe = RecordingFrontend();
  BoardRailSystem(g, fe);
  EXPECT_EQ(fe.Sounds, std::vector<int>{1});
}

TEST(CentreSelectedUnit, CentresOnTheSelectionOrRefuses) {
  MapBuilder b(".A  .");
  Game g = ActiveBattle(b);
  RecordingFrontend fe;
  CentreSelectedUnit(g, fe);
  EXPECT_EQ(fe.Sounds, std::vector<int>{17});
  EXPECT_TRUE(fe.CentredHexes.empty());
  SelectUnit(g, fe, b.UnitNo('A'), false, false);
  CentreSelectedUnit(g, fe);
  // The selection before was silent, so this sound comes from the centring itself.
  EXPECT_EQ(fe.Sounds.back(), 1);
  EXPECT_EQ(fe.CentredHexes, std::vector<int32_t>{b.At(0, 0)});
}

}  // namespace
}  // namespace ov
