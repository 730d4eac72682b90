#include <gtest/gtest.h>

#include "MapBuilder.h"
#include "rules/Rail.h"
#include "state/Vocab.h"

namespace ov {
namespace {

int32_t& Left(Game& g, int32_t side) { return g.Play.RailCapacity[side][0]; }

TEST(Rail, CapacityFromCitiesAndTownsWithRailHeldBySide) {
  MapBuilder b(".  C+A  T+B  C+a  C  T+  C+Gc");
  b.Kind('G', 26);
  Game g = b.Build();
  ComputeRailCapacity(g);
  EXPECT_EQ(g.Play.RailCapacity[1][0], 10);  // the city without rail and the empty town do not count
  EXPECT_EQ(g.Play.RailCapacity[1][1], 10);
  EXPECT_EQ(g.Play.RailCapacity[2][0], 10);  // the air unit on top is passed over
}

TEST(Rail, WhatCanBoard) {
  MapBuilder b(".+ABH  .C  .+D");
  b.Kind('A', 6).Kind('H', 1);
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  Left(g, 1) = 5;  // A 2 + B 1 + H 2 (an HQ counts by its class here)
  EXPECT_EQ(CanEntrain(g, a), RailBoard);
  Left(g, 1) = 4;
  EXPECT_EQ(CanEntrain(g, a), RailNone);
  Left(g, 1) = 5;
  g.Unit(b.UnitNo('B')).MPLeft = 0;  // one unit without points keeps the stack off
  EXPECT_EQ(CanEntrain(g, a), RailNone);
  g.Unit(b.UnitNo('B')).OnRail = 1;  // ... unless it is aboard already
  EXPECT_EQ(CanEntrain(g, a), RailBoth);
  EXPECT_EQ(CanEntrain(g, b.UnitNo('C')), RailNone);  // no rail in the hex

  g.Play.CmdMode = CmdUnit;
  EXPECT_EQ(CanEntrain(g, b.UnitNo('B')), RailLeave);
  Left(g, 1) = 1;
  EXPECT_EQ(CanEntrain(g, a), RailNone);  // motorised: 2
  EXPECT_EQ(CanEntrain(g, b.UnitNo('D')), RailBoard);  // foot: 1
  g.Unit(b.UnitNo('D')).RailMP = 0;
  EXPECT_EQ(CanEntrain(g, b.UnitNo('D')), RailNone);
}

TEST(Rail, EntrainingChargesCapacityAndComputesTheRailReach) {
  MapBuilder b(".+HAB  .+  .+  .");
  b.Kind('H', 1).Kind('A', 6);
  Game g = b.Build();
  const int32_t h = b.UnitNo('H');
  g.Play.MovingList = {h, b.UnitNo('A'), b.UnitNo('B')};
  Left(g, 1) = 3;  // the HQ 1 and the Panzer 2; the infantry does not fit
  EXPECT_EQ(EntrainStack(g, h), 2);
  EXPECT_EQ(Left(g, 1), 0);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).OnRail, 0);
  EXPECT_EQ(g.Play.GovClass, RailMoveClass);
  EXPECT_EQ(g.Hex(b.At(0, 2)).FloodCost, 2);
  EXPECT_EQ(g.Hex(b.At(0, 3)).FloodDir, 0);  // no rail there
  EXPECT_EQ(EntrainStack(g, h), 0);          // no capacity left

  DetrainUnit(g, h);  // Stack mode: the whole hex leaves the train
  EXPECT_EQ(g.Unit(b.UnitNo('A')).OnRail, 0);
  g.Unit(h).OnRail = g.Unit(b.UnitNo('A')).OnRail = 1;
  g.Play.CmdMode = CmdUnit;
  DetrainUnit(g, h);
  EXPECT_EQ(g.Unit(h).OnRail, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).OnRail, 1);
}

TEST(Rail, UnitsOffTheRailsLeaveTheRailSystem) {
  MapBuilder b(".+A  .B  .C");
  b.Set('A', [](UnitRec& u) { u.OnRail = 1; });
  b.Set('B', [](UnitRec& u) { u.OnRail = 1; });
  b.Set('C', [](UnitRec& u) { u.OnRail = 1; u.Status = StReinforcement; });
  Game g = b.Build();
  ClearRailStatusOffRail(g);
  EXPECT_EQ(g.Unit(b.UnitNo('A')).OnRail, 1);
  EXPECT_EQ(g.Unit(b.UnitNo('B')).OnRail, 0);
  EXPECT_EQ(g.Unit(b.UnitNo('C')).OnRail, 1);  // not in play
}

}  // namespace
}  // namespace ov
