/*
 * Checks how attacks and air units are picked, mostly on small maps drawn as text. The odds column
 * an automatic attack asks for, the enemy hexes around a unit and the neighbour matching a given
 * column are tested first, then air odds and the units available for a mission. Letters in a
 * drawing lead back to unit numbers and hexes through the builder, and random rolls are scripted
 * so that each result is fixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/AirUnits.h"
#include "rules/AttackSearch.h"
#include "rules/CombatOdds.h"
#include "state/Vocab.h"

namespace ov {
namespace {

TEST(AttackSearch, AutoAttackMinOddsFollowsTheStandingOrderOrTheComputersStyle) {
  Game g;
  // Indexed by side, with entry 0 as filler: side 1 asks for column 6 and side 2 for column 10.
  g.Set.AttackThreshold = {0, 6, 10};
  g.Play.CurSide = 2;
  EXPECT_EQ(AutoAttackMinOdds(g), 10);
  g.Play.AIPlaying = 101;  // an adjutant acts for the German player
  g.Play.CurSide = 1;
  EXPECT_EQ(AutoAttackMinOdds(g), 6);
  EXPECT_TRUE(g.Rng.ScriptEmpty());

  struct Case {
    int32_t Style, Roll, Column;
  };
  // Each style yields one of two neighbouring columns depending on the roll. For style 1 the
  // change lies between 75, which gives 8, and 76, which gives 7.
  const std::vector<Case> cases = {{1, 75, 8}, {1, 76, 7}, {2, 0, 7}, {2, 199, 6}, {3, 50, 9}, {3, 99, 8}};
  g.Play.AIPlaying = 1;
  for (const Case& c : cases) {
    g.Set.AIStyle = c.Style;
    g.Rng.Script({c.Roll});
    EXPECT_EQ(AutoAttackMinOdds(g), c.Column) << c.Style << " " << c.Roll;
    // An empty script shows that the roll laid in was really drawn.
    EXPECT_TRUE(g.Rng.ScriptEmpty());
  }
}

TEST(AttackSearch, EnemyNeighboursInDirectionOrder) {
  MapBuilder b(R"(
    .   .B  .c
      .d  .A  .
    .   .e  .
  )");
  Game g = b.Build();
  const EnemyNeighbours targets = ListEnemyNeighbours(g, b.UnitNo('A'));
  // A stands in an odd row: NE is row 0 col 2, W row 1 col 0, SW row 2 col 1.
  EXPECT_EQ(targets[1], NoHex);  // B is a friend
  EXPECT_EQ(targets[2], b.HexOf('c'));
  EXPECT_EQ(targets[3], NoHex);
  EXPECT_EQ(targets[4], NoHex);
  EXPECT_EQ(targets[5], b.HexOf('e'));
  EXPECT_EQ(targets[6], b.HexOf('d'));
  // Unit number 0 stands for no unit and must yield no targets.
  EXPECT_EQ(ListEnemyNeighbours(g, 0)[2], NoHex);
}

TEST(AttackSearch, FindAttackAtOddsTakesTheFirstEnemyHexAtExactlyThatColumn) {
  // A (3) attacks: c (defence 3, 1/1) to the north-east, d (1, 3/1) to the west, e (3,
  // 1/1) to the south-west. Every defender has a friend beside it.
  MapBuilder b(R"(
    .   .   .c  .f
      .d  .A  .   .
    .   .e  .   .
  )");
  b.Set('d', [](UnitRec& u) { u.DefStr = 1; });
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  const int32_t hex = b.HexOf('A');
  ASSERT_EQ(PredictOdds(g, hex, b.HexOf('c'), 0), 5);
  ASSERT_EQ(PredictOdds(g, hex, b.HexOf('d'), 0), 8);
  EXPECT_EQ(FindAttackAtOdds(g, 5, a, hex), b.HexOf('c'));
  EXPECT_EQ(FindAttackAtOdds(g, 8, a, hex), b.HexOf('d'));
  // The column must match exactly: 8 is the best on offer here, so asking for 15 finds nothing and
  // gives -1.
  EXPECT_EQ(FindAttackAtOdds(g, 15, a, hex), -1);
  g.Unit(a).Attacked = 1;  // no attack strength left
  EXPECT_EQ(FindAttackAtOdds(g, 5, a, hex), -1);
}

TEST(AirUnits, AirOddsByTheAirToAirStrengths) {
  MapBuilder b(".$AB .");
  b.Kind('A', 28).Kind('B', 28);
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  const int32_t e = b.UnitNo('B');
  struct Case {
    int32_t A, B, Column;
  };
  // The column follows the ratio of the strengths: 1 to 3 gives 1, 1 to 2 gives 2, 2 to 3 and 3 to
  // 3 give 3, 6 to 3 gives 4 and 7 to 3 gives 5. A zero on the second side allows no division, and
  // 0 against 0 is expected in column 5.
  const std::vector<Case> cases = {{1, 3, 1}, {1, 2, 2}, {2, 3, 3}, {3, 3, 3},
                                   {6, 3, 4}, {7, 3, 5}, {0, 0, 5}, {0, 4, 1}};
  for (const Case& c : cases) {
    g.Unit(a).AtkStr = c.A;
    g.Unit(e).AtkStr = c.B;
    EXPECT_EQ(AirOdds(g, a, e), c.Column) << c.A << " against " << c.B;
  }
}

TEST(AirUnits, UnitsOfAMissionAreReadyActiveAndInPlay) {
  MapBuilder b(".$ABCDEF .$g");
  for (char c : std::string("ABCDEFg"))
    b.Kind(c, c == 'g' ? 41 : 26).Set(c, [](UnitRec& u) {
      u.AirMission = MsnGroundSupport;
      u.AirReady = 1;
    });
  // From here each of B, C, D and E breaks one condition: readiness, mission, turn of arrival and
  // status. Only A and F are left for side 1 in turn 3.
  b.Set('B', [](UnitRec& u) { u.AirReady = 2; });
  b.Set('C', [](UnitRec& u) { u.AirMission = MsnSuperiority; });
  b.Set('D', [](UnitRec& u) { u.ActTurn = 4; });
  b.Set('E', [](UnitRec& u) { u.Status = StDestroyed; });
  Game g = b.Build();
  g.Play.CurTurn = 3;
  EXPECT_EQ(AirUnitsOfMission(g, 1, MsnGroundSupport), (std::vector<int32_t>{b.UnitNo('A'), b.UnitNo('F')}));
  EXPECT_EQ(AirUnitsOfMission(g, 1, MsnSuperiority), std::vector<int32_t>{b.UnitNo('C')});
  EXPECT_EQ(AirUnitsOfMission(g, 2, MsnGroundSupport), std::vector<int32_t>{b.UnitNo('g')});
  g.Play.CurTurn = 4;
  // D becomes active in turn 4 and joins A and F.
  EXPECT_EQ(AirUnitsOfMission(g, 1, MsnGroundSupport).size(), 3u);
}

}  // namespace
}  // namespace ov
