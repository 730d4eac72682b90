/*
 * Applies step losses to units and checks what is left of them. Each combat test builds a small
 * map from text, sets strengths, puts unit numbers into an attacker or defender list and calls
 * ApplyLosses, which picks its victims through the game's random numbers; a script or a seed fixes
 * those picks. The checks then follow the result through unit status and strengths, the hex stack,
 * the combat list and the loss statistics. Air losses name their unit directly and need no list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/LossStats.h"
#include "rules/Losses.h"

namespace ov {
namespace {

void Strengths(MapBuilder& b, char letter, int32_t atk, int32_t def) {
  b.Set(letter, [=](UnitRec& u) {
    u.AtkStr = atk;
    u.DefStr = def;
  });
}

// The list keeps the order of the letters, which matters because the scripted picks are positions
// in it.
std::vector<int32_t> UnitsOf(const MapBuilder& b, const std::string& letters) {
  std::vector<int32_t> list;
  for (char c : letters) list.push_back(b.UnitNo(c));
  return list;
}

// One loss must be booked in each row from StatGame to StatSideTurn alike, and the expected counts
// are running totals since the game was built. Sides are 1 and 2, so 3 - side is the opponent,
// whose steps must stay at zero.
void ExpectStats(const Game& g, int32_t side, int32_t steps, int32_t units) {
  for (int32_t row = StatGame; row <= StatSideTurn; ++row) {
    EXPECT_EQ(g.Play.StatStepsLost[row][side], steps) << "row " << row;
    EXPECT_EQ(g.Play.StatUnitsLost[row][side], units) << "row " << row;
  }
  EXPECT_EQ(g.Play.StatStepsLost[StatGame][3 - side], 0);
}

// Three Soviet defenders worth 3 + 2 + 1 = 6 steps (the larger strength counts).
MapBuilder Defenders() {
  MapBuilder b(".A  .xyz");
  Strengths(b, 'x', 3, 1);
  Strengths(b, 'y', 1, 2);
  Strengths(b, 'z', 1, 1);
  return b;
}

TEST(Losses, StepsOfTheWholeListDestroyEveryUnit) {
  MapBuilder b = Defenders();
  Game g = b.Build();
  g.Play.CombatLists.Defenders = UnitsOf(b, "xyz");
  EXPECT_EQ(ListAttackValue(g, g.Play.CombatLists.Defenders), 6);
  EXPECT_EQ(ApplyLosses(g, DefenderList, 6), SideDestroyed);
  for (int32_t unit : UnitsOf(b, "xyz")) EXPECT_EQ(g.Unit(unit).Status, StDestroyed);
  EXPECT_EQ(g.Hex(b.HexOf('x')).UnitCnt, 0);
  EXPECT_TRUE(g.Play.CombatLists.Defenders.empty());
  ExpectStats(g, 2, 6, 3);
  EXPECT_TRUE(g.Rng.ScriptEmpty());
}

TEST(Losses, OneStepLessAlwaysLeavesAUnit) {
  // Which units die depends on the picks, so many seeds are tried: 5 of the 6 steps must leave one
  // unit worth 1 whatever the order.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    MapBuilder b = Defenders();
    Game g = b.Build();
    g.Rng.Seed(seed);
    g.Play.CombatLists.Defenders = UnitsOf(b, "xyz");
    ASSERT_EQ(ApplyLosses(g, DefenderList, 5), 5) << seed;
    const auto& left = g.Play.CombatLists.Defenders;
    ASSERT_EQ(left.size(), 1u) << seed;  // each step took exactly one from 6
    EXPECT_EQ(UnitAttackValue(g, left[0]), 1) << seed;
    EXPECT_EQ(g.Unit(left[0]).Status, StActive);
    EXPECT_EQ(StackOf(g, b.HexOf('x')).size(), 1u);
    ExpectStats(g, 2, 5, 2);
  }
}

TEST(Losses, PicksAreUniformOverTheShrinkingList) {
  MapBuilder b(".A  .xyz");
  Strengths(b, 'x', 1, 1);
  Strengths(b, 'y', 3, 3);
  Strengths(b, 'z', 2, 2);
  Game g = b.Build();
  g.Play.CombatLists.Defenders = UnitsOf(b, "xyz");
  // x (0 mod 3) is destroyed; then y (4 mod 2 = 0); then z (5 mod 2 = 1).
  g.Rng.Script({0, 4, 5});
  EXPECT_EQ(ApplyLosses(g, DefenderList, 3), 3);
  EXPECT_TRUE(g.Rng.ScriptEmpty());
  EXPECT_EQ(g.Unit(b.UnitNo('x')).Status, StDestroyed);
  // The survivors close up in their old order. That is why 4 mod 2 = 0 meant y and 5 mod 2 = 1
  // meant z once x was gone.
  EXPECT_EQ(g.Play.CombatLists.Defenders, UnitsOf(b, "yz"));
  EXPECT_EQ(g.Unit(b.UnitNo('y')).AtkStr, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('y')).DefStr, 2);
  EXPECT_EQ(g.Unit(b.UnitNo('z')).AtkStr, 1);
  // Each hit also costs efficiency.
  EXPECT_EQ(g.Unit(b.UnitNo('y')).Fatigue, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('z')).Fatigue, 1);
  ExpectStats(g, 2, 3, 1);
}

TEST(Losses, AttackersLoseTooAndStrengthsStopAtZero) {
  MapBuilder b(".AB  .x");
  Strengths(b, 'A', 0, 3);
  Strengths(b, 'B', 2, 2);
  Game g = b.Build();
  g.Play.CombatLists.Attackers = UnitsOf(b, "AB");
  // The pick 0 falls on A, whose attack is already 0: the step lowers its defence from 3 to 2 and
  // the attack does not go negative.
  g.Rng.Script({0});
  EXPECT_EQ(ApplyLosses(g, AttackerList, 1), 1);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).AtkStr, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).DefStr, 2);
  ExpectStats(g, 1, 1, 0);
  EXPECT_EQ(ApplyLosses(g, AttackerList, 0), 0);
  EXPECT_EQ(g.Play.StatStepsLost[StatGame][1], 1);
}

TEST(Losses, AnAirUnitInTheListIsPassedOverWithoutSpendingAStep) {
  MapBuilder b(".A  .ex");
  b.Kind('e', 39);
  Strengths(b, 'x', 2, 2);
  Game g = b.Build();
  g.Play.CombatLists.Defenders = UnitsOf(b, "ex");
  EXPECT_EQ(ListAttackValue(g, g.Play.CombatLists.Defenders), 2);
  // With two units listed the picks fall on e, e and x. The first two use up a random number but
  // no step, so a single step takes three draws.
  g.Rng.Script({0, 0, 1});
  EXPECT_EQ(ApplyLosses(g, DefenderList, 1), 1);
  EXPECT_TRUE(g.Rng.ScriptEmpty());
  EXPECT_EQ(g.Unit(b.UnitNo('x')).DefStr, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('e')).AtkStr, 3);
}

TEST(Losses, AUnitThatBreaksIntoRabbleCanLeaveTheListEmptyBeforeTheStepsAreSpent) {
  // A shot unit worth 4 breaks into Rabble (0/1) at its first hit and is destroyed at its
  // second; 2 of its 3 steps are spent when nothing is left to lose them.
  MapBuilder b(".A  .x");
  b.Set('x', [](UnitRec& u) {
    u.AtkStr = u.DefStr = 4;
    u.Fatigue = 6;
  });
  Game g = b.Build();
  g.Play.CombatLists.Defenders = UnitsOf(b, "x");
  g.Rng.Script({0, 0, 0});
  // The unit is worth 4, so 3 steps would not destroy it by count alone. The result is still
  // SideDestroyed because the list ran empty, and the statistics hold the 2 steps really taken.
  EXPECT_EQ(ApplyLosses(g, DefenderList, 3), SideDestroyed);
  EXPECT_EQ(g.Unit(b.UnitNo('x')).Status, StDestroyed);
  EXPECT_TRUE(g.Play.CombatLists.Defenders.empty());
  ExpectStats(g, 2, 2, 1);
}

TEST(Losses, ADestroyedHQTakesTheUnitsItAbsorbedWithIt) {
  MapBuilder b(".H  .x  .R  .S");
  b.Kind('H', 1);
  Strengths(b, 'H', 1, 1);
  b.Set('R', [](UnitRec& u) { u.Status = StAbsorbed; });
  b.Set('S', [](UnitRec& u) { u.Status = StAbsorbed; });
  Game g = b.Build();
  const int32_t hq = b.UnitNo('H');
  g.Unit(b.UnitNo('R')).Absorbed = hq;
  g.Unit(b.UnitNo('S')).Absorbed = hq + 1;  // another HQ's
  g.Set.RuleFlags[RuleHQReplacement] = 0;
  g.Play.CombatLists.Attackers = {hq};
  EXPECT_EQ(ApplyLosses(g, AttackerList, 1), SideDestroyed);
  EXPECT_EQ(g.Unit(hq).Status, StDestroyed);
  EXPECT_EQ(g.Unit(b.UnitNo('R')).Status, StDestroyed);
  EXPECT_EQ(g.Unit(b.UnitNo('S')).Status, StAbsorbed);
  // One step costs two units in the statistics: the HQ and R, which it had absorbed. S carries
  // another unit's number and stays absorbed.
  ExpectStats(g, 1, 1, 2);
}

TEST(Losses, AirLosses) {
  MapBuilder b(".$e  .x");
  b.Kind('e', 39);
  Strengths(b, 'e', 3, 2);
  Game g = b.Build();
  const int32_t e = b.UnitNo('e');
  EXPECT_EQ(ApplyAirLosses(g, e, 0), 0);
  EXPECT_EQ(ApplyAirLosses(g, e, 1), 1);
  EXPECT_EQ(g.Unit(e).AtkStr, 2);
  EXPECT_EQ(g.Unit(e).DefStr, 1);
  ExpectStats(g, 2, 1, 0);
  EXPECT_EQ(ApplyAirLosses(g, e, 2), SideDestroyed);  // its step value is now 2
  EXPECT_EQ(g.Unit(e).Status, StDestroyed);
  EXPECT_EQ(g.Hex(b.HexOf('e')).UnitCnt, 0);
  // The totals add up over both calls: 1 + 2 = 3 steps, and the unit counts as lost only with the
  // second.
  ExpectStats(g, 2, 3, 1);
}

TEST(Losses, LossPercentNeverDividesByZero) {
  struct Case {
    int32_t Steps, Total, Percent;
  };
  // The percentage is cut, not rounded, so 2 of 3 gives 66. With a total of zero or less, any loss
  // counts as 100 and no loss as 0.
  const std::vector<Case> cases = {{0, 10, 0},  {1, 4, 25}, {2, 3, 66},  {3, 3, 100},
                                   {2, 0, 100}, {0, 0, 0},  {1, -1, 100}};
  for (const Case& c : cases) EXPECT_EQ(LossPercent(c.Steps, c.Total), c.Percent) << c.Steps << "/" << c.Total;
}

}  // namespace
}  // namespace ov
