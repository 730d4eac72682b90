/*
 * Moves a cursor over hexes numbered row by row, MapCols to a row. The start falls back on a step
 * of half the view from its top left hex, so the same clamping keeps it on the map.
 */
#include "command/HexCursor.h"

#include <algorithm>

#include "mapview/MapGeometry.h"

namespace ov {

int32_t HexCursorStart(const Game& g) {
  if (g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Play.SelUnitHex)) return g.Play.SelUnitHex;
  return StepHexCursor(g, g.View.TopLeftHex, g.View.VisCols / 2, g.View.VisRows / 2);
}

int32_t StepHexCursor(const Game& g, int32_t hex, int32_t dCol, int32_t dRow) {
  if (!g.ValidHex(hex)) return NoHex;
  // Column and row are clamped apart: with 10 columns, hex 19 moved one right stays 19 and doesn't
  // wrap to 20.
  const int32_t col = std::clamp(HexCol(g, hex) + dCol, 0, g.Hdr.MapCols - 1);
  const int32_t row = std::clamp(HexRow(g, hex) + dRow, 0, g.Hdr.MapRows - 1);
  return row * g.Hdr.MapCols + col;
}

bool HexInView(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex) || !g.ValidHex(g.View.TopLeftHex)) return false;
  const int32_t c = HexCol(g, hex) - HexCol(g, g.View.TopLeftHex);
  const int32_t r = HexRow(g, hex) - HexRow(g, g.View.TopLeftHex);
  return c >= 0 && c < g.View.VisCols && r >= 0 && r < g.View.VisRows;
}

}  // namespace ov
