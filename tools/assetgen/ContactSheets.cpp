/*
 * Draws sheets of the built symbols, a small sample map and a montage of picture files, and writes
 * them as PNG files. Terrain and unit symbols go through DrawThroughMask, which combines picture,
 * mask and background bit by bit. The symbol sheets follow the set's own order and label each
 * symbol with its number. BuildTestMap fills a TestMap, which DrawTestMap then paints in passes,
 * so that cities and counters lie over the terrain of neighbouring hexes. The montage needs only a
 * run folder, not the built set.
 */
#include "ContactSheets.h"

#include <QFont>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Output.h"
#include "state/DefaultSymbols.h"

namespace assetgen {

using namespace ov::defsym;

// With a mask, the canvas is ANDed with the mask and the picture is ORed on top. A white mask
// pixel over a black picture pixel keeps the canvas, and a black mask pixel lets the picture
// replace it. The picture therefore has to be black wherever the mask is white, or its colour
// mixes with the ground. Without a mask the whole rectangle is copied.
void DrawThroughMask(QImage& canvas, const QImage& sheet, const SheetRect& at, const QImage& maskSheet,
                     const SheetRect* maskAt, int x, int y) {
  // Right and Bottom belong to the rectangle, hence the added 1: columns 10 to 59 are 50 wide.
  const int w = at.Right - at.Left + 1, h = at.Bottom - at.Top + 1;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int cx = x + i, cy = y + j;
      // Symbols may hang over the edge of the canvas; the pixels outside are dropped.
      if (cx < 0 || cy < 0 || cx >= canvas.width() || cy >= canvas.height()) continue;
      const QRgb src = sheet.pixel(at.Left + i, at.Top + j) & 0xFFFFFFu;
      QRgb dst = canvas.pixel(cx, cy) & 0xFFFFFFu;
      if (maskAt) {
        const QRgb m = maskSheet.pixel(maskAt->Left + i, maskAt->Top + j) & 0xFFFFFFu;
        dst = (dst & m) | src;
      } else {
        dst = src;
      }
      // The masking works on 24 colour bits, so full opacity is put back here.
      canvas.setPixel(cx, cy, dst | 0xFF000000u);
    }
}

