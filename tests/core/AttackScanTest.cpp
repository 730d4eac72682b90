#include <gtest/gtest.h>

#include <algorithm>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/ZonesOfControl.h"
#include "turn/AttackScan.h"

namespace ov {
namespace {

// X takes on a at 10/1. Y meets b at 9/1 while a stands by it, at 10/1 once b is left
// isolated: only a second pass finds that attack. Z against c is far below the threshold.
MapBuilder ScanMap() {
  MapBuilder b(R"(
    .   .Y  .b  .a  .X  .
      .   .   .   .   .   .
    .Z  .c  .   .   .   .
  )");
  b.Set('Y', [](UnitRec& u) { u.AtkStr = 9; });
  b.Set('X', [](UnitRec& u) { u.AtkStr = 12; });
  b.Set('c', [](UnitRec& u) { u.DefStr = 9; });
  for (char c : {'a', 'b'}) {
    b.Set(c, [](UnitRec& u) {
      u.AtkStr = 1;
      u.DefStr = 1;
    });
  }
  return b;
}

Game ReadyBattle(const MapBuilder& b) {
  Game g = b.Build();
  g.Play.GameActive = 1;
  g.Play.CurSide = 1;
  g.Set.AttackThreshold[1] = 15;
  g.Set.AdvanceAfterCombat = {0, 0, 0};
  ComputeZonesOfControl(g);
  return g;
}

TEST(AttackScan, AtThreshold10To1OnlyThoseAttacksAreMadeAndPassesRepeatUntilNoneIsLeft) {
  const MapBuilder b = ScanMap();
  Game g = ReadyBattle(b);
  RecordingFrontend fe;
  g.Rng.Script({11, 11});  // both attacks roll row 10: 0/100
  EXPECT_EQ(AttackScan(g, fe, true, false), 1);
  EXPECT_EQ(g.Unit(b.UnitNo('a')).Status, StDestroyed);
  EXPECT_EQ(g.Unit(b.UnitNo('b')).Status, StActive);
  EXPECT_EQ(AttackScan(g, fe, true, false), 1);
  EXPECT_EQ(g.Unit(b.UnitNo('b')).Status, StDestroyed);
  EXPECT_EQ(AttackScan(g, fe, true, false), 0);
  EXPECT_EQ(g.Unit(b.UnitNo('Z')).Attacked, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('c')).CombatsTotal, 0);
  EXPECT_GT(fe.EventPumps, 0);
}

TEST(AttackScan, ResolveAttacksScansToTheEndAndSelectsTheUnitItStartedWith) {
  const MapBuilder b = ScanMap();
  Game g = ReadyBattle(b);
  RecordingFrontend fe;
  const int32_t z = b.UnitNo('Z');
  g.Play.SelUnit = z;
  g.Rng.Script({11, 11});
  ResolveAttacks(g, fe, true, false);
  EXPECT_EQ(g.Unit(b.UnitNo('a')).Status, StDestroyed);
  EXPECT_EQ(g.Unit(b.UnitNo('b')).Status, StDestroyed);
  EXPECT_EQ(g.Unit(z).Attacked, 0);
  EXPECT_EQ(g.Play.SelUnit, z);
  ASSERT_FALSE(fe.Sounds.empty());
  EXPECT_EQ(fe.Sounds.front(), 1);
  ASSERT_FALSE(fe.Statuses.empty());
  EXPECT_EQ(fe.Statuses.front().Text, "Scanning Attacks...");
  EXPECT_EQ(fe.LastStatus(), "");
  EXPECT_FALSE(fe.Busy);
}

TEST(AttackScan, StacksThatHaveMovedSitOutWhenAsked) {
  const MapBuilder b = ScanMap();
  Game g = ReadyBattle(b);
  g.Unit(b.UnitNo('X')).Moved = 1;
  RecordingFrontend fe;
  EXPECT_EQ(AttackScan(g, fe, true, true), 0);
  EXPECT_EQ(g.Unit(b.UnitNo('a')).Status, StActive);
}

TEST(AttackScan, StrikesAtAirWingsAloneAreNoFightsToScanAgainFor) {
  // a, a Soviet air wing alone next to X, flies off to the airfield; nothing was fought.
  MapBuilder b(".X  .a  .   .$");
  b.Kind('a', 39);
  Game g = ReadyBattle(b);
  g.Set.AttackThreshold[1] = 1;
  RecordingFrontend fe;
  EXPECT_EQ(AttackScan(g, fe, true, false), 0);
  EXPECT_EQ(g.Unit(b.UnitNo('a')).Hex, b.At(0, 3));
  EXPECT_EQ(g.Unit(b.UnitNo('X')).Attacked, 0);
}

}  // namespace
}  // namespace ov
