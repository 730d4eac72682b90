/*
 * Draws each terrain and unit symbol at every zoom level, packs them into sheets with matching
 * masks, and turns the result into the files of the set. BuildSymbolSet does the drawing and fills
 * a BuiltSet with images, names, mask numbers and rectangles; WriteSymbolSet then stores it
 * without drawing anything more. Masks are settled first, because their number decides the size of
 * the mask sheets. An entry's index, its place on the sheet and its place in the set file all
 * follow the same symbol number, so the order of the vectors must not change between the steps.
 */
#include "SymbolSet.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Output.h"
#include "TerrainArt.h"
#include "UnitArt.h"
#include "files/FileItems.h"
#include "state/DefaultSymbols.h"

namespace assetgen {

using namespace ov::defsym;

namespace {

// The column counts fix only the layout of the sheets. The set file records every rectangle, and
// those come from the same constants.
constexpr int TerrainColumns = 20;
constexpr int UnitColumns = 10;
constexpr int MaskColumns = 20;

// A symbol drawn at every zoom level: opaque pixels, colours and the shape.
struct Drawn {
  std::array<QImage, Zooms> Layer;  // ARGB32, not premultiplied
};

// Colour sheets and masks both use this one test, so a half-transparent edge pixel is either in
// both or in neither.
bool Opaque(QRgb px) { return qAlpha(px) >= 128; }

// The shape has to match exactly: a gap inside the hex or a pixel outside it gives false. All zoom
// levels must agree, since an entry has a single mask number for all of them.
bool CoversWholeHex(const Drawn& d) {
  for (int z = 0; z < Zooms; ++z) {
    const ZoomGeometry& g = Zoom(z);
    for (int y = 0; y < g.Cell; ++y)
      for (int x = 0; x < g.Cell; ++x)
        if (Opaque(d.Layer[z].pixel(x, y)) != g.InHex(x, y)) return false;
  }
  return true;
}

bool Empty(const Drawn& d) {
  for (const QImage& img : d.Layer)
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (Opaque(img.pixel(x, y))) return false;
  return true;
}

// Copies a drawn layer onto a sheet: its colour where opaque, black elsewhere (the renderer
// ORs the symbol onto a cell its mask has cleared).
void Blit(QImage& sheet, const QImage& layer, int left, int top) {
  for (int y = 0; y < layer.height(); ++y)
    for (int x = 0; x < layer.width(); ++x) {
      const QRgb px = layer.pixel(x, y);
      sheet.setPixel(left + x, top + y, Opaque(px) ? (px | 0xFF000000u) : qRgb(0, 0, 0));
    }
}

// Mask pixels: 0 (black) where the symbol is, 1 (white) where the map shows through.
template <typename Inside>
void BlitMask(QImage& sheet, int w, int h, int left, int top, Inside inside) {
  // In a one-bit image setPixel takes an index into the colour table, which NewSheet sets to black
  // for 0 and white for 1.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sheet.setPixel(left + x, top + y, inside(x, y) ? 0 : 1);
}

QImage NewSheet(int w, int h, QImage::Format format) {
  QImage img(w, h, format);
  if (format == QImage::Format_Mono) {
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // fill() sets only the bytes the width covers, but the BMP writer copies whole lines, so
    // the padding at the end of each line must not be left as the allocator found it.
    std::memset(img.bits(), 0xff, static_cast<std::size_t>(img.sizeInBytes()));
  } else {
    img.fill(Qt::black);
  }
  return img;
}

// Fills the sheet row by row. The grid step is separate from the symbol size, so a small symbol
// can sit at the top left of a larger cell. Index 23 in 20 columns with 40 by 40 cells starts at
// 120, 40 and ends at 159, 79, as the edges are inclusive.
SheetRect CellRect(int index, int columns, int w, int h, int cellW, int cellH) {
  const int left = (index % columns) * cellW, top = (index / columns) * cellH;
  return {left, top, left + w - 1, top + h - 1};
}

// Rounds up, so a part-filled last row gets its space: 41 symbols in 20 columns need 3 rows, 40
// need 2.
int Rows(int count, int columns) { return (count + columns - 1) / columns; }

// Puts related symbols together for display, whatever their numbers. The names are listed by hand,
// so a new symbol outside the loops has to be added here to appear.
std::vector<int> TerrainDisplayOrder() {
  std::vector<int> order = {SymClear, SymFarmland, SymRough, SymHills, SymMarsh, SymSwamp, SymLake, SymSea,
                            SymHeavyForest, SymLightForest, SymMapBorder, SymHeavyForestOverlay,
                            SymLightForestOverlay, SymRoughOverlay, SymMarshOverlay, SymCity, SymLargeCity,
                            SymTown, SymVillage, SymFestungCity, SymRuinedCity, SymFortification, SymAirField,
                            SymBombDamage};
  for (int i = 0; i < 12; ++i) order.push_back(SymRoadBridgeFirst + i);
  std::vector<unsigned> sides;
  for (unsigned s = 1; s <= AllSides; ++s) sides.push_back(s);
  // Fewest sides first: 1, 2 and 4 come before 3. The stable sort keeps numeric order among masks
  // with the same number of sides.
  std::stable_sort(sides.begin(), sides.end(),
                   [](unsigned a, unsigned b) { return std::popcount(a) < std::popcount(b); });
  for (int k = 0; k < LineKindCount; ++k)
    for (unsigned s : sides) order.push_back(LineSymbol(static_cast<LineKind>(k), s));
  for (int m : {SymMapOverlay, SymHotHex, SymCombatHex, SymLegalMove, SymBombingTarget, SymAirSupportOverlay,
                SymAirMissionHex, SymBombingMark, SymFormationMark, SymCSNet, SymEngineering, SymVictoryObjective,
                SymReinforcement, SymComputerMarkGerman, SymComputerMarkSoviet})
    order.push_back(m);
  // Spare symbols are found by their description and go to the end.
  for (int n = 0; n < TerrainSymbolCount; ++n)
    if (DescribeTerrainSymbol(n).Look == TerrainLook::Spare) order.push_back(n);
  return order;
}

std::vector<int> UnitDisplayOrder() {
  std::vector<int> order;
  for (int side = 1; side <= 2; ++side)
    for (int look = 0; look < UnitLookCount; ++look) {
      // The emblem is listed for side 2 only.
      if (side == 1 && static_cast<UnitLook>(look) == UnitLook::Emblem) continue;
      order.push_back(UnitSymbol(side, static_cast<UnitLook>(look)) + 1);
    }
  return order;
}

}  // namespace

BuiltSet BuildSymbolSet() {
  BuiltSet set;
  // Everything is drawn before any sheet is made, because choosing a mask means looking at a
  // symbol at all zoom levels.
  std::vector<Drawn> terrain(TerrainSymbolCount);
  for (int n = 0; n < TerrainSymbolCount; ++n)
    for (int z = 0; z < Zooms; ++z)
      terrain[static_cast<std::size_t>(n)].Layer[z] =
          DrawTerrainSymbol(DescribeTerrainSymbol(n), z).convertToFormat(QImage::Format_ARGB32);

  // Mask symbols: the hex, the counter, the empty one, then one per symbol that needs its own.
  set.Masks.resize(3);
  set.Masks[HexMask].Name = "Hex";
  set.Masks[CounterMask].Name = "Counter";
  set.Masks[EmptyMask].Name = "Empty";
  // Index of a symbol's own mask, counted from 0, or -1 if it uses a shared one. MaskNo counts
  // from 1, so the two differ by one.
  std::vector<int> ownMask(TerrainSymbolCount, -1);
  set.Terrain.resize(TerrainSymbolCount);
  for (int n = 0; n < TerrainSymbolCount; ++n) {
    const Drawn& d = terrain[static_cast<std::size_t>(n)];
    SetEntry& e = set.Terrain[static_cast<std::size_t>(n)];
    e.Name = DescribeTerrainSymbol(n).Name;
    // Full hexes and empty symbols share the fixed masks; only the others add a mask to the sheet.
    if (CoversWholeHex(d)) {
      e.MaskNo = HexMask + 1;
    } else if (Empty(d)) {
      e.MaskNo = EmptyMask + 1;
    } else {
      // The size is read before the push, so it is the index of the mask about to be added. The
      // first one gets index 3 and MaskNo 4.
      ownMask[static_cast<std::size_t>(n)] = static_cast<int>(set.Masks.size());
      e.MaskNo = static_cast<int>(set.Masks.size()) + 1;
      set.Masks.push_back({e.Name, 0, {}});
    }
  }

  // No mask may be added after this point: the sheets and rectangles below are laid out for this
  // count.
  const int maskCount = static_cast<int>(set.Masks.size());
  for (int z = 0; z < Zooms; ++z) {
    const ZoomGeometry& g = Zoom(z);
    set.TerrainSheet[z] = NewSheet(TerrainColumns * g.Cell, Rows(TerrainSymbolCount, TerrainColumns) * g.Cell,
                                   QImage::Format_RGB888);
    for (int n = 0; n < TerrainSymbolCount; ++n) {
      const SheetRect r = CellRect(n, TerrainColumns, g.Cell, g.Cell, g.Cell, g.Cell);
      set.Terrain[static_cast<std::size_t>(n)].At[z] = r;
      Blit(set.TerrainSheet[z], terrain[static_cast<std::size_t>(n)].Layer[z], r.Left, r.Top);
    }

    set.MaskSheet[z] = NewSheet(MaskColumns * g.Cell, Rows(maskCount, MaskColumns) * g.Cell, QImage::Format_Mono);
    for (int m = 0; m < maskCount; ++m) {
      // The counter mask takes a full hex cell of the grid, but its rectangle covers just the
      // counter.
      const bool counter = m == CounterMask;
      const SheetRect r = CellRect(m, MaskColumns, counter ? g.CounterW : g.Cell, counter ? g.CounterH : g.Cell,
                                   g.Cell, g.Cell);
      set.Masks[static_cast<std::size_t>(m)].At[z] = r;
    }
    // Reads the rectangle from the entry, so the loop above must have filled it for this zoom
    // level.
    const auto place = [&](int m, int w, int h, auto inside) {
      const SheetRect& r = set.Masks[static_cast<std::size_t>(m)].At[z];
      BlitMask(set.MaskSheet[z], w, h, r.Left, r.Top, inside);
    };
    place(HexMask, g.Cell, g.Cell, [&g](int x, int y) { return g.InHex(x, y); });
    place(CounterMask, g.CounterW, g.CounterH, [z](int x, int y) { return InCounter(z, x, y); });
    place(EmptyMask, g.Cell, g.Cell, [](int, int) { return false; });
    for (int n = 0; n < TerrainSymbolCount; ++n) {
      const int m = ownMask[static_cast<std::size_t>(n)];
      if (m < 0) continue;
      const QImage& layer = terrain[static_cast<std::size_t>(n)].Layer[z];
      // Tests the same layer that was copied to the terrain sheet, so the mask matches the
      // coloured pixels exactly.
      place(m, g.Cell, g.Cell, [&layer](int x, int y) { return Opaque(layer.pixel(x, y)); });
    }

    set.UnitSheet[z] = NewSheet(UnitColumns * g.CounterW, Rows(UnitSymbolCount, UnitColumns) * g.CounterH,
                                QImage::Format_RGB888);
    // Only the first zoom level creates the entries; later calls leave the size and the rectangles
    // already stored as they are.
    set.Units.resize(UnitSymbolCount);
    for (int n = 0; n < UnitSymbolCount; ++n) {
      SetEntry& e = set.Units[static_cast<std::size_t>(n)];
      e.Name = DescribeUnitSymbol(n).Name;
      e.MaskNo = CounterMask + 1;
      e.At[z] = CellRect(n, UnitColumns, g.CounterW, g.CounterH, g.CounterW, g.CounterH);
      Blit(set.UnitSheet[z], DrawCounter(DescribeUnitSymbol(n), z).convertToFormat(QImage::Format_ARGB32),
           e.At[z].Left, e.At[z].Top);
    }
  }
  set.TerrainOrder = TerrainDisplayOrder();
  set.UnitOrder = UnitDisplayOrder();
  return set;
}

namespace {

void WriteSheetValues(ov::ItemWriter& w, const std::array<QImage, Zooms>& sheets) {
  for (const QImage& img : sheets) {  // the two values per zoom level: the sheet's width and height
    w.W32(static_cast<uint32_t>(img.width()));
    w.W32(static_cast<uint32_t>(img.height()));
  }
}

// A name takes up to 25 bytes and gets a closing zero only when shorter: "Hex" takes 4 bytes, a
// name of 25 or more takes exactly 25. Records therefore differ in length and can only be read in
// sequence.
void WriteEntries(ov::ItemWriter& w, const std::vector<SetEntry>& entries) {
  for (const SetEntry& e : entries) {
    const std::string name = e.Name.substr(0, 25);
    for (char ch : name) w.Byte(static_cast<uint8_t>(ch));
    if (name.size() < 25) w.Byte(0);
    w.W16(static_cast<uint32_t>(e.MaskNo));
    for (const SheetRect& r : e.At) {
      w.W32(static_cast<uint32_t>(r.Left));
      w.W32(static_cast<uint32_t>(r.Top));
      w.W32(static_cast<uint32_t>(r.Right));
      w.W32(static_cast<uint32_t>(r.Bottom));
    }
  }
}

}  // namespace

// Counts and sheet sizes of all three groups come first, then the entries in the same group order.
// The counts are the only sign of where one group ends.
std::vector<uint8_t> SetFileBytes(const BuiltSet& set) {
  ov::ItemWriter w;
  w.Byte(252);
  w.Byte(0);
  w.Byte(1);  // masked: primary terrain is drawn through the hex mask
  w.Byte(0);
  w.W16(static_cast<uint32_t>(set.Terrain.size()));
  WriteSheetValues(w, set.TerrainSheet);
  w.W16(static_cast<uint32_t>(set.Units.size()));
  WriteSheetValues(w, set.UnitSheet);
  w.W16(static_cast<uint32_t>(set.Masks.size()));
  WriteSheetValues(w, set.MaskSheet);
  WriteEntries(w, set.Terrain);
  WriteEntries(w, set.Units);
  WriteEntries(w, set.Masks);
  return w.Take();
}

// Units follow terrain with no separator. The line ends are written out as CR LF, so they are the
// same on every platform.
std::string OrderFileText(const BuiltSet& set) {
  std::string text;
  for (int n : set.TerrainOrder) text += std::to_string(n) + "\r\n";
  for (int n : set.UnitOrder) text += std::to_string(n) + "\r\n";
  return text;
}

// Eight numbers per symbol: the type, how many sides are set, then a 1 or 0 for each of the six
// sides. A symbol with sides 1 and 3 gives 2, then 1 0 1 0 0 0.
std::vector<uint8_t> TerrainDefBytes() {
  ov::ItemWriter w;
  w.WriteFileInt(TerrainSymbolCount);
  for (int n = 0; n < TerrainSymbolCount; ++n) {
    const TerrainSymbolInfo info = DescribeTerrainSymbol(n);
    w.WriteFileInt(info.TerType);
    w.WriteFileInt(std::popcount(info.Sides));
    for (int d = 1; d <= 6; ++d) w.WriteFileInt((info.Sides & SideBit(d)) ? 1 : 0);
  }
  return w.Take();
}

bool WriteSymbolSet(const BuiltSet& set, const std::string& runDir) {
  const std::string battles = runDir + "/Battles";
  bool ok = WriteOut(battles, "ov.set", SetFileBytes(set));
  const std::string order = OrderFileText(set);
  // The span only points into the string, so the text is kept in a named variable until the write
  // returns.
  ok = WriteOut(battles, "ov.sdx", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(order.data()),
                                                           order.size())) && ok;
  for (int z = 0; z < Zooms; ++z) {
    // File names count zoom levels from 1: level 0 goes to "ov-t1.bmp", "ov-u1.bmp" and
    // "ov-m1.bmp".
    const std::string digit = std::to_string(z + 1);
    ok = WriteOut(battles, "ov-t" + digit + ".bmp", ImageBytes(set.TerrainSheet[z], "BMP")) && ok;
    ok = WriteOut(battles, "ov-u" + digit + ".bmp", ImageBytes(set.UnitSheet[z], "BMP")) && ok;
    ok = WriteOut(battles, "ov-m" + digit + ".bmp", ImageBytes(set.MaskSheet[z], "BMP")) && ok;
  }
  // As above, the write comes before the check, so all files are tried and one failure makes the
  // result false.
  return WriteOut(runDir, "OVTERRAIN.DEF", TerrainDefBytes()) && ok;
}

}  // namespace assetgen