namespace {

// Mask numbers start at 1, so MaskNo 1 is Masks[0]. A number of 0 gives null, which
// DrawThroughMask takes as an opaque copy. The pointer refers into the set and is valid only as
// long as the set is.
const SheetRect* MaskOf(const BuiltSet& set, const SetEntry& e, int z) {
  return e.MaskNo > 0 ? &set.Masks[static_cast<std::size_t>(e.MaskNo - 1)].At[z] : nullptr;
}

void DrawTerrain(QImage& canvas, const BuiltSet& set, int n, int z, int x, int y) {
  const SetEntry& e = set.Terrain[static_cast<std::size_t>(n)];
  DrawThroughMask(canvas, set.TerrainSheet[z], e.At[z], set.MaskSheet[z], MaskOf(set, e, z), x, y);
}

void DrawUnit(QImage& canvas, const BuiltSet& set, int n, int z, int x, int y) {
  const SetEntry& e = set.Units[static_cast<std::size_t>(n)];
  DrawThroughMask(canvas, set.UnitSheet[z], e.At[z], set.MaskSheet[z], MaskOf(set, e, z), x, y);
}

// The painter ends when the function returns, so the canvas is free again for the direct pixel
// access of DrawThroughMask.
void Copy(QImage& canvas, const QImage& from, int fx, int fy, int w, int h, int x, int y) {
  QPainter p(&canvas);
  p.drawImage(QPoint(x, y), from, QRect(fx, fy, w, h));
}

// A counter with its digits and size bar, placed as the renderer places the top counter.
void DrawCounterWithData(QImage& canvas, const BuiltSet& set, const QImage& alpha3, const QImage& alpha4, int n,
                         int z, int x, int y, int size, int atk, int def, int mp) {
  DrawUnit(canvas, set, n, z, x, y);
  const UnitSymbolInfo info = DescribeUnitSymbol(n);
  // Aircraft, unknown units and emblems are left as the bare symbol, without digits or size bar.
  if (IsAirLook(info.Look) || info.Look == UnitLook::Unknown || info.Look == UnitLook::Emblem) return;
  // Only zoom levels 2 and 3 have digits; at levels 0 and 1 the counter stays plain.
  if (z == 2) {
    // Digits start every 6 pixels and are copied 7 wide, so 7 begins at column 42. Each value must
    // be a single digit from 0 to 9, as it directly selects the column.
    Copy(canvas, alpha3, 6 * atk, 0, 7, 10, x + 3, y + 17);
    Copy(canvas, alpha3, 6 * def, 0, 7, 10, x + 11, y + 17);
    Copy(canvas, alpha3, 6 * mp, 0, 7, 10, x + 19, y + 17);
  } else if (z == 3) {
    // The size bars stand one below the other, 7 rows apart, to the right of the ten digits, which
    // take columns 0 to 99. Size counts from 1, so size 5 is read from row 28.
    if (info.Look != UnitLook::Partisan) Copy(canvas, alpha4, 101, 7 * (size - 1), 30, 5, x + 6, y + 3);
    Copy(canvas, alpha4, 10 * atk, 0, 10, 14, x + 5, y + 25);
    Copy(canvas, alpha4, 10 * def, 0, 10, 14, x + 16, y + 25);
    Copy(canvas, alpha4, 10 * mp, 0, 10, 14, x + 27, y + 25);
  }
}

QImage Page(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

void Label(QImage& img, int x, int y, int w, const QString& text) {
  QPainter p(&img);
  QFont f("Liberation Sans");
  f.setPixelSize(9);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(x, y, w, 11), Qt::AlignCenter, text);
}

// Every non-line terrain symbol over clear ground, then every line symbol.
QImage TerrainSheet(const BuiltSet& set, int z, bool lines) {
  const ZoomGeometry& g = Zoom(z);
  std::vector<int> shown;
  for (int n : set.TerrainOrder) {
    const TerrainSymbolInfo info = DescribeTerrainSymbol(n);
    if (info.Look == TerrainLook::Spare) continue;
    // One comparison serves both sheets: with lines set it keeps the line symbols, otherwise all
    // the others. Spare symbols are already skipped above.
    if ((info.Look == TerrainLook::Line) == lines) shown.push_back(n);
  }
  const int cols = lines ? 21 : 12, pitchX = g.Cell + 10, pitchY = g.Cell + 14;
  // Adding cols - 1 before dividing rounds the number of rows up: 25 symbols in 12 columns need 36
  // / 12 = 3 rows.
  QImage img = Page(cols * pitchX + 10, (static_cast<int>(shown.size()) + cols - 1) / cols * pitchY + 10,
                    QColor(236, 236, 236));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int n = shown[i];
    const int x = 10 + static_cast<int>(i % static_cast<std::size_t>(cols)) * pitchX;
    const int y = 5 + static_cast<int>(i / static_cast<std::size_t>(cols)) * pitchY;
    const TerrainSymbolInfo info = DescribeTerrainSymbol(n);
    // Mask numbers are one higher than mask indexes, hence HexMask + 1. A symbol with the hex mask
    // is drawn straight on the page; the others get clear ground first, to show how they look over
    // it.
    const bool primary = set.Terrain[static_cast<std::size_t>(n)].MaskNo == HexMask + 1;
    if (!primary) DrawTerrain(img, set, SymClear, z, x, y);
    DrawTerrain(img, set, n, z, x, y);
    Label(img, x - 5, y + g.Cell, g.Cell + 10, QString::number(n));
    (void)info;
  }
  return img;
}

