#include <gtest/gtest.h>

#include "mapview/MapGeometry.h"
#include "state/Game.h"

namespace ov {
namespace {

// A loaded map of cols x rows with the cell sizes of a set whose cells are 24, 36, 50, 64.
Game MapOf(int32_t cols, int32_t rows) {
  Game g;
  g.Hdr.MapCols = cols;
  g.Hdr.MapRows = rows;
  g.Hdr.HexCount = cols * rows;
  g.HexTable.resize(static_cast<size_t>(g.Hdr.HexCount));
  const int32_t cells[4] = {24, 36, 50, 64};
  for (int z = 0; z < 4; ++z) {
    g.View.SymCell[static_cast<size_t>(z)] = cells[z];
    g.View.HexPixW[static_cast<size_t>(z)] = cells[z] - 2;
    g.View.HexPixH[static_cast<size_t>(z)] = cells[z] * 4 / 5 - 1;
  }
  g.View.MapLoaded = true;
  return g;
}

TEST(MapGeometry, PixelToHexFollowsTheRowOffset) {
  Game g = MapOf(20, 20);  // zoom 2: 48 x 39
  EXPECT_EQ(PixelToHex(g, 0, 0), 0);
  EXPECT_EQ(PixelToHex(g, 49, 2), 0);     // x - 2 = 47: still column 0
  EXPECT_EQ(PixelToHex(g, 50, 2), 1);
  EXPECT_EQ(PixelToHex(g, 3, 41), NoHex);  // odd row, left of its first hex
  EXPECT_EQ(PixelToHex(g, 27, 41), 20);   // odd row: x - 2 = 25 > 24
  EXPECT_EQ(PixelToHex(g, 26, 41), NoHex);
  EXPECT_EQ(PixelToHex(g, 48 * 20 + 2, 2), NoHex);  // right of the map
  // A view that starts further right finds the hex left of the row's first whole one.
  g.View.TopLeftHex = 2;
  EXPECT_EQ(PixelToHex(g, 3, 41), 21);
  g.View.TopLeftHex = 2 * 20 + 4;
  EXPECT_EQ(PixelToHex(g, 2, 2), 44);
}

TEST(MapGeometry, AllocMapKeepsTheViewOnTheMapAndEven) {
  Game g = MapOf(30, 30);
  g.View.TopLeftHex = 27 * 30 + 25;
  AllocMap(g, 48 * 10 + 5, 39 * 8 + 5);
  EXPECT_EQ(g.View.VisCols, 10);
  EXPECT_EQ(g.View.VisRows, 8);
  EXPECT_EQ(BufW(g), 48 * 2 + 485);
  EXPECT_EQ(g.View.TopLeftHex, 22 * 30 + 20);
  g.View.TopLeftHex = 3 * 30 + 5;
  AllocMap(g, 48 * 10, 39 * 8);
  EXPECT_EQ(g.View.TopLeftHex, 2 * 30 + 4);
  EXPECT_EQ(MarginX(g), 48);
  EXPECT_EQ(MarginY(g), 39);
  g.View.TopLeftHex = 0;
  EXPECT_EQ(MarginX(g), 0);
  EXPECT_EQ(MarginY(g), 0);
}

TEST(MapGeometry, WideWindowDisablesTheHorizontalBarAndStartsAtColumnZero) {
  Game g = MapOf(8, 40);
  g.View.TopLeftHex = 10 * 8 + 4;
  AllocMap(g, 48 * 12, 39 * 10);
  EXPECT_EQ(g.View.TopLeftHex, 10 * 8);
  const ScrollBars bars = SetDisplayVars(g);
  EXPECT_FALSE(bars.Horz.Enabled);
  EXPECT_TRUE(bars.Vert.Enabled);
  EXPECT_EQ(bars.Vert.Max, 30);
  EXPECT_EQ(bars.Vert.Pos, 10);
  Game wide = MapOf(40, 8);
  AllocMap(wide, 48 * 10, 39 * 10);
  const ScrollBars w = SetDisplayVars(wide);
  EXPECT_TRUE(w.Horz.Enabled);
  EXPECT_EQ(w.Horz.Max, 31);
  EXPECT_FALSE(w.Vert.Enabled);
}

TEST(MapGeometry, ZoomingInAndOutKeepsTheCentre) {
  Game g = MapOf(150, 150);
  AllocMap(g, 960, 780);
  g.View.TopLeftHex = 60 * 150 + 60;
  const int32_t centreC = 60 + g.View.VisCols / 2;
  const int32_t centreR = 60 + g.View.VisRows / 2;
  ASSERT_TRUE(SetZoomView(g, 3));
  AllocMap(g, 960, 780);
  ASSERT_TRUE(SetZoomView(g, 2));
  AllocMap(g, 960, 780);
  // Each step rounds the corner down to even, so the centre may move back by up to two.
  EXPECT_NEAR(HexCol(g, g.View.TopLeftHex) + g.View.VisCols / 2, centreC, 2);
  EXPECT_NEAR(HexRow(g, g.View.TopLeftHex) + g.View.VisRows / 2, centreR, 2);
  EXPECT_LE(HexCol(g, g.View.TopLeftHex) + g.View.VisCols / 2, centreC);
  EXPECT_EQ(HexCol(g, g.View.TopLeftHex) % 2, 0);
  EXPECT_EQ(HexRow(g, g.View.TopLeftHex) % 2, 0);
  EXPECT_FALSE(SetZoomView(g, 2));
  EXPECT_FALSE(SetZoomView(g, 4));
}

TEST(MapGeometry, CentringOnTheLastRowPutsTheViewBottomAtTheMapBottom) {
  Game g = MapOf(40, 40);
  AllocMap(g, 48 * 10, 39 * 10);
  ASSERT_TRUE(CenterOnHexView(g, 39 * 40 + 17));
  EXPECT_EQ(HexRow(g, g.View.TopLeftHex) + g.View.VisRows, 40);
  EXPECT_EQ(HexCol(g, g.View.TopLeftHex), 12);  // 17 - 5 = 12
  ASSERT_TRUE(CenterOnHexView(g, 20 * 40 + 39));
  EXPECT_EQ(HexCol(g, g.View.TopLeftHex) + g.View.VisCols, 40);
  EXPECT_EQ(HexRow(g, g.View.TopLeftHex), 16);  // 20 - 5 = 15, rounded up
  const int32_t before = g.View.TopLeftHex;
  EXPECT_FALSE(CenterOnHexView(g, 0));
  EXPECT_FALSE(CenterOnHexView(g, NoHex));
  EXPECT_EQ(g.View.TopLeftHex, before);
}

TEST(MapGeometry, ScrollAmountsAreEven) {
  EXPECT_EQ(ScrollAmount(1, false), 2);
  EXPECT_EQ(ScrollAmount(2, false), 2);
  EXPECT_EQ(ScrollAmount(3, false), 4);
  EXPECT_EQ(ScrollAmount(0, true), 2);
  EXPECT_EQ(ScrollAmount(0, false), 0);
}

TEST(MapGeometry, HexOffsetShiftsOddRowsByHalfAHex) {
  Game g = MapOf(20, 20);
  EXPECT_EQ(HexOffset(g, 0, 0).X, 0);
  EXPECT_EQ(HexOffset(g, 0, 21).X, 48 + 24);
  EXPECT_EQ(HexOffset(g, 0, 21).Y, 39);
  EXPECT_EQ(HexOffset(g, 22, 44).X, 2 * 48);
  EXPECT_EQ(HexOffset(g, 22, 44).Y, 39);
}

TEST(MapGeometry, JumpMapTwoPixelsPerHex) {
  Game g = MapOf(20, 10);
  EXPECT_EQ(JumpMapHex(g, 0, 0), 0);
  EXPECT_EQ(JumpMapHex(g, 1, 1), 0);
  EXPECT_EQ(JumpMapHex(g, 5, 3), 20 + 2);
  EXPECT_EQ(JumpMapHex(g, 40, 0), NoHex);
  EXPECT_EQ(JumpMapHex(g, 0, 20), NoHex);
}

}  // namespace
}  // namespace ov
