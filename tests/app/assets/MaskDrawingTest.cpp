// Drawing the generated symbols through their masks, as the map renderer does: what lies
// outside a symbol's shape stays untouched, hexes tile the map without gaps or overlaps, and
// roads, rails and rivers drawn through several hexes join up.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "SymbolSetFiles.h"
#include "state/DefaultSymbols.h"

namespace ovtest {
namespace {

using namespace ov::defsym;

constexpr QRgb Background = 0xFFFF00FFu;  // magenta: no symbol uses it
// The margin round a drawn symbol. Draw skips pixels that fall off the canvas, so without this
// border a symbol spilling over its cell would be clipped there and the tests could not see it.
constexpr int Pad = 6;

// Format_RGB32 reads back with alpha 0xFF, so a pixel nobody touched compares equal to Background
// as a whole value.
QImage Canvas(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Background);
  return img;
}

// Takes a zero-based index into MaskSymbols, while a symbol's MaskNo counts from one, so callers
// with a MaskNo subtract one. The position is relative to the mask's own rectangle and must lie
// inside it, because nothing here stops a read of whatever else the sheet holds.
bool MaskPixelSet(int mask, int zoom, int x, int y) {
  const LoadedSet& s = DefaultSet();
  const Rect r = At(s.Set.MaskSymbols[static_cast<std::size_t>(mask)], zoom);
  return (s.MaskSheet[zoom].pixel(r.Left + x, r.Top + y) & 0xFFFFFFu) == 0;  // black lets the symbol in
}

// Neighbours are one HexPixW apart along a row and rows are one HexPixH apart, so a hex that tiles
// must own exactly that many pixels. A 20-pixel cell gives a pitch of 18 by 15, so 270 of its 400
// pixels must be black in the mask.
TEST(MaskDrawing, TheHexMaskHasTheAreaOfOneHexOfTheMap) {
  ASSERT_TRUE(DefaultSet().Ok) << DefaultSet().Error;
  for (int z = 0; z < 4; ++z) {
    int inside = 0;
    for (int y = 0; y < SymCell(z); ++y)
      for (int x = 0; x < SymCell(z); ++x) inside += MaskPixelSet(0, z, x, y);
    EXPECT_EQ(inside, HexPixW(z) * HexPixH(z)) << "zoom " << z;
  }
}

TEST(MaskDrawing, TerrainSymbolsTouchNothingOutsideTheHex) {
  // A mix of full terrain, overlays, marks and line symbols with different sets of hexsides, since
  // they all go through the same drawing but fill very different parts of the hex.
  const int symbols[] = {SymClear, SymHeavyForest, SymMapBorder, SymHeavyForestOverlay, SymCity, SymTown,
                         SymRoadBridgeFirst + 2, SymRailBridgeFirst + 4, SymHotHex, SymLegalMove, SymCombatHex,
                         SymVictoryObjective, SymComputerMarkSoviet, SymBombDamage, SymAirField, SymMapOverlay,
                         LineSymbol(LineKind::MajorRoad, SideBit(1) | SideBit(4)),
                         LineSymbol(LineKind::HeavyRail, SideBit(2) | SideBit(3) | SideBit(6)),
                         LineSymbol(LineKind::MajorRiver, AllSides), LineSymbol(LineKind::MinorRiver, 63)};
  for (int z = 0; z < 4; ++z) {
    const int cell = SymCell(z);
    for (int n : symbols) {
      QImage canvas = Canvas(cell + 2 * Pad, cell + 2 * Pad);
      DrawTerrain(canvas, n, z, Pad, Pad);
      int drawn = 0;
      for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
          // The bounds tests must come first: they short-circuit, so the mask is asked about
          // pixels of the cell and not about the margin.
          const bool inHex = x >= Pad && y >= Pad && x < Pad + cell && y < Pad + cell &&
                             MaskPixelSet(0, z, x - Pad, y - Pad);
          const bool changed = canvas.pixel(x, y) != Background;
          // Pixels inside the hex may stay unchanged, because overlays and lines let the ground
          // show through. Only the outside is strict, and the count below merely proves that
          // something was drawn.
          if (!inHex) {
            ASSERT_FALSE(changed) << "symbol " << n << " zoom " << z << " at " << x << "," << y;
          }
          drawn += changed;
        }
      EXPECT_GT(drawn, 0) << "symbol " << n << " zoom " << z << " draws nothing";
    }
  }
}