QImage UnitSheet(const BuiltSet& set, const QImage& alpha3, const QImage& alpha4, int z) {
  const ZoomGeometry& g = Zoom(z);
  std::vector<int> shown;
  // UnitOrder counts units from 1, while DrawUnit and the labels use indexes from 0.
  for (int n : set.UnitOrder) shown.push_back(n - 1);
  const int cols = 12, pitchX = g.Cell + 8, pitchY = g.Cell + 14;
  QImage img = Page(cols * pitchX + 10, (static_cast<int>(shown.size()) + cols - 1) / cols * pitchY + 10,
                    QColor(236, 236, 236));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int n = shown[i];
    const int x = 10 + static_cast<int>(i % static_cast<std::size_t>(cols)) * pitchX;
    const int y = 5 + static_cast<int>(i / static_cast<std::size_t>(cols)) * pitchY;
    DrawTerrain(img, set, SymClear, z, x, y);
    const QRect r = g.CounterRect();
    // The values are made up from the position so that the sheet shows many digits and size bars,
    // and the remainders keep them in range. Position 13 gets size 2 and the digits 3, 6 and 9.
    DrawCounterWithData(img, set, alpha3, alpha4, n, z, x + r.x(), y + r.y(), 1 + static_cast<int>(i % 12),
                        static_cast<int>(i % 10), static_cast<int>((i + 3) % 10), static_cast<int>((i + 6) % 10));
    Label(img, x - 4, y + g.Cell, g.Cell + 8, QString::number(n));
  }
  return img;
}

// A small map: a river along hexsides, roads and a rail line through a town, forest, marsh,
// a lake, bridges where the road and rail cross the river, stacks and markers.
class TestMap {
 public:
  static constexpr int Cols = 12, Rows = 10;

  TestMap() {
    for (auto& h : Hexes) h.Prime = SymClear;
  }

  // Odd rows lie half a hex to the right, so the diagonal steps depend on the row. Directions run
  // clockwise from 1 at the upper left to 6 at the left, and opposite ones differ by 3. Hex 53
  // (row 4, column 5) has hex 40 in direction 1, and hex 40 has hex 53 in direction 4. Map edges
  // are not checked: the result can lie outside the map or wrap into the next row, so callers have
  // to test it.
  static int Neighbour(int hex, int dir) {
    const int row = hex / Cols;
    const bool odd = row % 2 == 1;
    switch (dir) {
      case 1: return odd ? hex - Cols : hex - Cols - 1;
      case 2: return odd ? hex - Cols + 1 : hex - Cols;
      case 3: return hex + 1;
      case 4: return odd ? hex + Cols + 1 : hex + Cols;
      case 5: return odd ? hex + Cols : hex + Cols - 1;
      default: return hex - 1;
    }
  }
  // Tries the six directions in turn; 0 means that the hexes do not touch, which Route relies on
  // to find gaps.
  static int Dir(int from, int to) {
    for (int d = 1; d <= 6; ++d)
      if (Neighbour(from, d) == to) return d;
    return 0;
  }
  static int At(int row, int col) { return row * Cols + col; }

  // A hex is west of the river when its column is below the river's entry for its row: in row 4
  // these are columns 0 to 4.
  bool West(int hex) const { return hex % Cols < RiverCol[static_cast<std::size_t>(hex / Cols)]; }

