#include <gtest/gtest.h>

#include <random>

#include "rules/HexGrid.h"
#include "state/Game.h"

namespace ov {
namespace {

Game EmptyMap(int32_t cols, int32_t rows) {
  Game g;
  g.Hdr.MapCols = cols;
  g.Hdr.MapRows = rows;
  g.Hdr.HexCount = cols * rows;
  g.HexTable.assign(static_cast<size_t>(g.Hdr.HexCount), HexRec{});
  return g;
}

int32_t HexAt(const Game& g, int32_t row, int32_t col) { return row * g.Hdr.MapCols + col; }

TEST(HexGrid, NeighboursOfEvenAndOddRowsByDirection) {
  const Game g = EmptyMap(10, 10);
  struct Case {
    int32_t row, col;
    std::array<int32_t, 7> expect;  // as (row*10+col), entry 0 unused
  };
  const Case cases[] = {
      {4, 4, {0, 33, 34, 45, 54, 53, 43}},  // even row: NW and SW lean west
      {5, 4, {0, 44, 45, 55, 65, 64, 53}},  // odd row: NE and SE lean east
  };
  for (const Case& c : cases) {
    const int32_t hex = HexAt(g, c.row, c.col);
    const NeighbourList list = ListNeighbours(g, hex);
    for (int32_t d = 1; d <= 6; ++d) {
      EXPECT_EQ(HexNeighbour(g, d, hex), c.expect[static_cast<size_t>(d)]) << "row " << c.row << " dir " << d;
      EXPECT_EQ(list[static_cast<size_t>(d)], c.expect[static_cast<size_t>(d)]);
      // Stepping back the opposite way returns to the hex.
      EXPECT_EQ(HexNeighbour(g, OppositeDir(d), c.expect[static_cast<size_t>(d)]), hex);
    }
  }
}

TEST(HexGrid, NeighboursComeFromIndexArithmeticAloneAtTheEdges) {
  const Game g = EmptyMap(10, 10);
  EXPECT_EQ(HexNeighbour(g, 1, 0), -1);
  EXPECT_EQ(HexNeighbour(g, 2, 0), -1);
  EXPECT_EQ(HexNeighbour(g, 5, 0), 9);  // MapCols - 1: the last hex of the same row
  const NeighbourList list = ListNeighbours(g, 0);
  EXPECT_EQ(list[1], NoHex);
  EXPECT_EQ(list[2], NoHex);
  EXPECT_EQ(list[6], NoHex);
  EXPECT_EQ(list[5], 9);
  EXPECT_EQ(HexNeighbour(g, 6, HexAt(g, 3, 0)), HexAt(g, 2, 9));  // first column, west: row above
  EXPECT_EQ(HexNeighbour(g, 3, HexAt(g, 3, 9)), HexAt(g, 4, 0));  // last column, east: next row
  EXPECT_EQ(HexNeighbour(g, 4, 99), -1);
  EXPECT_EQ(HexNeighbour(g, 7, 55), 54);  // any other direction is west
}

TEST(HexGrid, DirectionBetweenHexes) {
  const Game g = EmptyMap(10, 10);
  const int32_t hex = HexAt(g, 5, 5);
  for (int32_t d = 1; d <= 6; ++d) {
    const Direction dir = HexDirection(g, hex, HexNeighbour(g, d, hex));
    EXPECT_EQ(dir.DirFrom, d);
    EXPECT_EQ(dir.DirBack, OppositeDir(d));
  }
  const Direction none = HexDirection(g, hex, HexAt(g, 5, 7));
  EXPECT_EQ(none.DirFrom, 0);
  EXPECT_EQ(none.DirBack, 0);
  EXPECT_EQ(OppositeDir(1), 4);
  EXPECT_EQ(OppositeDir(5), 2);
  EXPECT_EQ(OppositeDir(6), 3);
}

TEST(HexGrid, DistanceExamples) {
  const Game g = EmptyMap(20, 20);
  const int32_t a = HexAt(g, 4, 4);
  EXPECT_EQ(HexDistance(g, a, a), 0);
  for (int32_t d = 1; d <= 6; ++d) EXPECT_EQ(HexDistance(g, a, HexNeighbour(g, d, a)), 0);
  EXPECT_EQ(HexDistance(g, a, HexAt(g, 4, 6)), 1);  // two steps away
  EXPECT_EQ(HexDistance(g, a, HexAt(g, 4, 9)), 4);
  EXPECT_EQ(HexDistance(g, a, HexAt(g, 7, 6), HexDistanceGrid), 5);
  EXPECT_EQ(HexDistance(g, a, a, HexDistanceGrid), 0);
  EXPECT_EQ(HexDistance(g, a, HexAt(g, 4, 5), HexDistanceGrid), 1);
  // Straight down the column: one row per step.
  EXPECT_EQ(HexDistance(g, a, HexAt(g, 10, 4)), 5);
}

// The distance is the length of the straight walk; check the two agree, and that the walk
// moves one hex at a time, over every pair of a small map and many pairs of a large one.
void ExpectDistanceIsTheWalk(const Game& g, int32_t a, int32_t b) {
  const std::vector<int32_t> path = HexPath(g, a, b);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), b);
  EXPECT_EQ(HexDistance(g, a, b), static_cast<int32_t>(path.size()) - 1) << a << " -> " << b;
  int32_t prev = a;
  for (int32_t h : path) {
    if (h != prev) {
      EXPECT_NE(HexDirection(g, prev, h).DirFrom, 0) << a << " -> " << b << " jumps at " << h;
    }
    prev = h;
  }
}