TEST(MaskDrawing, PrimaryTerrainCoversTheWholeHex) {
  for (int z = 0; z < 4; ++z)
    for (int n : {SymClear, SymRough, SymMarsh, SymSwamp, SymLake, SymSea, SymHeavyForest, SymLightForest,
                  SymMapBorder, SymFarmland, SymHills}) {
      // No margin is needed here, as only pixels inside the hex are examined.
      QImage canvas = Canvas(SymCell(z), SymCell(z));
      DrawTerrain(canvas, n, z, 0, 0);
      for (int y = 0; y < SymCell(z); ++y)
        for (int x = 0; x < SymCell(z); ++x)
          if (MaskPixelSet(0, z, x, y)) {
            // Background left at such a pixel would show what was on the map before, so these
            // symbols must replace the ground completely rather than lie over it.
            ASSERT_NE(canvas.pixel(x, y), Background) << n << " zoom " << z;
          }
    }
}

TEST(MaskDrawing, CountersTouchNothingOutsideTheirShapeAndFillIt) {
  const int symbols[] = {USymSovietUnknown, USymGermanUnknown, USymSovietEmblem, USymGermanRabble,
                         UnitSymbol(1, UnitLook::Infantry), UnitSymbol(2, UnitLook::Armour),
                         UnitSymbol(2, UnitLook::Bomber), UnitSymbol(1, UnitLook::HqFront)};
  const LoadedSet& s = DefaultSet();
  for (int z = 0; z < 4; ++z)
    for (int n : symbols) {
      const ov::SymbolRec& sym = s.Set.UnitSymbols[static_cast<std::size_t>(n)];
      // The mask index below is MaskNo - 1, so a symbol without a mask (0) has to stop the test
      // before it is used.
      ASSERT_GT(sym.MaskNo, 0);
      const int w = At(sym, z).Width(), h = At(sym, z).Height();
      QImage canvas = Canvas(w + 2 * Pad, h + 2 * Pad);
      DrawUnit(canvas, n, z, Pad, Pad);
      int inside = 0;
      for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
          const bool inShape = x >= Pad && y >= Pad && x < Pad + w && y < Pad + h &&
                               MaskPixelSet(sym.MaskNo - 1, z, x - Pad, y - Pad);
          const bool changed = canvas.pixel(x, y) != Background;
          // Stricter than the terrain test, for it works both ways: a changed pixel outside the
          // shape fails, and so does an untouched one inside it.
          ASSERT_EQ(changed, inShape) << "unit symbol " << n << " zoom " << z << " at " << x << "," << y;
          inside += inShape;
        }
      // Integer arithmetic: a 20 by 20 counter gives 400 * 9 / 10 = 360, so at least 361 pixels
      // must lie inside the shape.
      EXPECT_GT(inside, w * h * 9 / 10) << "a counter is nearly its whole rectangle";
    }
}

// Hex positions as the renderer computes them: odd rows half a hex to the right.
struct Placement {
  int Zoom, Cols, Rows;
  // With a pitch of 18, row 1, column 2 starts at 6 + 2 * 18 + 9 = 51, and the same column of row
  // 2 at 42.
  int X(int row, int col) const { return Pad + col * HexPixW(Zoom) + (row % 2 ? HexPixW(Zoom) / 2 : 0); }
  int Y(int row) const { return Pad + row * HexPixH(Zoom); }
  // Measured from one column past the last, on a shifted row, so the rightmost cell fits with a
  // whole pitch to spare.
  int Width() const { return X(1, Cols) + SymCell(Zoom) + Pad; }
  int Height() const { return Y(Rows) + SymCell(Zoom) + Pad; }
};

