/*
 * Converts between hex numbers, window pixels and the part of the map in view. A hex number is row
 * * MapCols + column, and TopLeftHex holds the corner of the view in that form. AllocMap and the
 * two zoom functions derive VisCols and VisRows from the window size and the hex pitch, then fit
 * the corner to them. The pitches must be set beforehand, as a pitch of 0 gives no visible hexes
 * and no hex for a pixel.
 */
#include "mapview/MapGeometry.h"

#include <algorithm>

#include "state/Game.h"
#include "state/Preferences.h"

namespace ov {

namespace {

int32_t RoundDownEven(int32_t v) { return v - (v & 1); }
int32_t RoundUpEven(int32_t v) { return v + (v & 1); }

int32_t ZoomOf(const Game& g) { return std::clamp(g.View.ZoomIdx, 0, MaxZoom); }

// Counts whole hexes only: 650 pixels at a pitch of 30 show 21.
int32_t VisFor(int32_t pixels, int32_t pitch) { return pitch > 0 ? pixels / pitch : 0; }

void SetCorner(Game& g, int32_t c, int32_t r) { g.View.TopLeftHex = r * g.Hdr.MapCols + c; }

// Moves a corner back inside the map as a resize does, then rounds it down to even.
void ClampCorner(const Game& g, int32_t& c, int32_t& r) {
  if (g.Hdr.MapCols < c + g.View.VisCols) c = g.Hdr.MapCols - g.View.VisCols;
  if (g.Hdr.MapRows < r + g.View.VisRows) r = g.Hdr.MapRows - g.View.VisRows;
  // A view larger than the map makes the corner negative, hence the 0. With 41 columns, 10 visible
  // and a corner at 35, the column goes to 31 and then to 30.
  c = RoundDownEven(std::max(c, 0));
  r = RoundDownEven(std::max(r, 0));
}

}  // namespace

int32_t CurSymCell(const Game& g) { return g.View.SymCell[static_cast<size_t>(ZoomOf(g))]; }
int32_t CurHexPixW(const Game& g) { return g.View.HexPixW[static_cast<size_t>(ZoomOf(g))]; }
int32_t CurHexPixH(const Game& g) { return g.View.HexPixH[static_cast<size_t>(ZoomOf(g))]; }

int32_t HexCol(const Game& g, int32_t hex) { return g.Hdr.MapCols > 0 ? hex % g.Hdr.MapCols : 0; }
int32_t HexRow(const Game& g, int32_t hex) { return g.Hdr.MapCols > 0 ? hex / g.Hdr.MapCols : 0; }

void AllocMap(Game& g, int32_t winW, int32_t winH) {
  g.View.MapWinW = std::max(winW, 0);
  g.View.MapWinH = std::max(winH, 0);
  g.View.VisCols = VisFor(g.View.MapWinW, CurHexPixW(g));
  g.View.VisRows = VisFor(g.View.MapWinH, CurHexPixH(g));
  if (!g.View.MapLoaded || g.Hdr.MapCols <= 0) return;
  int32_t c = HexCol(g, g.View.TopLeftHex);
  int32_t r = HexRow(g, g.View.TopLeftHex);
  ClampCorner(g, c, r);
  SetCorner(g, c, r);
}

int32_t BufW(const Game& g) { return CurHexPixW(g) * 2 + g.View.MapWinW; }
int32_t BufH(const Game& g) { return CurHexPixH(g) * 2 + g.View.MapWinH; }

int32_t MarginX(const Game& g) { return HexCol(g, g.View.TopLeftHex) != 0 ? CurHexPixW(g) : 0; }
int32_t MarginY(const Game& g) { return HexRow(g, g.View.TopLeftHex) != 0 ? CurHexPixH(g) : 0; }

ScrollBars SetDisplayVars(const Game& g) {
  ScrollBars s;
  if (g.View.VisCols < g.Hdr.MapCols) {
    // 40 columns with 10 visible give a range of 31 here; 40 rows with 10 visible give 30 below,
    // without the extra 1.
    s.Horz = {true, std::max(g.Hdr.MapCols - g.View.VisCols + 1, 0), HexCol(g, g.View.TopLeftHex)};
  }
  if (g.View.VisRows < g.Hdr.MapRows) {
    s.Vert = {true, std::max(g.Hdr.MapRows - g.View.VisRows, 0), HexRow(g, g.View.TopLeftHex)};
  }
  return s;
}

bool SetZoomView(Game& g, int32_t level) {
  if (level == g.View.ZoomIdx || level < 0 || level > MaxZoom) return false;
  const int32_t c0 = HexCol(g, g.View.TopLeftHex);
  const int32_t r0 = HexRow(g, g.View.TopLeftHex);
  // The centre is taken with the old pitch, so this must precede the change of ZoomIdx. From
  // corner 10 with 20 columns visible the centre is 20; with 10 visible afterwards the corner
  // becomes 15, rounded down to 14.
  const int32_t centreC = c0 + VisFor(g.View.MapWinW, CurHexPixW(g)) / 2;
  const int32_t centreR = r0 + VisFor(g.View.MapWinH, CurHexPixH(g)) / 2;
  g.View.ZoomIdx = level;
  g.View.VisCols = VisFor(g.View.MapWinW, CurHexPixW(g));
  g.View.VisRows = VisFor(g.View.MapWinH, CurHexPixH(g));
  int32_t c = centreC - g.View.VisCols / 2;
  int32_t r = centreR - g.View.VisRows / 2;
  if (c != 0 || r != 0) {
    ClampCorner(g, c, r);
  }
  SetCorner(g, RoundDownEven(std::max(c, 0)), RoundDownEven(std::max(r, 0)));
  return true;
}

// Keeps hex under window pixel x, y at the new level, as nearly as the map's edges and an even
// corner allow.
bool SetZoomAround(Game& g, int32_t level, int32_t hex, int32_t x, int32_t y) {
  if (level == g.View.ZoomIdx || level < 0 || level > MaxZoom || !g.ValidHex(hex)) return false;
  g.View.ZoomIdx = level;
  g.View.VisCols = VisFor(g.View.MapWinW, CurHexPixW(g));
  g.View.VisRows = VisFor(g.View.MapWinH, CurHexPixH(g));
  const int32_t col = HexCol(g, hex);
  const int32_t row = HexRow(g, hex);
  int32_t c = col - x / std::max(CurHexPixW(g), 1);
  int32_t r = row - y / std::max(CurHexPixH(g), 1);
  ClampCorner(g, c, r);
  // Rounding the corner down to even may push the hex past the far edge of the view.
  if (col - c >= g.View.VisCols && c + 2 + g.View.VisCols <= g.Hdr.MapCols) c += 2;
  // A step of 2 keeps the corner even. With 5 rows visible and row 21 wanted in the fifth, the
  // corner is 17, rounded to 16; row 21 is then just out of view, and 18 brings it back.
  if (row - r >= g.View.VisRows && r + 2 + g.View.VisRows <= g.Hdr.MapRows) r += 2;
  SetCorner(g, c, r);
  return true;
}

int32_t CentredCorner(const Game& g, int32_t hex) {
  if (hex == 0 || !g.ValidHex(hex)) return NoHex;
  const int32_t cols = g.Hdr.MapCols;
  const int32_t rows = g.Hdr.MapRows;
  // Column 20 with 10 visible gives 15, rounded up to 16.
  int32_t c = RoundUpEven(std::max(HexCol(g, hex) - g.View.VisCols / 2, 0));
  int32_t r = RoundUpEven(std::max(HexRow(g, hex) - g.View.VisRows / 2, 0));
  // At the far edges the view ends with the map; rounding up would leave an empty strip.
  if (cols < c + g.View.VisCols) c = RoundDownEven(std::max(cols - g.View.VisCols, 0));
  if (rows < r + g.View.VisRows) r = RoundDownEven(std::max(rows - g.View.VisRows, 0));
  return r * cols + c;
}

bool CenterOnHexView(Game& g, int32_t hex) {
  const int32_t corner = CentredCorner(g, hex);
  if (corner == NoHex) return false;
  g.View.TopLeftHex = corner;
  return true;
}

// Rounds towards the larger number: 3 gives 4, and -3 gives -2.
int32_t ScrollAmount(int32_t n, bool zeroMeansTwo) {
  if (n == 0 && zeroMeansTwo) return 2;
  return RoundUpEven(n);
}

void MoveView(Game& g, int32_t dcols, int32_t drows) {
  if (g.Hdr.MapCols <= 0 || g.Hdr.MapRows <= 0) return;
  const int32_t c = std::clamp(HexCol(g, g.View.TopLeftHex) + dcols, 0, g.Hdr.MapCols - 1);
  const int32_t r = std::clamp(HexRow(g, g.View.TopLeftHex) + drows, 0, g.Hdr.MapRows - 1);
  SetCorner(g, c, r);
}

PixelPos MapWindowOffset(const Game& g) {
  const int32_t w = CurHexPixW(g);
  const int32_t h = CurHexPixH(g);
  const int32_t cell = CurSymCell(g);
  if (w <= 0 || h <= 0) return {};
  // The odd rows reach half a hex further right; the last cells reach past their pitch.
  const int32_t mapW = g.Hdr.MapCols * w + w / 2 + std::max(cell - w, 0);
  const int32_t mapH = g.Hdr.MapRows * h + std::max(cell - h, 0);
  return {std::max((g.View.MapWinW - mapW) / 2, 0), std::max((g.View.MapWinH - mapH) / 2, 0)};
}

int32_t PixelToHex(const Game& g, int32_t x, int32_t y) {
  const int32_t w = CurHexPixW(g);
  const int32_t h = CurHexPixH(g);
  if (w <= 0 || h <= 0 || g.Hdr.MapCols <= 0) return NoHex;
  const PixelPos offset = MapWindowOffset(g);
  if (offset.X > 0 && x < offset.X) return NoHex;
  if (offset.Y > 0 && y < offset.Y) return NoHex;
  x -= offset.X;
  y -= offset.Y;
  x = std::max(x - 2, 0);
  y = std::max(y - 2, 0);
  const int32_t c0 = HexCol(g, g.View.TopLeftHex);
  const int32_t r0 = HexRow(g, g.View.TopLeftHex);
  const int32_t row = y / h + r0;
  int32_t col;
  // The parity is that of the row on the map, not in the window, so it also holds when the corner
  // lies in an odd row.
  if (row % 2 == 0) {
    col = x / w;
  } else {
    // In an odd row the first half hex belongs to the column left of the corner, hence -1.
    // Division alone would not find it: at a pitch of 30, (10 - 15) / 30 truncates to 0.
    col = x > w / 2 ? (x - w / 2) / w : -1;
  }
  col += c0;
  if (col < 0 || row < 0 || col >= g.Hdr.MapCols || row >= g.Hdr.MapRows) return NoHex;
  return row * g.Hdr.MapCols + col;
}

PixelPos HexOffset(const Game& g, int32_t origin, int32_t hex) {
  const int32_t cols = g.Hdr.MapCols;
  if (cols <= 0) return {};
  const int32_t dc = HexCol(g, hex) - HexCol(g, origin);
  const int32_t dr = HexRow(g, hex) - HexRow(g, origin);
  const int32_t w = CurHexPixW(g);
  // The half-hex shift follows the row of hex alone: at a pitch of 30, one column to the right is
  // 30 pixels in an even row and 45 in an odd one.
  return {dc * w + (HexRow(g, hex) % 2 == 1 ? w / 2 : 0), dr * CurHexPixH(g)};
}

int32_t JumpMapHex(const Game& g, int32_t x, int32_t y) {
  const int32_t col = x / JumpScale;
  const int32_t row = y / JumpScale;
  // x and y are tested themselves because division truncates towards zero, which can turn a small
  // negative pixel into column or row 0.
  if (x < 0 || y < 0 || col >= g.Hdr.MapCols || row >= g.Hdr.MapRows) return NoHex;
  return row * g.Hdr.MapCols + col;
}

}  // namespace ov
