#include <gtest/gtest.h>

#include <vector>

#include "command/UnitCycle.h"

namespace ov {
namespace {

struct CycleGame {
  Game g;
  int32_t Add(int32_t side, int32_t group, int32_t isHQ, int32_t size, int32_t status = StActive) {
    UnitRec& u = g.Unit(++g.UnitCount);
    u.Side = side;
    u.Group = group;
    u.IsHQ = isHQ;
    u.UnitSize = size;
    u.Status = status;
    return g.UnitCount;
  }
  void Group(int32_t n, int32_t parent) {
    g.Group(n).ParentGroup = parent;
    g.GroupCount = std::max(g.GroupCount, n);
  }
  std::vector<int32_t> Cycle(int32_t side) const {
    const auto& c = g.UnitCycle[static_cast<size_t>(side)];
    return std::vector<int32_t>(c.begin() + 1, c.begin() + 1 + c[0]);
  }
};

TEST(UnitCycle, HQsDepthFirstEachFollowedByItsUnitsOwnFormationFirst) {
  CycleGame t;
  t.Group(1, 1);                            // army, top of the tree
  t.Group(2, 1);                            // corps under the army
  t.Group(3, 2);                            // division under the corps
  t.Group(4, 1);                            // second corps under the army
  t.Group(5, 2);                            // a group under the first corps without an HQ of its own
  const int32_t div = t.Add(1, 4, 1, 5);    // unit 1: HQ of group 4 (a lower echelon)
  const int32_t divHQ = t.Add(1, 3, 1, 4);  // unit 2: HQ of group 3
  const int32_t army = t.Add(1, 1, 1, 3);   // unit 3
  const int32_t corps = t.Add(1, 2, 1, 4);  // unit 4
  const int32_t c1 = t.Add(1, 2, 0, 9);
  const int32_t d1 = t.Add(1, 3, 0, 9);
  const int32_t orphan = t.Add(1, 5, 0, 9);  // follows the HQ of its parent group
  const int32_t nobody = t.Add(1, 0, 0, 9);  // no HQ for it anywhere: at the end
  const int32_t c2 = t.Add(1, 2, 0, 9);
  t.Add(1, 2, 0, 9, StReinforcement);  // not yet arrived
  t.Add(1, 2, 1, 4, StOutOfPlay);      // an HQ out of play
  const int32_t soviet = t.Add(2, 0, 0, 9);

  BuildUnitCycle(t.g, 1);
  BuildUnitCycle(t.g, 2);
  EXPECT_EQ(t.Cycle(1), (std::vector<int32_t>{army, corps, c2, c1, orphan, divHQ, d1, div, nobody}));
  EXPECT_EQ(t.Cycle(2), std::vector<int32_t>{soviet});

  const int32_t arrived = 10;
  t.g.Unit(arrived).Status = StActive;
  AddToUnitCycle(t.g, arrived);
  AddToUnitCycle(t.g, arrived);
  AddToUnitCycle(t.g, c1);
  EXPECT_EQ(t.Cycle(1).size(), 10u);
  EXPECT_EQ(t.Cycle(1).back(), arrived);
}

TEST(UnitCycle, NeverHoldsMoreThanItsCapacity) {
  CycleGame t;
  for (int i = 0; i < MaxCycleUnits + 5; ++i) t.Add(1, 0, 0, 9);
  BuildUnitCycle(t.g, 1);
  EXPECT_EQ(t.Cycle(1).size(), static_cast<size_t>(MaxCycleUnits));
  AddToUnitCycle(t.g, t.g.UnitCount);
  EXPECT_EQ(t.g.UnitCycle[1][0], MaxCycleUnits);
}

TEST(UnitCycle, NextAndPreviousStepOverAbsentUnitsWithoutWrappingBack) {
  CycleGame t;
  const int32_t a = t.Add(1, 0, 0, 9);
  t.Add(1, 0, 0, 9, StRabble);
  const int32_t c = t.Add(1, 0, 0, 9);
  const int32_t d = t.Add(1, 0, 0, 9);
  const int32_t soviet = t.Add(2, 0, 0, 9);
  BuildUnitCycle(t.g, 1);
  BuildUnitCycle(t.g, 2);
  t.g.Unit(d).Status = StDestroyed;  // still in the order, stepped over
  t.g.Play.CurSide = 1;
  t.g.Play.UnitCyclePos = 0;
  EXPECT_EQ(NextUnit(t.g), a);
  EXPECT_EQ(NextUnit(t.g), c);  // the Rabble unit is stepped over
  EXPECT_EQ(NextUnit(t.g), 0);  // past the end: back to the start, none
  EXPECT_EQ(t.g.Play.UnitCyclePos, 1);
  EXPECT_EQ(FirstUnit(t.g), a);
  EXPECT_EQ(PrevUnit(t.g), 0);  // before the first: no wrap to the end
  EXPECT_EQ(t.g.Play.UnitCyclePos, 1);
  EXPECT_EQ(NextUnit(t.g), c);
  EXPECT_EQ(PrevUnit(t.g), a);

  t.g.Play.CurSide = 2;  // the position is shared; a shorter order starts again
  EXPECT_EQ(NextUnit(t.g), 0);
  EXPECT_EQ(NextUnit(t.g), 0);  // only one unit, and it sits at the start
  EXPECT_EQ(FirstUnit(t.g), soviet);
  t.g.Unit(soviet).Status = StWithdrawn;
  EXPECT_EQ(FirstUnit(t.g), 0);
  EXPECT_EQ(PrevUnit(t.g), 0);
}

}  // namespace
}  // namespace ov