TEST(MaskDrawing, HexesTileTheMapWithoutGapsOrOverlaps) {
  for (int z = 0; z < 4; ++z) {
    const Placement at{z, 7, 6};
    // One counter for each canvas pixel, stored row by row. Counting hexes instead of drawing them
    // tells an overlap (2 or more) from a gap (0).
    std::vector<int> cover(static_cast<std::size_t>(at.Width() * at.Height()), 0);
    for (int row = 0; row < at.Rows; ++row)
      for (int col = 0; col < at.Cols; ++col)
        for (int y = 0; y < SymCell(z); ++y)
          for (int x = 0; x < SymCell(z); ++x)
            if (MaskPixelSet(0, z, x, y))
              ++cover[static_cast<std::size_t>((at.Y(row) + y) * at.Width() + at.X(row, col) + x)];
    // Inside the band of fully surrounded hexes every pixel belongs to exactly one hex.
    const int left = at.X(0, 1), right = at.X(0, at.Cols - 1), top = at.Y(1), bottom = at.Y(at.Rows - 1);
    for (int y = 0; y < at.Height(); ++y)
      for (int x = 0; x < at.Width(); ++x) {
        const int c = cover[static_cast<std::size_t>(y * at.Width() + x)];
        ASSERT_LE(c, 1) << "zoom " << z << " overlap at " << x << "," << y;
        if (x >= left && x < right && y >= top && y < bottom) {
          ASSERT_EQ(c, 1) << "zoom " << z << " gap at " << x << "," << y;
        }
      }
  }
}

// A small map whose hexes carry line symbols; a line through consecutive hexes flags the
// hexside in both of them, as the scenario compiler does.
class LineMap {
 public:
  static constexpr int Cols = 8, Rows = 7;

  // Directions run clockwise from 1 at the upper left to 6 at the left. Because odd rows sit half
  // a hex to the right, a diagonal step changes the column only on one kind of row: direction 2
  // leads from (1, 1) to (0, 2), but from (2, 1) to (1, 1). The result may lie off the map, and
  // callers must allow for that.
  static int Neighbour(int row, int col, int dir, int& nrow) {
    const bool odd = row % 2 == 1;
    switch (dir) {
      case 1: nrow = row - 1; return odd ? col : col - 1;
      case 2: nrow = row - 1; return odd ? col + 1 : col;
      case 3: nrow = row; return col + 1;
      case 4: nrow = row + 1; return odd ? col + 1 : col;
      case 5: nrow = row + 1; return odd ? col : col - 1;
      default: nrow = row; return col - 1;
    }
  }

  // Walks from (row, col) in the given directions; returns the last hex.
  std::pair<int, int> Walk(LineKind kind, int row, int col, const std::vector<int>& dirs) {
    for (int d : dirs) {
      int nrow = 0;
      const int ncol = Neighbour(row, col, d, nrow);
      // Nothing here checks bounds, so the directions given must keep the path on the map.
      Sides(kind, row, col) |= SideBit(d);
      // The same side seen from the neighbour is three directions round: 2 becomes 5, and 6
      // becomes 3.
      Sides(kind, nrow, ncol) |= SideBit(d > 3 ? d - 3 : d + 3);
      row = nrow;
      col = ncol;
    }
    return {row, col};
  }

  // A river along every hexside between the hexes of rows first..last that lie west of
  // riverCol[row] and those east of it, flagged in both hexes.
  void RiverBetween(LineKind kind, int first, int last, const std::array<int, Rows>& riverCol) {
    for (int row = first; row <= last; ++row)
      for (int col = 0; col < riverCol[static_cast<std::size_t>(row)]; ++col)
        for (int d = 1; d <= 6; ++d) {
          int nrow = 0;
          const int ncol = Neighbour(row, col, d, nrow);
          // The row test must precede the lookup, as nrow may be outside riverCol. A neighbour
          // west of column 0 has column -1 and drops out through the column test, so Sides is not
          // reached with it.
          if (nrow < first || nrow > last || ncol < riverCol[static_cast<std::size_t>(nrow)]) continue;
          Sides(kind, row, col) |= SideBit(d);
          Sides(kind, nrow, ncol) |= SideBit(d > 3 ? d - 3 : d + 3);
        }
  }

