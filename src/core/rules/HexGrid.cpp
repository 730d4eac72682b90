/*
 * Does the geometry of the map, where hexes are numbered row by row from 0 and odd rows sit half a
 * hex to the east. A hex number is row * MapCols + column, and HexRowCol undoes this. Neighbours,
 * paths and directions step through HexNeighbour, while distances and ranges count steps through
 * cube coordinates. The outer two rows and columns form a border that the last tests tell apart
 * from the playable map.
 */
#include "rules/HexGrid.h"

#include <algorithm>
#include <cstdlib>

namespace ov {

RowCol HexRowCol(const Game& g, int32_t hex) {
  // One column stands in for a missing width, so the divisions below cannot be by zero.
  const int32_t cols = g.Hdr.MapCols > 0 ? g.Hdr.MapCols : 1;
  return {hex / cols, hex % cols};
}

int32_t HexNeighbour(const Game& g, int32_t dir, int32_t hex) {
  const int32_t cols = g.Hdr.MapCols;
  if (cols <= 0) return -1;
  // The shift of odd rows decides which columns touch. Directions 1 and 2 lead to the previous
  // row: with 10 columns, hex 25 in even row 2 gets 14 and 15, while hex 15 in odd row 1 gets 5
  // and 6.
  const bool odd = (hex / cols) % 2 != 0;
  int32_t n;
  switch (dir) {
    case 1: n = odd ? hex - cols : hex - cols - 1; break;
    case 2: n = odd ? hex - cols + 1 : hex - cols; break;
    case 3: n = hex + 1; break;
    case 4: n = odd ? hex + cols + 1 : hex + cols; break;
    case 5: n = odd ? hex + cols : hex + cols - 1; break;
    default: n = hex - 1; break;
  }
  return n >= 0 && n < g.Hdr.HexCount ? n : -1;
}

NeighbourList ListNeighbours(const Game& g, int32_t hex) {
  NeighbourList list{};
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = HexNeighbour(g, d, hex);
    // The list is indexed by direction, so slot 0 holds no neighbour.
    list[static_cast<size_t>(d)] = n < 0 ? NoHex : n;
  }
  return list;
}

Direction HexDirection(const Game& g, int32_t from, int32_t to) {
  const NeighbourList n = ListNeighbours(g, from);
  for (int32_t d = 1; d <= 6; ++d) {
    if (n[static_cast<size_t>(d)] == to) return {d, OppositeDir(d)};
  }
  return {0, 0};
}

namespace {

// Steps between two hexes on the hex grid (odd rows shifted east), through cube coordinates.
int32_t GridSteps(RowCol a, RowCol b) {
  // Takes out the eastward drift of the rows. From row 0, column 0 to row 2, column 3 the
  // differences are -2, 4 and -2, so the walk takes 4 steps.
  const int32_t ax = a.Col - (a.Row - (a.Row & 1)) / 2;
  const int32_t bx = b.Col - (b.Row - (b.Row & 1)) / 2;
  const int32_t dx = ax - bx;
  const int32_t dz = a.Row - b.Row;
  const int32_t dy = -dx - dz;
  return std::max({std::abs(dx), std::abs(dy), std::abs(dz)});
}

}  // namespace

// Grid mode adds the row and column differences. Otherwise the result is the number of hexes in
// between: 4 steps give 3, and both a neighbour and the hex itself give 0.
int32_t HexDistance(const Game& g, int32_t a, int32_t b, int32_t mode) {
  const RowCol ra = HexRowCol(g, a);
  const RowCol rb = HexRowCol(g, b);
  if (mode == HexDistanceGrid) {
    return a == b ? 0 : std::abs(ra.Row - rb.Row) + std::abs(ra.Col - rb.Col);
  }
  // The straight walk is a shortest path and takes at least one step.
  return std::max(GridSteps(ra, rb), 1) - 1;
}

// The path leaves out a and ends with b; with 10 columns, 0 to 12 gives 10, 11, 12. When a equals
// b it holds that one hex.
std::vector<int32_t> HexPath(const Game& g, int32_t a, int32_t b) {
  std::vector<int32_t> path;
  if (!g.ValidHex(a) || !g.ValidHex(b)) return path;
  const int32_t cols = g.Hdr.MapCols;
  const RowCol target = HexRowCol(g, b);
  int32_t c = a;
  do {
    const RowCol cur = HexRowCol(g, c);
    if (cur.Row == target.Row) {
      if (target.Col < cur.Col) --c;
      else if (target.Col > cur.Col) ++c;
    } else if (cur.Col == target.Col) {
      if (b == HexNeighbour(g, 1, c) || b == HexNeighbour(g, 2, c)) c = b;
      else c = target.Row < cur.Row ? c - cols : c + cols;
    } else if (target.Row > cur.Row) {
      c = HexNeighbour(g, target.Col > cur.Col ? 4 : 5, c);
    } else {
      c = HexNeighbour(g, target.Col > cur.Col ? 2 : 1, c);
    }
    // A step off the map ends the walk early, so the last hex is then not b.
    if (c < 0) break;
    path.push_back(c);
  } while (c != b);
  return path;
}

std::vector<int32_t> HexesInRange(const Game& g, int32_t centre, int32_t range) {
  std::vector<int32_t> hexes;
  if (!g.ValidHex(centre) || range < 1) return hexes;
  const RowCol c = HexRowCol(g, centre);
  // A column step costs at least one step less half the rows crossed.
  const int32_t colSpan = range + range / 2 + 1;
  const int32_t rowLo = std::max(0, c.Row - range);
  const int32_t rowHi = std::min(g.Hdr.MapRows - 1, c.Row + range);
  const int32_t colLo = std::max(0, c.Col - colSpan);
  const int32_t colHi = std::min(g.Hdr.MapCols - 1, c.Col + colSpan);
  for (int32_t row = rowLo; row <= rowHi; ++row) {
    for (int32_t col = colLo; col <= colHi; ++col) {
      const int32_t hex = row * g.Hdr.MapCols + col;
      // The box is only a first cut; the step count decides. The centre counts as one step away
      // and so is included. Range is in steps, one more than HexDistance gives outside grid mode.
      if (hex < g.Hdr.HexCount && std::max(GridSteps(c, {row, col}), 1) <= range) hexes.push_back(hex);
    }
  }
  return hexes;
}

int32_t UnitDistance(const Game& g, int32_t unitA, int32_t unitB) {
  return HexDistance(g, g.Unit(unitA).Hex, g.Unit(unitB).Hex);
}

bool IsOffMap(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return true;
  const RowCol rc = HexRowCol(g, hex);
  // With 40 rows, rows 2 to 37 are inside.
  return rc.Row < 2 || rc.Row > g.Hdr.MapRows - 3 || rc.Col < 2 || rc.Col > g.Hdr.MapCols - 3;
}

bool IsMapEdgeRing(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return false;
  const RowCol rc = HexRowCol(g, hex);
  return rc.Row == 2 || rc.Row == g.Hdr.MapRows - 3 || rc.Col == 2 || rc.Col == g.Hdr.MapCols - 3;
}

bool IsPlayableHex(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return false;
  // An airfield makes even a border hex playable.
  return !IsOffMap(g, hex) || g.Hex(hex).AirField != 0;
}

std::string HexLabel(const Game& g, int32_t hex) {
  const RowCol rc = HexRowCol(g, hex);
  std::string label;
  for (int32_t v : {rc.Row, rc.Col}) {
    // Pads to two digits: row 7, column 12 gives "0712".
    if (v < 10) label += '0';
    label += std::to_string(v);
  }
  return label;
}

}  // namespace ov