  // A road or rail through consecutive hexes flags the hexside in both hexes, and gets a
  // bridge where it crosses the river.
  void Route(LineKind kind, const std::vector<std::pair<int, int>>& cells) {
    // Writing the test as i + 1 < size keeps it right for an empty list, where size - 1 would wrap
    // round to a huge number.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
      const int a = At(cells[i].first, cells[i].second), b = At(cells[i + 1].first, cells[i + 1].second);
      const int d = Dir(a, b);
      // A gap is reported and only that step is left out; the rest of the route is still laid.
      if (d == 0) {
        std::fprintf(stderr, "test map: %d,%d and %d,%d are not neighbours\n", cells[i].first, cells[i].second,
                     cells[i + 1].first, cells[i + 1].second);
        continue;
      }
      const int back = d > 3 ? d - 3 : d + 3;
      Hexes[static_cast<std::size_t>(a)].Lines[kind] |= SideBit(d);
      Hexes[static_cast<std::size_t>(b)].Lines[kind] |= SideBit(back);
      // The river starts in row 1, so steps touching the border row get no bridge. Only the river
      // described by RiverCol is tested here, not other rivers laid with RiverBetween.
      if (West(a) != West(b) && a / Cols > 0 && b / Cols > 0) {
        const bool rail = kind == LineKind::HeavyRail || kind == LineKind::LightRail;
        const int first = rail ? SymRailBridgeFirst : SymRoadBridgeFirst;
        // Bridge symbols follow each other in direction order, and each hex gets the one for its
        // own side. The road from 4,4 to 4,5 goes in direction 3, so the first hex gets the symbol
        // at offset 2 and the second, seen in direction 6, the one at offset 5.
        Hexes[static_cast<std::size_t>(a)].Bridges.push_back(first + d - 1);
        Hexes[static_cast<std::size_t>(b)].Bridges.push_back(first + back - 1);
      }
    }
  }
  // A river along every hexside between the hexes of the rows first..last west of `col` and
  // those east of it; a river flags its hexside in both hexes.
  void RiverBetween(LineKind kind, int first, int last, const std::function<bool(int)>& west) {
    for (int a = first * Cols; a < (last + 1) * Cols; ++a) {
      // Starting only from western hexes handles each hexside once; both of its hexes are flagged
      // below.
      if (!west(a)) continue;
      for (int d = 1; d <= 6; ++d) {
        const int b = Neighbour(a, d);
        // Neighbour does not stop at the map edge, so wrapped results are dropped here. Hex 23 in
        // the last column gives 24 in direction 3, which is column 0 of the next row; the column
        // difference of 11 gives it away.
        if (b < first * Cols || b >= (last + 1) * Cols || west(b) || std::abs(b % Cols - a % Cols) > 1) continue;
        Hexes[static_cast<std::size_t>(a)].Lines[kind] |= SideBit(d);
        Hexes[static_cast<std::size_t>(b)].Lines[kind] |= SideBit(d > 3 ? d - 3 : d + 3);
      }
    }
  }

  // For each row, the first column east of the river. The 0 for the border row means that no hex
  // there counts as west.
  std::array<int, Rows> RiverCol = {0, 5, 5, 4, 5, 5, 6, 5, 6, 6};

  struct Hex {
    int Prime = SymClear;
    std::vector<int> Layers;
    std::vector<int> Bridges;
    // The hexsides used by each kind of line, one SideBit per direction; a kind without an entry
    // is not drawn.
    std::map<LineKind, unsigned> Lines;
    std::vector<int> Stack;  // unit symbols, top first
    // Symbol of the settlement, or -1 for none.
    int City = -1;
    std::vector<int> Markers;
  };
  std::array<Hex, Cols * Rows> Hexes;
};

