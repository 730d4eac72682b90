#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MapBuilder.h"
#include "rules/Advance.h"
#include "rules/HexGrid.h"
#include "rules/MoveRange.h"
#include "rules/Retreat.h"
#include "state/Vocab.h"

namespace ov {
namespace {

std::vector<int32_t> Units(const MapBuilder& b, const std::string& letters) {
  std::vector<int32_t> out;
  for (char c : letters) out.push_back(b.UnitNo(c));
  return out;
}

TEST(MoveRange, AMixedStackPaysTheDearerClassAndShowsTheGoverningCost) {
  MapBuilder b(".AB  .  .  .  .");
  b.Kind('A', 6);  // motorised, 9 points; B is foot with 6
  Game g = b.Build();
  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "AB")));
  EXPECT_EQ(g.Play.GovClass, CatMotorised);
  EXPECT_EQ(g.Hex(b.At(0, 1)).FloodCost, 2);
  EXPECT_EQ(g.Hex(b.At(0, 2)).FloodCost, 4);
  EXPECT_EQ(g.Hex(b.At(0, 3)).FloodCost, 6);
  EXPECT_EQ(g.Hex(b.At(0, 4)).FloodDir, 0);  // the foot unit's 6 points are spent
  EXPECT_EQ(g.Hex(b.At(0, 3)).ClassCost[CatLeg], 6);
  EXPECT_EQ(g.Hex(b.At(0, 3)).FloodDir, 3);  // reached by the wave of the first step east
  // The motorised unit alone goes one hex further.
  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "A")));
  EXPECT_EQ(g.Hex(b.At(0, 4)).FloodCost, 8);
}

TEST(MoveRange, AnUnbridgedMajorRiverTakesTheWholeAllowance) {
  for (int32_t type : {6, 2}) {
    MapBuilder b(".A!3  .  .");
    b.Kind('A', type);
    Game g = b.Build();
    ASSERT_TRUE(ComputeMoveRange(g, Units(b, "A")));
    EXPECT_EQ(g.Hex(b.At(0, 1)).FloodCost, type == 6 ? 9 : 6);
    EXPECT_EQ(g.Hex(b.At(0, 2)).FloodDir, 0);
  }
  MapBuilder bridged(".A!3^  .  .");
  Game g = bridged.Build();
  ASSERT_TRUE(ComputeMoveRange(g, Units(bridged, "A")));
  EXPECT_EQ(g.Hex(bridged.At(0, 1)).FloodCost, 2);
  EXPECT_EQ(g.Hex(bridged.At(0, 2)).FloodCost, 4);
}

TEST(MoveRange, LaterWavesTakeOverCheaperHexesButSeedsAlwaysWin) {
  // East costs 9 straight across the river, but 2 by the road round through the north-east
  // hex: wave 1 reaches it for 3, wave 2 takes it over for 2, and seed 3 marks it at 9 anyway.
  MapBuilder b(R"(
    .   .=  .=
      .   .A=!3 .=
    s   s   s
  )");
  b.Kind('A', 6);
  Game g = b.Build();
  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "A")));
  const int32_t east = b.At(1, 2);
  EXPECT_EQ(g.Hex(east).FloodDir, 3);
  EXPECT_EQ(g.Hex(east).FloodCost, 9);
  EXPECT_EQ(g.Hex(b.At(0, 2)).FloodDir, 2);
  EXPECT_EQ(g.Hex(b.At(0, 2)).FloodCost, 1);
}

TEST(MoveRange, UnitsThatCannotMoveReachNothing) {
  MapBuilder b(".A  .B  .C  .D  .");
  b.Set('A', [](UnitRec& u) { u.MPLeft = 0; u.Attacked = 1; });  // an attacker keeps 0 points
  b.Set('B', [](UnitRec& u) { u.CSSrc = 0; });
  b.Kind('C', 1).Set('C', [](UnitRec& u) { u.CSSrc = 0; });       // an HQ moves out of supply
  Game g = b.Build();
  EXPECT_FALSE(ComputeMoveRange(g, Units(b, "A")));
  EXPECT_TRUE(ReachedHexes(g).empty());
  EXPECT_FALSE(ComputeMoveRange(g, Units(b, "B")));
  g.Play.ForceMove = true;
  EXPECT_TRUE(ComputeMoveRange(g, Units(b, "B")));
  g.Play.ForceMove = false;
  EXPECT_TRUE(ComputeMoveRange(g, Units(b, "C")));
  EXPECT_FALSE(ComputeMoveRange(g, {}));
  // A unit in the off-map frame does not move.
  g.Unit(b.UnitNo('D')).Hex = 0;
  EXPECT_FALSE(ComputeMoveRange(g, Units(b, "D")));
}

