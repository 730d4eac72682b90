#pragma once
// Pixel geometry of the default symbol set per zoom level: the symbol cell, the hex shape
// that tiles the map at the renderer's pitch, and the counter sizes.

#include <QPointF>
#include <QRect>

namespace assetgen {

inline constexpr int Zooms = 4;

struct ZoomGeometry {
  int Cell;      // SymCell: every terrain symbol is Cell x Cell
  int PitchW;    // HexPixW = Cell - 2
  int PitchH;    // HexPixH = Cell * 4 / 5 - 1
  int Top;       // height of the slanted top (and bottom) part of the hex: Cell - PitchH
  int CounterW;  // unit counters
  int CounterH;

  // True when pixel (x, y) of the cell belongs to this hex. Hexes placed at the renderer's
  // pitch (odd rows shifted by half a hex) cover every pixel of the map exactly once.
  bool InHex(int x, int y) const;
  QPointF Centre() const;
  QPointF EdgeMid(int dir) const;    // middle of hexside dir (1..6)
  QPointF Corner(int i) const;       // 0 top, then clockwise: upper right, lower right, bottom, lower left, upper left
  QPointF EdgeStart(int dir) const;  // the hexside dir runs from EdgeStart to EdgeEnd, clockwise
  QPointF EdgeEnd(int dir) const;
  QRect CounterRect() const;         // where a counter sits when centred in the cell
  double Scale() const { return Cell / 50.0; }  // 1 at zoom level 2
};

const ZoomGeometry& Zoom(int z);

}  // namespace assetgen