  unsigned Flagged(LineKind kind, int row, int col) const {
    return Flags[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row * Cols + col)];
  }

  // Drawn once without and once with lines, the two pictures differ just where a line shows, which
  // is how the checks below find line pixels.
  QImage Draw(int zoom, bool lines) const {
    const Placement at{zoom, Cols, Rows};
    QImage canvas = Canvas(at.Width(), at.Height());
    for (int row = 0; row < Rows; ++row)
      for (int col = 0; col < Cols; ++col) {
        // The cells are larger than the pitch and overlap their neighbours, so a later hex is
        // drawn across part of an earlier one. The hex mask is what keeps it from wiping out the
        // lines already there.
        DrawTerrain(canvas, SymClear, zoom, at.X(row, col), at.Y(row));
        if (!lines) continue;
        for (int k = 0; k < LineKindCount; ++k) {
          const unsigned s = Flags[static_cast<std::size_t>(k)][static_cast<std::size_t>(row * Cols + col)];
          if (s) DrawTerrain(canvas, LineSymbol(static_cast<LineKind>(k), s), zoom, at.X(row, col), at.Y(row));
        }
      }
    return canvas;
  }

 private:
  unsigned& Sides(LineKind kind, int row, int col) {
    return Flags[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row * Cols + col)];
  }
  std::array<std::array<unsigned, Cols * Rows>, LineKindCount> Flags{};
};

// True when the pixels the lines changed connect `from` to `to` (8-neighbourhood).
bool Connected(const QImage& plain, const QImage& lined, QPoint from, QPoint to) {
  const int w = plain.width(), h = plain.height();
  // The bounds are tested before either picture is read, so the search may probe past the edge
  // freely. Both pictures must have the same size.
  auto line = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && plain.pixel(x, y) != lined.pixel(x, y); };
  std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
  std::deque<QPoint> queue;
  // Start from any line pixel near `from`: a line ends at the hex centre, not always on it.
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      if (line(from.x() + dx, from.y() + dy)) queue.push_back(from + QPoint(dx, dy));
  while (!queue.empty()) {
    const QPoint p = queue.front();
    queue.pop_front();
    const std::size_t i = static_cast<std::size_t>(p.y() * w + p.x());
    // Pixels are marked when taken out, not when put in, so one may wait in the queue several
    // times; the repeats end here.
    if (seen[i]) continue;
    seen[i] = 1;
    if (std::abs(p.x() - to.x()) <= 3 && std::abs(p.y() - to.y()) <= 3) return true;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (line(p.x() + dx, p.y() + dy) && !seen[static_cast<std::size_t>((p.y() + dy) * w + p.x() + dx)])
          queue.push_back(p + QPoint(dx, dy));
  }
  // Also reached when no line pixel lies near the start, since the queue then begins empty.
  return false;
}

// Where a flagged hexside crosses: just inside the hex at the middle of the side and just
// beyond it, the line must show, so that neither hex leaves a gap at their common side.
void ExpectBothHalvesAtEveryHexside(const LineMap& map, LineKind kind, int zoom, const QImage& plain,
                                    const QImage& lined) {
  const Placement at{zoom, LineMap::Cols, LineMap::Rows};
  const double w = HexPixW(zoom), h = HexPixH(zoom), a = SymCell(zoom) - HexPixH(zoom);
  // Middles of the six sides, indexed by direction, so entry 0 is a filler. The slanted edges take
  // up a rows at top and bottom: a 20-pixel cell has w 18, h 15 and a 5, which puts side 3 at (18,
  // 10) and side 4 at (13.5, 17.5).
  const QPointF mids[7] = {{}, {w / 4, a / 2}, {3 * w / 4, a / 2}, {w, (a + h) / 2}, {3 * w / 4, h + a / 2},
                           {w / 4, h + a / 2}, {0, (a + h) / 2}};
  const QPointF centre(w / 2, (a + h) / 2);
  for (int row = 0; row < LineMap::Rows; ++row)
    for (int col = 0; col < LineMap::Cols; ++col)
      for (int d = 1; d <= 6; ++d) {
        if ((map.Flagged(kind, row, col) & SideBit(d)) == 0) continue;
        const QPointF m = QPointF(at.X(row, col), at.Y(row)) + mids[d];
        const QPointF in = QPointF(at.X(row, col), at.Y(row)) + centre - m;
        const QPointF u = in / std::hypot(in.x(), in.y());
        // One step towards the centre and one away from it, each under a pixel long. For side 3
        // above that gives x 17.3 and 18.7, so pixels 17 and 18, one on either side of the border.
        for (double k : {0.7, -0.7}) {
          const QPointF q = m + u * k;
          const QPoint p(static_cast<int>(std::floor(q.x())), static_cast<int>(std::floor(q.y())));
          EXPECT_NE(plain.pixel(p), lined.pixel(p)) << "kind " << static_cast<int>(kind) << " zoom " << zoom
                                                    << " hex " << row << "," << col << " side " << d;
        }
      }
}