TestMap BuildTestMap() {
  TestMap m;
  auto cell = [&m](int r, int c) -> TestMap::Hex& { return m.Hexes[static_cast<std::size_t>(TestMap::At(r, c))]; };
  for (int c = 0; c < TestMap::Cols; ++c) cell(0, c).Prime = SymMapBorder;
  for (auto [r, c] : {std::pair{1, 8}, {1, 9}, {2, 9}, {2, 10}, {1, 10}, {3, 10}}) cell(r, c).Prime = SymHeavyForest;
  for (auto [r, c] : {std::pair{6, 1}, {6, 2}, {7, 1}, {7, 2}, {8, 2}}) cell(r, c).Prime = SymMarsh;
  for (auto [r, c] : {std::pair{8, 9}, {8, 10}, {9, 9}}) cell(r, c).Prime = SymLake;
  for (auto [r, c] : {std::pair{2, 1}, {2, 2}, {3, 1}}) cell(r, c).Prime = SymRough;
  for (auto [r, c] : {std::pair{4, 9}, {5, 9}, {5, 10}}) cell(r, c).Layers.push_back(SymLightForestOverlay);
  cell(7, 6).Prime = SymFarmland;
  cell(7, 7).Prime = SymFarmland;
  cell(8, 6).Prime = SymHills;

  // The river winds along hexsides from the north to the south edge; a stream joins it.
  m.RiverBetween(LineKind::MajorRiver, 1, TestMap::Rows - 1, [&m](int h) { return m.West(h); });
  // The test makes columns 0 to 9 the western side, so the stream runs between columns 9 and 10 in
  // rows 1 to 4.
  m.RiverBetween(LineKind::MinorRiver, 1, 4, [](int h) { return h % TestMap::Cols < 10; });

  // A major road west to east through the city, minor roads branching off, a heavy and a
  // light rail line.
  m.Route(LineKind::MajorRoad, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {3, 6}, {3, 7}, {2, 7}, {1, 7}});
  m.Route(LineKind::MinorRoad, {{4, 6}, {5, 6}, {6, 7}, {7, 7}, {8, 8}, {9, 8}});
  m.Route(LineKind::MinorRoad, {{4, 3}, {5, 3}, {6, 3}, {7, 2}, {8, 2}});
  // This line crosses the river between 5,4 and 5,5, where Route adds the rail bridges.
  m.Route(LineKind::HeavyRail, {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {4, 6}, {3, 5},
                                {2, 6}, {1, 6}});
  m.Route(LineKind::LightRail, {{5, 6}, {5, 7}, {6, 8}, {6, 9}, {6, 10}, {6, 11}});

  cell(4, 6).City = SymCity;
  cell(6, 3).City = SymTown;
  cell(8, 8).City = SymVillage;
  cell(2, 7).City = SymTown;

  const int inf = UnitSymbol(1, UnitLook::Infantry), pz = UnitSymbol(1, UnitLook::Armour);
  const int hq = UnitSymbol(1, UnitLook::HqCorps), art = UnitSymbol(1, UnitLook::Artillery);
  const int sinf = UnitSymbol(2, UnitLook::Infantry), stank = UnitSymbol(2, UnitLook::Armour);
  // The first entry is the top counter, the only one drawn with digits.
  cell(4, 6).Stack = {pz, inf, hq};
  cell(3, 3).Stack = {inf};
  cell(5, 3).Stack = {art, inf};
  cell(4, 7).Stack = {sinf, stank};
  cell(2, 5).Stack = {USymSovietUnknown};
  cell(6, 9).Stack = {UnitSymbol(2, UnitLook::Fighter)};
  cell(3, 3).Markers = {SymHotHex};
  cell(4, 7).Markers = {SymCombatHex};
  for (auto [r, c] : {std::pair{2, 3}, {2, 2}, {3, 2}, {3, 4}, {4, 2}, {4, 3}}) cell(r, c).Markers = {SymLegalMove};
  cell(6, 9).Markers = {SymAirField};
  cell(7, 4).Markers = {SymFortification, SymBombDamage};
  cell(8, 4).Markers = {SymBombingTarget};
  cell(8, 5).Markers = {SymAirSupportOverlay};
  return m;
}

