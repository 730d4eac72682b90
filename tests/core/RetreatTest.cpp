#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/HexGrid.h"
#include "rules/MoveRange.h"
#include "rules/Retreat.h"

namespace ov {
namespace {

std::vector<int32_t> Stack(const MapBuilder& b, const std::string& letters) {
  std::vector<int32_t> list;
  for (char c : letters) list.push_back(b.UnitNo(c));
  return list;
}

TEST(Retreat, AGermanStackWithOnlyEasternHexesFreeDoesNotRetreat) {
  MapBuilder b(R"(
    w   w   w   .   .   .   .
      w   w   w   .AB .   .   .
    w   w   w   .   .   .   .
  )");
  Game g = b.Build();
  const RetreatResult r = RetreatHex(g, Stack(b, "AB"), 2);
  EXPECT_EQ(r.Target, -1);
  EXPECT_EQ(r.Short, 1);
  EXPECT_FALSE(ReachedHexes(g).empty());  // it could have moved east
  EXPECT_FALSE(g.Play.RetreatMode);
}

TEST(Retreat, ASovietStackRetreatsEastToTheFullDistancePreferringEmptyHexes) {
  // At two hexes east of a: row 0 col 5 (held by b), row 1 col 5 and row 2 col 5.
  MapBuilder b(R"(
    .   .   .   .   .   .b  .
      .   .   .   .a  .   .   .
    .   .   .   .   .   .   .
  )");
  Game g = b.Build();
  EXPECT_EQ(RetreatCandidates(g, b.HexOf('a'), 2, 2).size(), 0u);  // nothing reached yet
  g.Rng.Script({1});
  const RetreatResult r = RetreatHex(g, Stack(b, "a"), 2);
  EXPECT_EQ(RetreatCandidates(g, b.HexOf('a'), 2, 2), (std::vector<int32_t>{b.At(0, 5), b.At(1, 5), b.At(2, 5)}));
  EXPECT_EQ(r.Target, b.At(2, 5));  // the second of the two empty ones
  EXPECT_EQ(r.Short, 0);
  EXPECT_TRUE(g.Rng.ScriptEmpty());

  // When every candidate is held, any of them will do.
  MapBuilder full(R"(
    .   .   .   .   .   .b  .
      .   .   .   .a  .   .c  .
    .   .   .   .   .   .d  .
  )");
  Game h = full.Build();
  h.Rng.Script({2});
  EXPECT_EQ(RetreatHex(h, Stack(full, "a"), 2).Target, full.At(2, 5));
}

TEST(Retreat, ACityOrTownWithinReachComesFirstInAnyDirection) {
  MapBuilder b(R"(
    .   .   .   .   T   .   .
      .   .   .   .A  T   .   .
    .   .   .   .   .   .   T
  )");
  Game g = b.Build();
  EXPECT_EQ(RetreatCity(g, b.HexOf('A'), 2), 0);  // nothing reached yet
  const RetreatResult r = RetreatHex(g, Stack(b, "A"), 2);
  EXPECT_EQ(r.Target, b.At(0, 4));  // the first in index order, though east of the Germans
  EXPECT_EQ(r.Short, 0);
  // A neighbouring town lies within a retreat of 1; one three hexes away needs 3.
  EXPECT_EQ(RetreatCity(g, b.HexOf('A'), 1), b.At(0, 4));
  g.Hex(b.At(0, 4)).CityIdx = 0;
  g.Hex(b.At(1, 4)).CityIdx = 0;
  EXPECT_EQ(RetreatCity(g, b.HexOf('A'), 2), 0);  // row 2 col 6 lies 3 hexes away
  EXPECT_EQ(RetreatCity(g, b.HexOf('A'), 3), b.At(2, 6));
}

TEST(Retreat, ARetreatThatCannotGoTheFullDistanceFallsShort) {
  MapBuilder b(R"(
    w   w   w   .   .   .   .
      w   w   .   .   .A  .   .
    w   w   w   .   .   .   .
  )");
  Game g = b.Build();
  g.Rng.Script({0});
  const RetreatResult r = RetreatHex(g, Stack(b, "A"), 3);
  EXPECT_EQ(r.Target, b.At(0, 3));  // the first of the three hexes 2 away to the west
  EXPECT_EQ(r.Short, 1);
  EXPECT_EQ(RetreatCandidates(g, b.HexOf('A'), 1, 2), (std::vector<int32_t>{b.At(0, 3), b.At(1, 2), b.At(2, 3)}));
  EXPECT_TRUE(RetreatCandidates(g, b.HexOf('A'), 1, 3).empty());
}

TEST(Retreat, EnemyZonesOfControlAndEnemyHexesBlockTheWay) {
  // West of A: b holds the next hex; the hexes one further lie north and south of it.
  MapBuilder b(R"(
    .   .   .   .   .   .
      .   .   .b  .A  .   .
    .   .   .   .   .   .
  )");
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  const RetreatResult open = RetreatHex(g, {&a, 1}, 2);
  EXPECT_NE(open.Target, -1);
  EXPECT_NE(open.Target, b.HexOf('b'));
  // Everything west of the Germans lies in a Soviet zone of control.
  const int32_t col = HexRowCol(g, b.HexOf('A')).Col;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (HexRowCol(g, h).Col < col) g.Hex(h).ZocSide = 2;
  }
  EXPECT_EQ(RetreatHex(g, {&a, 1}, 2).Target, -1);
  EXPECT_EQ(RetreatHex(g, {}, 1).Target, -1);
}

}  // namespace
}  // namespace ov
