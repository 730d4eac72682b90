/*
 * Takes leaders and HQs off small maps with scripted dice and checks what becomes of them. A case
 * builds a game through MapBuilder, sets the current and last turn, queues rolls with Rng.Script
 * and calls RemoveUnitFromMap. It then reads the unit record and the leader loss fields in Play,
 * while ScriptEmpty shows whether the queued rolls were used up. ReleaseReplacements is called
 * directly, on units marked as absorbed by an HQ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/HexContents.h"
#include "rules/LossStats.h"
#include "rules/UnitRemoval.h"

namespace ov {
namespace {

struct LeaderCase {
  std::string Name;
  int32_t MaxTurns;
  // Rolls count from 0, so 2 is a die showing 3. A larger value wraps: 7 mod 6 is 1, which shows
  // 2.
  std::vector<int32_t> Rolls;  // the die of 6, then the odd/even number
  // A die of 1 or 2 loses the leader. Otherwise an even number brings it back 2 turns after the
  // current turn 3, on turn 5, and an odd one 3 turns after, on turn 6. A return past MaxTurns
  // counts as lost.
  int32_t ReturnTurn;          // 0: the leader is lost
};

TEST(UnitRemoval, ALeaderIsLostOrComesBackByTheRolls) {
  const std::vector<LeaderCase> cases = {
      {"die shows 1", 10, {0, 0}, 0},
      {"die shows 2", 10, {7, 0}, 0},
      {"die shows 3, even", 10, {2, 0}, 5},
      {"die shows 6, odd", 10, {5, 1}, 6},
      {"even: back on the last turn", 5, {2, 4}, 5},
      {"odd: back after the last turn", 5, {2, 3}, 0},
      {"too late either way", 4, {2, 0}, 0},
  };
  for (const LeaderCase& c : cases) {
    MapBuilder b(".AB  .c");
    b.Set('A', [](UnitRec& u) { u.LdrRtg = 2; });
    Game g = b.Build();
    g.Hdr.MaxTurns = c.MaxTurns;
    g.Play.CurTurn = 3;
    const int32_t a = b.UnitNo('A');
    const int32_t hex = b.HexOf('A');
    g.Rng.Script(c.Rolls);
    RemoveUnitFromMap(g, a);
    // Both rolls are drawn even when the die alone already loses the leader, so the sequence of
    // random numbers does not depend on the outcome.
    EXPECT_TRUE(g.Rng.ScriptEmpty()) << c.Name;
    const UnitRec& u = g.Unit(a);
    // Only B is left in the stack, although the record of A keeps its hex.
    EXPECT_EQ(StackOf(g, hex).size(), 1u) << c.Name;
    EXPECT_EQ(u.Hex, hex) << c.Name;  // where it was lost, to be placed near on return
    if (c.ReturnTurn == 0) {
      EXPECT_EQ(u.Status, StDestroyed) << c.Name;
      EXPECT_EQ(g.Play.LeaderLossUnit, a) << c.Name;
      EXPECT_EQ(g.Play.LeaderLossSide, 1) << c.Name;
    } else {
      EXPECT_EQ(u.Status, StReinforcement) << c.Name;
      EXPECT_EQ(u.EntryTurn, c.ReturnTurn) << c.Name;
      // The returning leader is flagged this way though A was not set up as an HQ.
      EXPECT_EQ(u.IsHQ, IsHQReturning) << c.Name;
      EXPECT_EQ(u.DefStr, 1) << c.Name;
      EXPECT_EQ(g.Play.LeaderLossUnit, 0) << c.Name;
    }
  }
}

TEST(UnitRemoval, AnHQIsReplacedAfterFourToEightTurnsButNeverAfterTheLastTurn) {
  struct Case {
    int32_t Roll;
    int32_t MaxTurns;
    // The return turn is the current turn 3, plus 4, plus the roll mod 5: roll 4 gives 11, and so
    // does 9. With 10 as the last turn, roll 3 just fits at 10 while roll 4 gives 11 and leaves
    // the HQ destroyed.
    int32_t ReturnTurn;  // 0: stays destroyed
  };
  const std::vector<Case> cases = {{0, 12, 7}, {4, 12, 11}, {9, 12, 11}, {3, 10, 10}, {4, 10, 0}, {0, 6, 0}};
  for (const Case& c : cases) {
    MapBuilder b(".H  .c");
    b.Kind('H', 1);
    Game g = b.Build();
    g.Hdr.MaxTurns = c.MaxTurns;
    g.Play.CurTurn = 3;
    const int32_t hq = b.UnitNo('H');
    g.Rng.Script({c.Roll});
    RemoveUnitFromMap(g, hq);
    // The roll is used up even when the return would come too late.
    EXPECT_TRUE(g.Rng.ScriptEmpty());
    const UnitRec& u = g.Unit(hq);
    EXPECT_EQ(g.Hex(b.HexOf('H')).UnitCnt, 0);
    if (c.ReturnTurn == 0) {
      EXPECT_EQ(u.Status, StDestroyed) << c.Roll << " " << c.MaxTurns;
      EXPECT_EQ(u.IsHQ, 1);
    } else {
      EXPECT_EQ(u.Status, StReinforcement) << c.Roll << " " << c.MaxTurns;
      EXPECT_EQ(u.EntryTurn, c.ReturnTurn) << c.Roll << " " << c.MaxTurns;
      EXPECT_EQ(u.IsHQ, IsHQReturning);
    }
    EXPECT_EQ(g.Play.LeaderLossUnit, 0);
  }

  // Without the replacement rule an HQ is simply destroyed, and nothing is rolled.
  MapBuilder b(".H  .c");
  b.Kind('H', 1);
  Game g = b.Build();
  g.Hdr.MaxTurns = 20;
  g.Set.RuleFlags[RuleHQReplacement] = 0;
  g.Rng.Script({0});
  RemoveUnitFromMap(g, b.UnitNo('H'));
  EXPECT_EQ(g.Unit(b.UnitNo('H')).Status, StDestroyed);
  EXPECT_FALSE(g.Rng.ScriptEmpty());
}

TEST(UnitRemoval, AnHQWithALeaderThatComesBackIsNotReplacedAgain) {
  MapBuilder b(".H  .c");
  b.Kind('H', 1).Set('H', [](UnitRec& u) { u.LdrRtg = 1; });
  Game g = b.Build();
  g.Hdr.MaxTurns = 20;
  g.Play.CurTurn = 3;
  // 3 shows 4, so the leader survives, and the odd 1 brings it back on 3 + 3 = 6. The 0 must stay
  // queued: a replacement roll would have taken it.
  g.Rng.Script({3, 1, 0});
  RemoveUnitFromMap(g, b.UnitNo('H'));
  EXPECT_EQ(g.Unit(b.UnitNo('H')).EntryTurn, 6);
  EXPECT_FALSE(g.Rng.ScriptEmpty());  // no replacement roll

  // A lost leader's HQ is replaced all the same.
  Game h = b.Build();
  h.Hdr.MaxTurns = 20;
  h.Play.CurTurn = 3;
  // 0 loses the leader, 1 is drawn without effect, and 2 is the replacement roll.
  h.Rng.Script({0, 1, 2});
  RemoveUnitFromMap(h, b.UnitNo('H'));
  EXPECT_EQ(h.Play.LeaderLossUnit, b.UnitNo('H'));
  EXPECT_EQ(h.Unit(b.UnitNo('H')).Status, StReinforcement);
  EXPECT_EQ(h.Unit(b.UnitNo('H')).EntryTurn, 3 + 4 + 2);
  EXPECT_TRUE(h.Rng.ScriptEmpty());
}

TEST(UnitRemoval, ReleaseReplacementsDestroysOnlyThisHQsAbsorbedScenarioUnits) {
  MapBuilder b(".H  .a  .P  .Q  .R  .S");
  b.Kind('H', 1);
  for (char c : std::string("PQRS")) b.Set(c, [](UnitRec& u) { u.Status = StAbsorbed; });
  Game g = b.Build();
  const int32_t hq = b.UnitNo('H');
  for (char c : std::string("PQRS")) g.Unit(b.UnitNo(c)).Absorbed = hq;
  // P alone meets all the conditions. Q belongs to another unit, R has another status, and S has a
  // number above the scenario's count.
  g.Unit(b.UnitNo('Q')).Absorbed = b.UnitNo('a');
  g.Unit(b.UnitNo('R')).Status = StConsumed;
  g.ScnUnitCount = b.UnitNo('S') - 1;  // S was made during play
  ReleaseReplacements(g, hq);
  EXPECT_EQ(g.Unit(b.UnitNo('P')).Status, StDestroyed);
  EXPECT_EQ(g.Unit(b.UnitNo('Q')).Status, StAbsorbed);
  EXPECT_EQ(g.Unit(b.UnitNo('R')).Status, StConsumed);
  EXPECT_EQ(g.Unit(b.UnitNo('S')).Status, StAbsorbed);
  EXPECT_EQ(g.Unit(hq).Status, StActive);  // the HQ itself is not touched
  // P counts as one lost unit of side 1 in each of these statistics rows, but adds no lost steps.
  for (int32_t row = StatGame; row <= StatSideTurn; ++row) {
    EXPECT_EQ(g.Play.StatUnitsLost[row][1], 1);
    EXPECT_EQ(g.Play.StatStepsLost[row][1], 0);
  }
}

}  // namespace
}  // namespace ov