// Paints in three passes over the whole map: ground with its lines, then settlements, then
// counters. Symbols of a later pass are not covered by the ground of a hex that comes after
// theirs. Within a pass the order of the calls decides what lies on top.
QImage DrawTestMap(const BuiltSet& set, const QImage& alpha3, const QImage& alpha4, int z, bool grid) {
  const ZoomGeometry& g = Zoom(z);
  const TestMap m = BuildTestMap();
  // The extra half pitch makes room for the shifted odd rows, and the 20 pixels are a border of 10
  // on each side.
  QImage img = Page(TestMap::Cols * g.PitchW + g.PitchW / 2 + 2 + 20, TestMap::Rows * g.PitchH + g.Top + 20,
                    Qt::black);
  auto pos = [&g](int hex) {
    const int row = hex / TestMap::Cols, col = hex % TestMap::Cols;
    return QPoint(10 + col * g.PitchW + (row % 2 ? g.PitchW / 2 : 0), 10 + row * g.PitchH);
  };
  // Lines are drawn in this order, rivers lowest and heavy rail on top; the numbers in the pairs
  // are not used.
  const std::pair<LineKind, int> layerOrder[] = {{LineKind::MajorRiver, 0}, {LineKind::MinorRiver, 0},
                                                 {LineKind::MinorRoad, 0},  {LineKind::MajorRoad, 0},
                                                 {LineKind::LightRail, 0},  {LineKind::HeavyRail, 0}};
  for (int h = 0; h < TestMap::Cols * TestMap::Rows; ++h) {
    const TestMap::Hex& hex = m.Hexes[static_cast<std::size_t>(h)];
    const QPoint p = pos(h);
    DrawTerrain(img, set, hex.Prime, z, p.x(), p.y());
    // Fortifications go under the overlays and lines of their hex, so they are picked out before
    // the other markers.
    for (int marker : hex.Markers)
      if (marker == SymFortification) DrawTerrain(img, set, marker, z, p.x(), p.y());
    for (int layer : hex.Layers) DrawTerrain(img, set, layer, z, p.x(), p.y());
    for (const auto& [kind, unused] : layerOrder) {
      (void)unused;
      const auto it = hex.Lines.find(kind);
      // All flagged sides of one kind are drawn as a single symbol chosen from the combined bits,
      // not side by side.
      if (it != hex.Lines.end()) DrawTerrain(img, set, LineSymbol(kind, it->second), z, p.x(), p.y());
    }
    // Bridges come after all lines, so they lie over both the river and the road or rail.
    for (int bridge : hex.Bridges) DrawTerrain(img, set, bridge, z, p.x(), p.y());
    if (grid) DrawTerrain(img, set, SymMapOverlay, z, p.x(), p.y());
    for (int marker : hex.Markers)
      if (marker == SymLegalMove || marker == SymBombingTarget || marker == SymAirSupportOverlay)
        DrawTerrain(img, set, marker, z, p.x(), p.y());
  }
  for (int h = 0; h < TestMap::Cols * TestMap::Rows; ++h) {
    const TestMap::Hex& hex = m.Hexes[static_cast<std::size_t>(h)];
    const QPoint p = pos(h);
    // The airfield lies under the settlement symbol, while bomb damage is drawn after it and stays
    // visible.
    for (int marker : hex.Markers)
      if (marker == SymAirField) DrawTerrain(img, set, marker, z, p.x(), p.y());
    if (hex.City >= 0) DrawTerrain(img, set, hex.City, z, p.x(), p.y());
    for (int marker : hex.Markers)
      if (marker == SymBombDamage) DrawTerrain(img, set, marker, z, p.x(), p.y());
  }
  for (int h = 0; h < TestMap::Cols * TestMap::Rows; ++h) {
    const TestMap::Hex& hex = m.Hexes[static_cast<std::size_t>(h)];
    const QPoint p = pos(h);
    // These two markers are drawn before the counters, which then lie on top of them.
    for (int marker : hex.Markers)
      if (marker == SymHotHex || marker == SymCombatHex) DrawTerrain(img, set, marker, z, p.x(), p.y());
    if (hex.Stack.empty()) continue;
    // At most three counters of a stack are shown, and a single one at the smallest zoom.
    const int n = z == 0 ? 1 : std::min<int>(3, static_cast<int>(hex.Stack.size()));
    // Moving the start back by n - 1 centres the pile, as each counter is 2 pixels further right
    // and down. Three counters stand at -2, 0 and +2 from the centre. The loop counts down so that
    // entry 0, the top unit, is painted last.
    int x = p.x() + (g.Cell - g.CounterW) / 2 - (n - 1), y = p.y() + (g.Cell - g.CounterH) / 2 - (n - 1);
    for (int k = n - 1; k >= 0; --k, x += 2, y += 2) {
      const int sym = hex.Stack[static_cast<std::size_t>(k)];
      if (k == 0) DrawCounterWithData(img, set, alpha3, alpha4, sym, z, x, y, 5, 7, 6, 8);
      else DrawUnit(img, set, sym, z, x, y);
    }
    // Reached only for hexes with a stack, because empty ones leave the loop above; both marked
    // hexes have units in BuildTestMap.
    if (h == TestMap::At(4, 6)) DrawTerrain(img, set, SymVictoryObjective, z, p.x(), p.y());
    if (h == TestMap::At(4, 7)) DrawTerrain(img, set, SymComputerMarkSoviet, z, p.x(), p.y());
  }
  return img;
}

}  // namespace

