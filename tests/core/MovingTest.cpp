/*
 * Exercises movement, its cost in points and fatigue, path tracing and unit efficiency on tiny
 * battles drawn as text. Each test turns a MapBuilder drawing into a Game and looks units and
 * hexes up again through the builder. Tests of ordered moves first call Select, because
 * MoveStackTo accepts a destination only from the reach that Select leaves on the map. The move
 * returns both its success and what it has to show; MoveShown plays that into a RecordingFrontend,
 * whose recorded sounds, waits and redraws are then compared. The rule functions further down are
 * called directly, with fields set by hand to reach a boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/Efficiency.h"
#include "rules/HexContents.h"
#include "rules/MovePath.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {
namespace {

// Reads a stack as a string, top unit first, so that a whole stacking order can be checked in one
// comparison. A unit's name begins with its letter in the drawing: A arriving on top of B and C
// reads "ABC".
std::string MovedLetters(const Game& g, int32_t hex) {
  std::string out;
  for (int32_t n : StackOf(g, hex)) out += TextOf(g.Unit(n).Name)[0];
  return out;
}

// Moves as an order does: the move, then what it shows played through the front end.
bool MoveShown(Game& g, RecordingFrontend& fe, int32_t unit, int32_t dest) {
  const MoveResult r = MoveStackTo(g, unit, dest);
  // Presented on a refusal too, since a refused move still carries a sound: 17 in the full-hex
  // test below.
  fe.Present(r.Shown);
  return r.Moved;
}

// Selects unit as the command layer would: its moving list and reach.
void Select(Game& g, int32_t unit) {
  g.Play.SelUnit = unit;
  g.Play.MovingList = BuildMovingList(g, unit, MovingListKind::Player);
  // Leaves the reach as marks on the hexes. They are not refreshed when other units move
  // afterwards, which the full-hex test relies on.
  ComputeMoveRange(g, g.Play.MovingList);
}

TEST(MovingList, WhoMovesWithTheSelectedUnit) {
  MapBuilder b(".ABCDEF");
  b.Kind('B', 26).Kind('E', 1);
  // C is rabble, and D has already moved and has no CSSrc; either way a player's move leaves them
  // behind. E has no CSSrc either but has not moved, and it goes along.
  b.Set('C', [](UnitRec& u) { u.Status = StRabble; });
  b.Set('D', [](UnitRec& u) { u.CSSrc = 0; u.Moved = 1; });
  b.Set('E', [](UnitRec& u) { u.CSSrc = 0; });
  b.Set('F', [](UnitRec& u) { u.Moved = 1; u.Attacked = 1; });
  Game g = b.Build();
  auto letters = [&](const std::vector<int32_t>& list) {
    std::string s;
    for (int32_t n : list) s += TextOf(g.Unit(n).Name)[0];
    return s;
  };
  const int32_t a = b.UnitNo('A');
  EXPECT_EQ(letters(BuildMovingList(g, a, MovingListKind::Player)), "AE") << "F attacked and stays behind";
  EXPECT_EQ(letters(BuildMovingList(g, a, MovingListKind::Computer)), "AE");
  // The attack scan is wider: it takes the rabble C and the moved D as well, but still neither the
  // air unit B nor F, which has attacked.
  EXPECT_EQ(letters(BuildMovingList(g, a, MovingListKind::AttackScan)), "ACDE");
  EXPECT_EQ(letters(BuildMovingList(g, b.UnitNo('B'), MovingListKind::Player)), "B");  // air moves alone
  // In unit mode the list shrinks to the selected unit, whatever else in the stack could move.
  g.Play.CmdMode = CmdUnit;
  EXPECT_EQ(letters(BuildMovingList(g, a, MovingListKind::Player)), "A");
}

TEST(MoveStackTo, MovesTheStackHexByHexAndKeepsItsOrder) {
  MapBuilder b(".ABC  .  .  .D");
  Game g = b.Build();
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('A');
  Select(g, a);
  const int32_t dest = b.At(0, 2);
  ASSERT_TRUE(MoveShown(g, fe, a, dest));
  EXPECT_EQ(MovedLetters(g, dest), "ABC");
  EXPECT_EQ(g.Hex(b.At(0, 0)).UnitCnt, 0);
  for (char c : std::string("ABC")) {
    const UnitRec& u = g.Unit(b.UnitNo(c));
    EXPECT_EQ(u.Hex, dest);
    // The units start with 6 points and the two hexes cost 4, so 2 remain.
    EXPECT_EQ(u.MPLeft, 2);
    EXPECT_EQ(u.Moved, 1);
    // State 1 means moved without losing efficiency; it would be 2 had the move cost more than
    // three quarters of the allowance. Here 4 of 6 points stays under that.
    EXPECT_EQ(u.MoveState, 1);
  }
  // Two hexes for each of three units: a redraw of both hexes and a 50 ms wait per hex.
  EXPECT_EQ(fe.Delays, std::vector<int>(6, 50));
  EXPECT_EQ(fe.RedrawnHexes.size(), 12u);
  EXPECT_EQ(fe.Sounds, std::vector<int>{10});  // foot units: 9 + family 1
  EXPECT_EQ(g.View.ShowReach, 1);
  EXPECT_NE(g.Hex(b.At(0, 3)).ZocStrGer, 0);  // zones rebuilt from the new hex
}

// The walk is shown after the move is over, from the stacks each step left behind.
TEST(MoveStackTo, ShowsTheWalkFromTheStacksAsTheyStoodStepByStep) {
  MapBuilder b(".AB  .  .C");
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  Select(g, a);
  const MoveResult r = MoveStackTo(g, a, b.At(0, 2));
  ASSERT_TRUE(r.Moved);
  std::vector<std::string> walk;
  for (const Beat& beat : r.Shown.Beats) {
    const auto* stacks = std::get_if<beat::Stacks>(&beat);
    // Other kinds of beat, such as waits and sounds, are passed over; only the pictures of the
    // stacks matter here.
    if (stacks == nullptr) continue;
    std::string line;
    for (const ShownStack& s : stacks->Hexes) {
      // The number is the distance from the leftmost hex, which equals the column because the map
      // has a single row.
      line += std::to_string(s.Hex - b.At(0, 0)) + ":";
      for (int32_t n : s.Units) line += TextOf(g.Unit(n).Name)[0];
      line += " ";
    }
    walk.push_back(line);
  }
  // The bottom unit goes first, each unit hex by hex; the stack ends as it began.
  const std::vector<std::string> expected = {"0:AB 1: 2:C ", "0:A 1:B ", "1: 2:BC ", "0: 1:A ", "1: 2:ABC "};
  // The first picture shows all three hexes before anything moves. Then B steps to hex 1 and on to
  // hex 2, where it lands on top of C, and A follows the same way to end above B. Each later
  // picture holds just the hex left and the hex entered.
  EXPECT_EQ(walk, expected);
  EXPECT_TRUE(std::holds_alternative<beat::Settle>(r.Shown.Beats.back()));
}

TEST(MoveStackTo, WithoutDetailOrUnseenTheMoveIsOneStepAndSilent) {
  MapBuilder b(".A  .  .");
  Game g = b.Build();
  g.View.DetailMove = 0;
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('A');
  Select(g, a);
  ASSERT_TRUE(MoveShown(g, fe, a, b.At(0, 2)));
  // One wait for the whole move, where hex by hex the same two hexes would give two.
  EXPECT_EQ(fe.Delays, std::vector<int>{50});

  // Built afresh, so detailed moves are on again and the silence below comes from the unit being
  // unseen. The unit number a stays valid because both games come from the same drawing.
  Game hidden = b.Build();
  hidden.Unit(a).VisFlag = 0;
  RecordingFrontend quiet;
  Select(hidden, a);
  ASSERT_TRUE(MoveShown(hidden, quiet, a, b.At(0, 2)));
  EXPECT_TRUE(quiet.Sounds.empty());
  EXPECT_TRUE(quiet.Delays.empty());
  EXPECT_TRUE(quiet.RedrawnHexes.empty());
}

TEST(MoveStackTo, RefusesAFullHexAndUnreachedHexes) {
  // The middle stack holds five units, one short of the Soviet limit, so the hex is still open
  // when the reach is searched.
  MapBuilder b(".a  .bcdef  .g  s");
  Game g = b.Build();
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('a');
  Select(g, a);
  // Proves that the hex was in the reach, so that the refusal below can only come from the full
  // stack.
  ASSERT_NE(g.Hex(b.At(0, 1)).FloodDir, 0);
  // The hex filled up after the reach was computed: six Soviet units take no seventh.
  Outcome unseen;
  MoveUnitTo(g, b.UnitNo('g'), b.At(0, 1), unseen);
  EXPECT_FALSE(MoveShown(g, fe, a, b.At(0, 1)));
  EXPECT_EQ(fe.Sounds, std::vector<int>{17});
  EXPECT_EQ(g.View.ShowReach, 1);
  EXPECT_EQ(g.Unit(a).Hex, b.At(0, 0));
  EXPECT_FALSE(MoveShown(g, fe, a, b.At(0, 3)));  // not in the reach
  EXPECT_FALSE(MoveShown(g, fe, a, b.At(0, 0)));  // its own hex
  EXPECT_EQ(g.Unit(a).Hex, b.At(0, 0));
}

TEST(MoveStackTo, UnitModeMovesOneUnitAndRailPaysRailPoints) {
  MapBuilder b(".+AB  .+  .+  .");
  Game g = b.Build();
  g.Play.CmdMode = CmdUnit;
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('A');
  // Put aboard before Select, so that the reach is searched for a unit already on the rails.
  g.Unit(a).OnRail = 1;
  Select(g, a);
  ASSERT_TRUE(MoveShown(g, fe, a, b.At(0, 2)));
  EXPECT_EQ(MovedLetters(g, b.At(0, 0)), "B");
  EXPECT_EQ(g.Unit(a).RailMP, 18);
  EXPECT_EQ(g.Unit(a).MPLeft, 6);  // rail moves cost no movement points
  // B never joined the moving list, so it keeps its whole move for later in the turn.
  EXPECT_EQ(g.Unit(b.UnitNo('B')).Moved, 0);
  EXPECT_EQ(fe.Sounds, std::vector<int>{7});
}

TEST(MoveStackTo, AnAirUnitRelocates) {
  MapBuilder b(".$A  .  .$B");
  b.Kind('A', 26).Set('A', [](UnitRec& u) { u.MPLeft = 10; });
  Game g = b.Build();
  RecordingFrontend fe;
  const int32_t a = b.UnitNo('A');
  Select(g, a);
  ASSERT_TRUE(MoveShown(g, fe, a, b.At(0, 2)));
  // An air unit's move counts as a mission: it is marked as a relocation and its readiness
  // changes, which ground moves in these tests do not check.
  EXPECT_EQ(g.Unit(a).AirMission, MsnRelocate);
  EXPECT_EQ(g.Unit(a).AirReady, 2);
  EXPECT_EQ(MovedLetters(g, b.At(0, 2)), "AB");
  EXPECT_EQ(fe.Sounds, std::vector<int>{14});
}

TEST(MoveUnitTo, PutsTheUnitOnTopAndNeverOverfillsAHex) {
  MapBuilder b(".A  .BC");
  Game g = b.Build();
  Outcome shown;
  // Needs no selection or reach: this is the bare step of taking a unit off one stack and putting
  // it on another.
  ASSERT_TRUE(MoveUnitTo(g, b.UnitNo('A'), b.At(0, 1), shown));
  EXPECT_EQ(MovedLetters(g, b.At(0, 1)), "ABC");
  EXPECT_EQ(g.Hex(b.At(0, 0)).UnitCnt, 0);
  // A is already in that hex, so moving it there again is refused.
  EXPECT_FALSE(MoveUnitTo(g, b.UnitNo('A'), b.At(0, 1), shown));
  // Only the count is raised, with no units behind it, which is enough to make the hex full.
  g.Hex(b.At(0, 0)).UnitCnt = MaxStack;
  EXPECT_FALSE(MoveUnitTo(g, b.UnitNo('A'), b.At(0, 0), shown));
}

TEST(MoveSound, ByModeKindAndRail) {
  MapBuilder b(".AB  .CD");
  b.Kind('A', 2).Kind('B', 6).Kind('C', 30).Kind('D', 17);
  Game g = b.Build();
  EXPECT_EQ(MoveSoundNo(g, b.UnitNo('A')), 13);  // stack: the loudest, 9 + 4 for the Panzer
  // D alone would give 11, as unit mode shows below; the boat C in the same stack raises it to 12.
  EXPECT_EQ(MoveSoundNo(g, b.UnitNo('D')), 12);  // a boat in the hex
  g.Play.CmdMode = CmdUnit;
  EXPECT_EQ(MoveSoundNo(g, b.UnitNo('A')), 10);
  EXPECT_EQ(MoveSoundNo(g, b.UnitNo('D')), 11);  // cavalry
  // Being on the rails overrides the sound of the unit's kind, so 10 becomes 7.
  g.Unit(b.UnitNo('A')).OnRail = 1;
  EXPECT_EQ(MoveSoundNo(g, b.UnitNo('A')), 7);
}

TEST(MoveFatigue, ThreeQuartersOfTheAllowanceRoundsHalfDown) {
  struct Case {
    int32_t allowance, spent;
    bool loses;
  };
  // Efficiency is lost once the points spent exceed three quarters of the allowance, with an exact
  // half rounded down. Of 9 that is 6.75, rounded to 7, so 7 is free and 8 costs. Of 6 it is 4.5,
  // rounded down to 4, so 5 already costs. Of 4 it is exactly 3.
  const Case cases[] = {{9, 7, false}, {9, 8, true}, {6, 4, false}, {6, 5, true}, {4, 3, false}, {4, 4, true}};
  for (const Case& c : cases) {
    MapBuilder b(".A  .");
    b.Set('A', [&](UnitRec& u) { u.BaseMP = u.MPAllow = u.MPLeft = c.allowance; });
    Game g = b.Build();
    const int32_t a = b.UnitNo('A');
    // Writes the cost of reaching the hex straight into the map in place of a range search, so
    // that each case spends an exact number of points.
    g.Hex(b.At(0, 1)).ClassCost[CatLeg] = c.spent;
    EXPECT_EQ(ApplyMoveFatigue(g, a, b.At(0, 1)), c.spent);
    EXPECT_EQ(g.Unit(a).MoveState, c.loses ? 2 : 1) << c.allowance << "/" << c.spent;
    EXPECT_EQ(g.Unit(a).Fatigue, c.loses ? 1 : 0) << c.allowance << "/" << c.spent;
    if (c.loses) {
      // Once paid, further moves this turn cost no more efficiency.
      g.Hex(b.At(0, 1)).ClassCost[CatLeg] = 1;
      ApplyMoveFatigue(g, a, b.At(0, 1));
      EXPECT_EQ(g.Unit(a).Fatigue, 1);
    }
  }
}

TEST(MoveFatigue, PointsNeverGoBelowZero) {
  MapBuilder b(".A  .");
  Game g = b.Build();
  g.Hex(b.At(0, 1)).ClassCost[CatLeg] = 9;
  // The return value is what was really paid: the hex costs 9, but the unit had only 6 to give.
  EXPECT_EQ(ApplyMoveFatigue(g, b.UnitNo('A'), b.At(0, 1)), 6);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).MPLeft, 0);
}

TEST(TracePath, StepsBackDownTheReach) {
  MapBuilder b(R"(
    .   .   .   .
      .A  .   .   .
    .   .   .   .
  )");
  b.Kind('A', 6);
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  Select(g, a);
  const int32_t dest = b.At(1, 3);
  // The count takes in both ends, and the route runs backwards from the destination to the unit's
  // own hex.
  EXPECT_EQ(TracePath(g, a, b.HexOf('A'), dest), 4);
  const std::vector<int32_t> route = {dest, b.At(1, 2), b.At(1, 1), b.HexOf('A')};
  EXPECT_EQ(g.Play.RouteList, route);
  // With no reach marks there is no way back.
  ClearFloodMarks(g);
  // A failed trace also empties the route found before it, so no stale path is left behind.
  EXPECT_EQ(TracePath(g, a, b.HexOf('A'), dest), PathNoWayBack);
  EXPECT_TRUE(g.Play.RouteList.empty());
}

TEST(TracePath, AirUnitsFlyStraight) {
  MapBuilder b(".A  .  .  .  .");
  b.Kind('A', 26);
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  // Works without Select, since a straight flight needs no reach marks. Five hexes, again counting
  // both ends.
  EXPECT_EQ(TracePath(g, a, b.At(0, 0), b.At(0, 4)), 5);
  EXPECT_EQ(g.Play.RouteList.back(), b.At(0, 0));
}

TEST(Efficiency, RatingsByAllowanceAndFatigue) {
  struct Case {
    int32_t base, allow, fatigue, rating;
  };
  // Ratings run from 4, Good, down to 1, Shot. With 9 or 6 points, each full third of the
  // allowance in fatigue costs one step: at 3, 6 and 9, or at 2, 4 and 6. The unit with 4 points
  // does not follow this and is still Good at fatigue 4.
  const Case cases[] = {
      {9, 9, 2, 4}, {9, 9, 3, 3}, {9, 9, 6, 2}, {9, 9, 8, 2}, {9, 9, 9, 1},
      {6, 6, 1, 4}, {6, 6, 2, 3}, {6, 6, 4, 2}, {6, 6, 5, 2}, {6, 6, 6, 1},
      {4, 4, 4, 4}, {0, 0, 0, 2},  // a static foot unit rates by its class
  };
  for (const Case& c : cases) {
    MapBuilder b(".A");
    b.Set('A', [&](UnitRec& u) { u.BaseMP = c.base; u.MPAllow = c.allow; u.Fatigue = c.fatigue; });
    Game g = b.Build();
    EXPECT_EQ(UnitEfficiency(g, b.UnitNo('A')), c.rating) << c.base << "/" << c.allow << "/" << c.fatigue;
  }
}

TEST(Efficiency, HexAverageRoundsHalfUpWithoutHQs) {
  MapBuilder b(".ABCH  .I  .");
  b.Kind('H', 1).Kind('I', 1);
  b.Set('A', [](UnitRec& u) { u.Fatigue = 6; });  // Shot
  b.Set('B', [](UnitRec& u) { u.Fatigue = 2; });  // Fair; C is Good
  Game g = b.Build();
  EXPECT_EQ(HexEfficiency(g, b.At(0, 0)), 3);  // 8 / 3 = 2.67
  g.Unit(b.UnitNo('B')).Fatigue = 4;             // Poor: 7 / 3 = 2.33
  EXPECT_EQ(HexEfficiency(g, b.At(0, 0)), 2);
  g.Unit(b.UnitNo('A')).Fatigue = 2;             // 9 / 3 = 3
  EXPECT_EQ(HexEfficiency(g, b.At(0, 0)), 3);
  // A hex holding just an HQ rates 0 like the empty one after it, because with HQs left out there
  // is nothing to average.
  EXPECT_EQ(HexEfficiency(g, b.At(0, 1)), 0);
  EXPECT_EQ(HexEfficiency(g, b.At(0, 2)), 0);
}

TEST(Efficiency, LosingEfficiencyAtShotMakesRabble) {
  MapBuilder b(".AHB");
  b.Kind('H', 1);
  b.Set('A', [](UnitRec& u) { u.Fatigue = 5; u.AtkStr = 5; });
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  EXPECT_EQ(LowerEfficiency(g, a), 1);  // Poor before: the result is one less
  EXPECT_EQ(g.Unit(a).Fatigue, 6);
  EXPECT_EQ(UnitEfficiency(g, a), EffShot);
  // A unit already at Shot has no lower rating, so the next loss turns it into rabble: its type,
  // strengths and movement are rewritten and its fatigue starts again at 0. The result is 0 here
  // and also when nothing was lost, so only Status tells the two apart.
  EXPECT_EQ(LowerEfficiency(g, a), 0);
  EXPECT_EQ(g.Unit(a).Status, StRabble);
  EXPECT_EQ(g.Unit(a).UnitType, 2);
  EXPECT_EQ(g.Unit(a).AtkStr, 0);
  EXPECT_EQ(g.Unit(a).DefStr, 1);
  EXPECT_EQ(g.Unit(a).CSSrc, 0);
  EXPECT_EQ(g.Unit(a).BaseMP, 4);
  EXPECT_EQ(g.Unit(a).Fatigue, 0);
  EXPECT_EQ(LowerEfficiency(g, a), 0);           // Rabble loses nothing more
  EXPECT_EQ(LowerEfficiency(g, b.UnitNo('H')), 0);  // nor do HQs
  EXPECT_EQ(g.Unit(b.UnitNo('H')).Fatigue, 0);
  const int32_t c = b.UnitNo('B');
  g.Unit(c).EffLossTurn = 3;                     // BaseMP 6: three losses a turn at most
  EXPECT_EQ(LowerEfficiency(g, c), 0);
  EXPECT_EQ(g.Unit(c).Fatigue, 0);
}

TEST(ShownMovePoints, FewestInTheStackOrTheTopUnit) {
  MapBuilder b(".ABC");
  b.Kind('C', 26);
  b.Set('A', [](UnitRec& u) { u.MPLeft = 5; u.RailMP = 3; });
  b.Set('B', [](UnitRec& u) { u.MPLeft = 2; u.RailMP = 20; });
  b.Set('C', [](UnitRec& u) { u.MPLeft = 1; });
  Game g = b.Build();
  const int32_t hex = b.At(0, 0);
  // The air unit C has just 1 point but is left out of the stack's figure, so B's 2 is the fewest.
  EXPECT_EQ(ShownMovePoints(g, hex, b.UnitNo('A'), false), 2);
  EXPECT_EQ(ShownMovePoints(g, hex, b.UnitNo('A'), true), 3);
  EXPECT_EQ(ShownMovePoints(g, hex, b.UnitNo('C'), false), 1);  // an air unit's own points
  g.Play.CmdMode = CmdUnit;
  // Asked about B, yet the answer is A's 5: in unit mode the unit on top decides, not the one
  // passed in.
  EXPECT_EQ(ShownMovePoints(g, hex, b.UnitNo('B'), false), 5);  // the top unit's
  MarkShownClassesPresent(g, hex, b.UnitNo('B'));
  EXPECT_EQ(g.Play.ClassPresent[CatLeg], 1);
}

}  // namespace
}  // namespace ov