TEST(HexGrid, DistanceAgreesWithTheStraightWalk) {
  const Game small = EmptyMap(13, 12);
  for (int32_t a = 0; a < small.Hdr.HexCount; ++a) {
    for (int32_t b = 0; b < small.Hdr.HexCount; ++b) ExpectDistanceIsTheWalk(small, a, b);
  }
  const Game large = EmptyMap(150, 150);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int32_t> pick(0, large.Hdr.HexCount - 1);
  for (int i = 0; i < 3000; ++i) ExpectDistanceIsTheWalk(large, pick(rng), pick(rng));
}

TEST(HexGrid, WalkOfAHexToItselfIsOneStay) {
  const Game g = EmptyMap(10, 10);
  EXPECT_EQ(HexPath(g, 44, 44), std::vector<int32_t>{44});
  EXPECT_EQ(HexPath(g, 44, 45), std::vector<int32_t>{45});
}

TEST(HexGrid, PlayingAreaFrameAndEdgeRing) {
  const Game g = EmptyMap(10, 12);
  struct Case {
    int32_t row, col;
    bool off, ring;
  };
  const Case cases[] = {
      {0, 0, true, false}, {1, 5, true, false}, {2, 2, false, true}, {2, 5, false, true},
      {5, 7, false, true}, {5, 8, true, false}, {9, 5, false, true}, {10, 5, true, false},
      {5, 5, false, false}, {0, 2, true, true},  // the ring's columns run through the frame
  };
  for (const Case& c : cases) {
    const int32_t hex = HexAt(g, c.row, c.col);
    EXPECT_EQ(IsOffMap(g, hex), c.off) << c.row << "," << c.col;
    EXPECT_EQ(IsMapEdgeRing(g, hex), c.ring) << c.row << "," << c.col;
    EXPECT_EQ(IsPlayableHex(g, hex), !c.off);
  }
  EXPECT_TRUE(IsOffMap(g, NoHex));
  EXPECT_FALSE(IsPlayableHex(g, NoHex));
  Game withAirfield = EmptyMap(10, 12);
  withAirfield.Hex(HexAt(withAirfield, 0, 0)).AirField = 1;
  EXPECT_TRUE(IsPlayableHex(withAirfield, HexAt(withAirfield, 0, 0)));
}

TEST(HexGrid, LabelIsRowThenColumnWithLeadingZeros) {
  const Game g = EmptyMap(120, 20);
  EXPECT_EQ(HexLabel(g, HexAt(g, 0, 0)), "0000");
  EXPECT_EQ(HexLabel(g, HexAt(g, 5, 12)), "0512");
  EXPECT_EQ(HexLabel(g, HexAt(g, 12, 105)), "12105");
  EXPECT_EQ(HexLabel(g, HexAt(g, 9, 9)), "0909");
  EXPECT_EQ(HexRowCol(g, HexAt(g, 12, 105)).Col, 105);
}

}  // namespace
}  // namespace ov