TEST(MoveRange, AirUnitsMarkFriendlyAirfieldsWithinHalfTheirPoints) {
  MapBuilder b(".$A  .  .$B  .$  .$C  .$c  .$D");
  b.Kind('A', 26).Set('A', [](UnitRec& u) { u.MPLeft = 8; });
  Game g = b.Build();
  EXPECT_FALSE(ComputeMoveRange(g, Units(b, "A")));  // relocation marks, but no move range
  EXPECT_EQ(g.Play.GovClass, CatAir);
  const std::vector<int32_t> expect = {b.At(0, 0), b.At(0, 2), b.At(0, 4)};
  EXPECT_EQ(ReachedHexes(g), expect);  // range 4: the empty airfield and the Soviet one are out
  EXPECT_EQ(g.Hex(b.At(0, 2)).FloodCost, 2);
  EXPECT_EQ(g.Hex(b.At(0, 4)).FloodCost, 4);
  g.Unit(b.UnitNo('A')).AirReady = 2;  // relocated already this turn
  EXPECT_FALSE(ComputeMoveRange(g, Units(b, "A")));
  EXPECT_TRUE(ReachedHexes(g).empty());
}

TEST(MoveRange, EachSearchClearsThePreviousMarks) {
  MapBuilder b(".A  .  .  .  .  .  .B");
  Game g = b.Build();
  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "A")));
  const std::vector<int32_t> first = {b.At(0, 1), b.At(0, 2), b.At(0, 3)};
  ASSERT_EQ(ReachedHexes(g), first);  // the frame around the picture is Map Border
  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "B")));
  const std::vector<int32_t> second = {b.At(0, 3), b.At(0, 4), b.At(0, 5)};
  EXPECT_EQ(ReachedHexes(g), second);
  EXPECT_EQ(g.Hex(b.At(0, 1)).FloodDir, 0);
  EXPECT_EQ(g.Hex(b.At(0, 1)).ClassCost[CatLeg], 0);
  EXPECT_EQ(g.Hex(b.At(0, 3)).FloodCost, 6);
  // Marks written by other code are cleared once the search is told about them.
  g.Hex(b.At(0, 0)).FloodDir = 5;
  g.Hex(b.At(0, 0)).FloodCost = 7;
  InvalidateFloodMarks(g);
  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "B")));
  EXPECT_EQ(g.Hex(b.At(0, 0)).FloodDir, 0);
  EXPECT_EQ(g.Hex(b.At(0, 0)).FloodCost, 0);
  // A copied game, whose table is new, clears its whole map the first time.
  Game copy = g;
  copy.Hex(b.At(0, 1)).FloodDir = 4;
  ASSERT_TRUE(ComputeMoveRange(copy, Units(b, "B")));
  EXPECT_EQ(copy.Hex(b.At(0, 1)).FloodDir, 0);
}

TEST(MoveRange, TheFrameOfACreatedMapIsNeverEnteredThoughItIsClear) {
  // A created map: the two outer rings are plain Clear, not Map Border. Only rows 2..3,
  // columns 2..4 are played on. A rail runs along row 2 out into the frame on both sides.
  const char* picture = R"(
    .   .   .   .   .   .   .
      .   .   .   .   .   .   .
    .+  .+  .+a .+  .+b .+  .+
      .   .   .   .   .   .   .
    .   .   .   .   .   .   .
      .   .   .   .   .   .   .
  )";
  MapBuilder b(picture, MapBuilder::Frame::None);
  b.Kind('a', 1);  // an HQ: 9 points would carry it four clear hexes into the frame
  Game g = b.Build();
  const auto inFrame = [&g](int32_t h) { return IsOffMap(g, h); };
  const int32_t hq = b.UnitNo('a');

  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "a")));
  EXPECT_NE(g.Hex(b.At(3, 4)).FloodDir, 0);
  EXPECT_TRUE(std::ranges::none_of(ReachedHexes(g), inFrame));

  g.Unit(hq).OnRail = 1;
  ASSERT_TRUE(ComputeMoveRange(g, Units(b, "a")));
  EXPECT_EQ(ReachedHexes(g), (std::vector<int32_t>{b.At(2, 3), b.At(2, 4)}));
  g.Unit(hq).OnRail = 0;

  // A Soviet retreat runs east: two hexes east of b lie in the frame only.
  EXPECT_EQ(RetreatHex(g, Units(b, "b"), 2).Target, -1);
  EXPECT_TRUE(std::ranges::none_of(ReachedHexes(g), inFrame));

  EXPECT_TRUE(CanAdvanceInto(g, hq, b.At(2, 2), b.At(3, 2)));
  EXPECT_FALSE(CanAdvanceInto(g, hq, b.At(2, 2), b.At(2, 1)));
  EXPECT_FALSE(CanAdvanceInto(g, hq, b.At(2, 2), b.At(1, 2)));
}

}  // namespace
}  // namespace ov
