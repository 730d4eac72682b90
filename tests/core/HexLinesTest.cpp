// Lines across the hex map: straight chains of neighbours, and the hexsides roads and
// rivers mark along them.

#include <gtest/gtest.h>

#include "battles/HexLines.h"
#include "rules/HexGrid.h"

namespace ov::src {
namespace {

Game Grid(int32_t cols, int32_t rows) {
  Game g;
  g.Hdr.MapCols = cols;
  g.Hdr.MapRows = rows;
  g.Hdr.HexCount = cols * rows;
  g.HexTable.assign(static_cast<size_t>(g.Hdr.HexCount), HexRec{});
  return g;
}

TEST(HexLinesTest, LinesAreShortestChainsOfNeighbours) {
  const Game g = Grid(40, 40);
  const std::pair<int32_t, int32_t> pairs[] = {{5 * 40 + 5, 5 * 40 + 30},  {5 * 40 + 5, 30 * 40 + 5},
                                               {5 * 40 + 5, 30 * 40 + 30}, {31 * 40 + 20, 4 * 40 + 7},
                                               {10 * 40 + 10, 11 * 40 + 10}, {7 * 40 + 7, 7 * 40 + 7}};
  for (const auto& [a, b] : pairs) {
    const std::vector<int32_t> line = HexLine(g, a, b);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front(), a);
    EXPECT_EQ(line.back(), b);
    const size_t steps = a == b ? 0 : static_cast<size_t>(HexDistance(g, a, b) + 1);
    EXPECT_EQ(line.size(), steps + 1) << a << "-" << b;
    for (size_t i = 1; i < line.size(); ++i) EXPECT_NE(SideTowards(g, line[i - 1], line[i]), 0) << a << "-" << b;
  }
  const std::vector<int32_t> chain = HexChain(g, {5 * 40 + 5, 5 * 40 + 9, 9 * 40 + 9});
  EXPECT_EQ(chain.size(), 4u + 1u + 4u);
}

TEST(HexLinesTest, RoadsMarkTheSidesTheyCrossInBothHexes) {
  const Game g = Grid(10, 10);
  std::vector<unsigned> sides(100, 0);
  MarkThrough(g, {4 * 10 + 3, 4 * 10 + 4, 5 * 10 + 4}, sides);
  EXPECT_EQ(sides[43], SideBit(3));                // east
  EXPECT_EQ(sides[44], SideBit(6) | SideBit(4));   // west, south-east (even row)
  EXPECT_EQ(sides[54], SideBit(1));                // north-west (odd row)
}

TEST(HexLinesTest, RiversRunAlongOneBankOfTheChain) {
  const Game g = Grid(10, 10);
  const std::vector<int32_t> chain = {4 * 10 + 2, 4 * 10 + 3, 4 * 10 + 4};
  // Walking east, the right hand is south: south-east and south-west of each hex, the ends
  // included, and the hexes south of the chain see the river on their north sides.
  std::vector<unsigned> right(100, 0);
  MarkBank(g, chain, Hand::Right, right);
  for (int32_t h : chain) EXPECT_EQ(right[static_cast<size_t>(h)], SideBit(4) | SideBit(5)) << h;
  EXPECT_EQ(right[5 * 10 + 1], SideBit(2));
  EXPECT_EQ(right[5 * 10 + 2], SideBit(1) | SideBit(2));
  EXPECT_EQ(right[5 * 10 + 4], SideBit(1));
  std::vector<unsigned> left(100, 0);
  MarkBank(g, chain, Hand::Left, left);
  for (int32_t h : chain) EXPECT_EQ(left[static_cast<size_t>(h)], SideBit(1) | SideBit(2)) << h;
  // A turn: the inside of the bend gets no side, the outside three.
  std::vector<unsigned> bend(100, 0);
  MarkBank(g, {4 * 10 + 3, 4 * 10 + 4, 5 * 10 + 4}, Hand::Left, bend);
  EXPECT_EQ(bend[44], SideBit(1) | SideBit(2) | SideBit(3));
  std::vector<unsigned> inside(100, 0);
  MarkBank(g, {4 * 10 + 3, 4 * 10 + 4, 5 * 10 + 4}, Hand::Right, inside);
  EXPECT_EQ(inside[44], SideBit(5));
}

}  // namespace
}  // namespace ov::src
