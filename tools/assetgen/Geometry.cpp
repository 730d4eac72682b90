#include "Geometry.h"

#include <array>

namespace assetgen {
namespace {

constexpr ZoomGeometry Make(int cell, int counterW, int counterH) {
  const int pitchH = cell * 4 / 5 - 1;
  return {cell, cell - 2, pitchH, cell - pitchH, counterW, counterH};
}

// Zoom 2 must have a cell of 50 (hexes 48 x 39 apart). The counters of zooms 2 and 3 have
// room for the strength digits and the size bar drawn over them.
constexpr std::array<ZoomGeometry, Zooms> Levels = {Make(22, 13, 13), Make(34, 21, 21), Make(50, 29, 29),
                                                    Make(66, 43, 43)};

}  // namespace

const ZoomGeometry& Zoom(int z) { return Levels[static_cast<std::size_t>(z)]; }

bool ZoomGeometry::InHex(int x, int y) const {
  // Work in half pixels at the pixel's centre so that every test is exact. A point on a
  // boundary belongs to the hex above or to the left of it.
  const long X = 2L * x + 1, Y = 2L * y + 1;
  const long W = PitchW, H = PitchH, A = Top, hw = PitchW / 2;
  if (X <= 0 || X >= 2 * W) return false;
  if (A * X + hw * Y < A * W) return false;            // north-west side
  if (hw * Y - A * (X - W) < 0) return false;           // north-east side
  if (hw * (Y - 2 * H) - A * X >= 0) return false;      // south-west side
  if (A * (X - W) + hw * (Y - 2 * H) >= A * W) return false;  // south-east side
  return true;
}

QPointF ZoomGeometry::Centre() const { return {PitchW / 2.0, (PitchH + Top) / 2.0}; }

QPointF ZoomGeometry::Corner(int i) const {
  const double w = PitchW, h = PitchH, a = Top;
  switch (i % 6) {
    case 0: return {w / 2, 0};
    case 1: return {w, a};
    case 2: return {w, h};
    case 3: return {w / 2, h + a};
    case 4: return {0, h};
    default: return {0, a};
  }
}

// Hexside 1 (north-west) runs from the upper-left corner to the top, and so on clockwise.
QPointF ZoomGeometry::EdgeStart(int dir) const { return Corner(dir + 4); }
QPointF ZoomGeometry::EdgeEnd(int dir) const { return Corner(dir + 5); }
QPointF ZoomGeometry::EdgeMid(int dir) const { return (EdgeStart(dir) + EdgeEnd(dir)) / 2; }

QRect ZoomGeometry::CounterRect() const {
  return {(Cell - CounterW) / 2, (Cell - CounterH) / 2, CounterW, CounterH};
}

}  // namespace assetgen