QPoint Centre(int zoom, int row, int col) {
  const Placement at{zoom, LineMap::Cols, LineMap::Rows};
  return {at.X(row, col) + HexPixW(zoom) / 2, at.Y(row) + SymCell(zoom) / 2};
}

TEST(MaskDrawing, RoadsAndRailsThroughSeveralHexesJoinUp) {
  // The paths must stay on the 7 by 8 map. The second one, for example, bends from (1, 1) through
  // (2, 2), (3, 2), (3, 3), (2, 4), (2, 5), (3, 5) and (4, 6) to (5, 5).
  struct Case { LineKind Kind; int Row, Col; std::vector<int> Dirs; };
  const Case cases[] = {
      {LineKind::MajorRoad, 1, 1, {3, 3, 3, 3, 3}},
      {LineKind::MinorRoad, 1, 1, {4, 4, 3, 2, 3, 4, 4, 5}},
      {LineKind::HeavyRail, 5, 1, {2, 2, 3, 4, 3, 2}},
      {LineKind::LightRail, 1, 6, {5, 6, 5, 4, 5, 6}},
  };
  for (int z = 0; z < 4; ++z)
    for (const Case& c : cases) {
      // A fresh map for each case, so that no other line can bridge a break in this one.
      LineMap map;
      const auto [endRow, endCol] = map.Walk(c.Kind, c.Row, c.Col, c.Dirs);
      const QImage plain = map.Draw(z, false), lined = map.Draw(z, true);
      EXPECT_TRUE(Connected(plain, lined, Centre(z, c.Row, c.Col), Centre(z, endRow, endCol)))
          << "line kind " << static_cast<int>(c.Kind) << " zoom " << z;
      ExpectBothHalvesAtEveryHexside(map, c.Kind, z, plain, lined);
    }
}

TEST(MaskDrawing, RiversAlongHexsidesJoinUp) {
  // For each row, the first column east of the river. Rows 0 and 6 are outside the range 1 to 5
  // passed below, so their zeros are not read.
  const std::array<int, LineMap::Rows> riverCol = {0, 3, 4, 3, 3, 4, 0};
  for (int z = 0; z < 4; ++z)
    for (LineKind kind : {LineKind::MajorRiver, LineKind::MinorRiver}) {
      LineMap map;
      map.RiverBetween(kind, 1, 5, riverCol);
      const QImage plain = map.Draw(z, false), lined = map.Draw(z, true);
      const Placement at{z, LineMap::Cols, LineMap::Rows};
      // From the middle of the east side of the river's first hex to that of its last.
      const QPoint from(at.X(1, riverCol[1]), at.Y(1) + SymCell(z) / 2);
      const QPoint to(at.X(5, riverCol[5]), at.Y(5) + SymCell(z) / 2);
      EXPECT_TRUE(Connected(plain, lined, from, to)) << "zoom " << z << " kind " << static_cast<int>(kind);
      ExpectBothHalvesAtEveryHexside(map, kind, z, plain, lined);
    }
}

}  // namespace
}  // namespace ovtest
