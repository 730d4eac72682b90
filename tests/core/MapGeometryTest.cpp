/*
 * Checks the arithmetic between window pixels, hex numbers and the visible part of the map. MapOf
 * makes a map without terrain, AllocMap fits the view to a window size, and the zoom, centring and
 * scroll bar functions then work from the resulting TopLeftHex, VisCols and VisRows. Hexes are
 * numbered row by row from 0, so row * columns + column is used throughout to name one. The corner
 * of the view is kept on an even column and row, which explains many of the expected values.
 */
#include <gtest/gtest.h>

#include <cstdlib>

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
    // Hexes are placed closer than their cells are large: a cell of 50 gives a step of 48 across
    // and 50 * 4 / 5 - 1 = 39 down. The sums below use these steps.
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
  // Pixel 3 is 1 past the border of 2 and so left of the half-hex shift of 24. At the map edge
  // that was NoHex; here column 1 reaches into the view, giving 20 + 1 = 21.
  EXPECT_EQ(PixelToHex(g, 3, 41), 21);
  g.View.TopLeftHex = 2 * 20 + 4;
  EXPECT_EQ(PixelToHex(g, 2, 2), 44);
}

TEST(MapGeometry, ZoomingAroundAHexKeepsItWhereItWasOnTheWindow) {
  struct Case {
    const char* What;
    int32_t From, To;
    int32_t Col, Row;  // of the hex
    int32_t X, Y;      // its place on the 800 x 600 window
  };
  const Case cases[] = {
      {"in, the hex near the right edge", 2, 3, 150, 80, 760, 300},
      {"in, the hex near the bottom", 2, 3, 40, 150, 100, 580},
      {"out, the hex near the top-left", 2, 1, 100, 100, 30, 20},
      {"out, the hex near the bottom-right", 1, 0, 120, 90, 790, 590},
      {"in at the map's right edge", 2, 3, 199, 100, 790, 300},
      {"in at the map's corner", 2, 3, 0, 0, 5, 5},
  };
  for (const Case& c : cases) {
    Game g = MapOf(200, 160);
    g.View.ZoomIdx = c.From;
    // The zoom level is set first because the number of hexes that fit the window depends on it.
    AllocMap(g, 800, 600);
    const int32_t hex = c.Row * 200 + c.Col;
    ASSERT_TRUE(SetZoomAround(g, c.To, hex, c.X, c.Y)) << c.What;
    EXPECT_EQ(g.View.ZoomIdx, c.To) << c.What;
    const int32_t col = HexCol(g, g.View.TopLeftHex);
    const int32_t row = HexRow(g, g.View.TopLeftHex);
    EXPECT_EQ(col % 2, 0) << c.What;
    EXPECT_EQ(row % 2, 0) << c.What;
    // In view, and within two columns or rows of where it was (an even corner, and a hex in the
    // window's last part-column is brought into view) unless a map edge is in the way.
    EXPECT_GE(c.Col, col) << c.What;
    EXPECT_LT(c.Col, col + g.View.VisCols) << c.What;
    EXPECT_GE(c.Row, row) << c.What;
    EXPECT_LT(c.Row, row + g.View.VisRows) << c.What;
    // The place is measured in hexes of the new level: in the first case 760 / 62 = 12 columns and
    // 300 / 50 = 6 rows from the corner.
    const int32_t wantCol = c.X / CurHexPixW(g);
    const int32_t wantRow = c.Y / CurHexPixH(g);
    if (col > 0 && col + g.View.VisCols < 200) {
      EXPECT_LE(std::abs(c.Col - col - wantCol), 2) << c.What;
    }
    if (row > 0 && row + g.View.VisRows < 160) {
      EXPECT_LE(std::abs(c.Row - row - wantRow), 2) << c.What;
    }
  }
  Game g = MapOf(200, 160);
  AllocMap(g, 800, 600);
  EXPECT_FALSE(SetZoomAround(g, 2, 5, 0, 0)) << "the level it has";
  // The levels run from 0 to 3, so 4 is refused, as is a zoom around no hex.
  EXPECT_FALSE(SetZoomAround(g, 4, 5, 0, 0));
  EXPECT_FALSE(SetZoomAround(g, 3, NoHex, 0, 0));
}

TEST(MapGeometry, AllocMapKeepsTheViewOnTheMapAndEven) {
  Game g = MapOf(30, 30);
  g.View.TopLeftHex = 27 * 30 + 25;
  AllocMap(g, 48 * 10 + 5, 39 * 8 + 5);
  EXPECT_EQ(g.View.VisCols, 10);
  EXPECT_EQ(g.View.VisRows, 8);
  EXPECT_EQ(BufW(g), 48 * 2 + 485);
  // The window holds 10 x 8 whole hexes, so on a 30 x 30 map the corner can be at most column 20
  // and row 22; column 25 and row 27 are pulled back to that.
  EXPECT_EQ(g.View.TopLeftHex, 22 * 30 + 20);
  g.View.TopLeftHex = 3 * 30 + 5;
  AllocMap(g, 48 * 10, 39 * 8);
  EXPECT_EQ(g.View.TopLeftHex, 2 * 30 + 4);
  // The margin is one hex while the map goes on beyond the view's left and top, and zero when the
  // view starts at the map's edge.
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
  // The horizontal range is one more than 40 - 10 = 30, whereas the vertical range above is
  // exactly 40 - 10.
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
  // AllocMap follows each zoom so that the next step and the final check use the hex counts of the
  // current level: 20 x 20 at level 2, 15 x 15 at level 3.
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
  // Hex 0 is refused just like NoHex, and a refused call must leave the view where it was.
  EXPECT_FALSE(CenterOnHexView(g, 0));
  EXPECT_FALSE(CenterOnHexView(g, NoHex));
  EXPECT_EQ(g.View.TopLeftHex, before);
}

// Odd amounts go up to the next even number, so scrolling keeps the corner even. The flag turns an
// amount of 0 into the smallest step, 2.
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
  // The half-hex shift depends on the target's own row, not on the distance in rows: hex 44 lies
  // in row 2, so it gets none although the corner 22 is in row 1.
  EXPECT_EQ(HexOffset(g, 22, 44).X, 2 * 48);
  EXPECT_EQ(HexOffset(g, 22, 44).Y, 39);
}

TEST(MapGeometry, JumpMapTwoPixelsPerHex) {
  Game g = MapOf(20, 10);
  EXPECT_EQ(JumpMapHex(g, 0, 0), 0);
  EXPECT_EQ(JumpMapHex(g, 1, 1), 0);
  // Pixel 5, 3 is column 5 / 2 = 2 and row 3 / 2 = 1. The map covers 40 x 20 pixels, so 40 and 20
  // are the first ones outside.
  EXPECT_EQ(JumpMapHex(g, 5, 3), 20 + 2);
  EXPECT_EQ(JumpMapHex(g, 40, 0), NoHex);
  EXPECT_EQ(JumpMapHex(g, 0, 20), NoHex);
}

}  // namespace
}  // namespace ov