// Each WriteOut stands before && ok, so the remaining sheets are still written after a failure,
// and the result is true only if every one succeeded.
bool WriteContactSheets(const BuiltSet& set, const QImage& alpha3, const QImage& alpha4, const std::string& dir) {
  bool ok = true;
  for (int z : {2, 3}) {
    const std::string zs = std::to_string(z);
    ok = WriteOut(dir, "terrain-z" + zs + ".png", ImageBytes(TerrainSheet(set, z, false), "PNG")) && ok;
    ok = WriteOut(dir, "lines-z" + zs + ".png", ImageBytes(TerrainSheet(set, z, true), "PNG")) && ok;
    ok = WriteOut(dir, "units-z" + zs + ".png", ImageBytes(UnitSheet(set, alpha3, alpha4, z), "PNG")) && ok;
  }
  for (int z = 0; z < Zooms; ++z) {
    const std::string zs = std::to_string(z);
    ok = WriteOut(dir, "testmap-z" + zs + ".png", ImageBytes(DrawTestMap(set, alpha3, alpha4, z, false), "PNG")) && ok;
  }
  // The left half of the top 200 rows is enlarged three times. The fast transformation repeats
  // pixels instead of smoothing them, so single pixels can be judged.
  const QImage units = UnitSheet(set, alpha3, alpha4, 2);
  ok = WriteOut(dir, "units-z2-x3.png", ImageBytes(units.copy(0, 0, units.width() / 2, 200).scaled(
                                                      units.width() / 2 * 3, 600, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation), "PNG")) && ok;
  // A cut of 320 x 220 pixels from the middle of the map, doubled to 640 x 440.
  const QImage map = DrawTestMap(set, alpha3, alpha4, 2, false);
  ok = WriteOut(dir, "testmap-z2-x2.png", ImageBytes(map.copy(150, 120, 320, 220).scaled(
                                                        640, 440, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                                    "PNG")) && ok;
  ok = WriteOut(dir, "testmap-grid-z2.png", ImageBytes(DrawTestMap(set, alpha3, alpha4, 2, true), "PNG")) && ok;
  return ok;
}

}  // namespace assetgen

namespace assetgen {

// Lays the pictures out in rows from left to right. The page has a fixed size, so anything that
// runs past its lower edge is cut off.
bool WritePictureMontage(const std::string& runDir, const std::string& dir) {
  const char* files[] = {"bmps/splash.bmp", "bmps/zem.bmp",      "bmps/WSTTRN.BMP", "bmps/ESTTRN.BMP",
                         "bmps/GMEIND.bmp", "bmps/WSTIND.bmp",   "bmps/ESTIND.bmp", "bmps/WstAir.bmp",
                         "bmps/EstAir.bmp", "bmps/zempal.bmp",   "bmps/alpha3.bmp", "bmps/alpha4.bmp"};
  QImage sheet = Page(1100, 1700, QColor(60, 60, 60));
  QPainter p(&sheet);
  int x = 10, y = 10, rowH = 0;
  auto place = [&](const QImage& img) {
    // A picture that would cross the right margin starts a new row, placed below the tallest
    // picture of the row just finished.
    if (x + img.width() > sheet.width() - 10) {
      x = 10;
      y += rowH + 10;
      rowH = 0;
    }
    p.drawImage(x, y, img);
    x += img.width() + 10;
    rowH = std::max(rowH, img.height());
  };
  // A file that cannot be read gives an empty image of width 0: it leaves a gap of 10 pixels and
  // does not change the result.
  for (const char* f : files) place(QImage(QString::fromStdString(runDir + "/" + f)));
  for (int i = 1; i <= 11; ++i)
    place(QImage(QString::fromStdString(runDir + "/photos/ovimg" + (i < 10 ? "0" : "") + std::to_string(i) + ".bmp")));
  // The painter has to let go of the sheet before the sheet is encoded.
  p.end();
  return WriteOut(dir, "pictures.png", ImageBytes(sheet, "PNG"));
}

}  // namespace assetgen
