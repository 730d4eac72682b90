/*
 * Builds the flat-coloured symbols, glyphs and map that the drawing tests look at pixel by pixel.
 * The images go back to the caller for the renderer, while the rectangles that cut them up go into
 * the game state, so the two belong together. The colour functions serve twice: the sheets are
 * painted with them and the tests work out the expected pixels from them. Units are stacked after
 * the map is built, because building it replaces the hex table and with it the stacks.
 */
#include "MapFixture.h"

#include <QPainter>
#include <QPolygon>

#include "state/Text.h"

namespace apptest {

namespace {

QPolygon HexShape(int s) {
  // top is the height of the slanted part and matches the row pitch s * 4 / 5 - 1: for s = 22 the
  // pitch is 16 and top is 6, so the lower points of one row fit between the upper points of the
  // next.
  const int top = s - (s * 4 / 5 - 1);
  return QPolygon({QPoint(s / 2, 0), QPoint(s - 1, top), QPoint(s - 1, s - 1 - top), QPoint(s / 2, s - 1),
                   QPoint(0, s - 1 - top), QPoint(0, top)});
}

void SetRect(ov::SymbolRec& r, int z, int left, int top, int w, int h) {
  r.SymLeft[z] = left;
  r.SymTop[z] = top;
  // Right and bottom are inclusive, hence the - 1.
  r.SymRight[z] = left + w - 1;
  r.SymBottom[z] = top + h - 1;
}

}  // namespace

// 37 and 200 share no factor, so the 142 terrain colours differ in red alone; 71 and 220 do the
// same for the units. No channel here is below 30, which keeps them apart from black and from the
// digits.
QColor TerrainColour(int k) { return QColor(40 + (k * 37) % 200, 40 + (k * 91) % 200, 40 + (k * 53) % 200); }
QColor UnitColour(int k) { return QColor(30 + (k * 71) % 220, 30 + (k * 17) % 220, 30 + (k * 113) % 220); }
QColor DigitColour(int d) { return QColor(250, 20 * d, 5); }

app::SymbolSheets MakeFixtureSet(ov::Game& g) {
  app::SymbolSheets sheets;
  ov::SymbolSet& set = g.Sym;
  set.TerSymbols.assign(FixtureTerrainCount, ov::SymbolRec{});
  set.UnitSymbols.assign(FixtureUnitCount, ov::SymbolRec{});
  set.MaskSymbols.assign(1, ov::SymbolRec{});
  set.SetMasked = 1;
  for (int z = 0; z < 4; ++z) {
    const int s = FixtureCells[z];
    const int c = FixtureCounters[z];
    g.View.SymCell[static_cast<size_t>(z)] = s;
    g.View.HexPixW[static_cast<size_t>(z)] = s - 2;
    g.View.HexPixH[static_cast<size_t>(z)] = s * 4 / 5 - 1;
    QImage terrain(s * FixtureTerrainCount, s, QImage::Format_RGB32);
    terrain.fill(Qt::black);
    QPainter tp(&terrain);
    for (int k = 0; k < FixtureTerrainCount; ++k) {
      tp.setPen(Qt::NoPen);
      tp.setBrush(TerrainColour(k));
      tp.drawPolygon(HexShape(s).translated(k * s, 0));
      SetRect(set.TerSymbols[static_cast<size_t>(k)], z, k * s, 0, s, s);
      // All terrain symbols share the one mask, white outside the hexagon and black inside.
      set.TerSymbols[static_cast<size_t>(k)].MaskNo = 1;
    }
    tp.end();
    QImage mask(s, s, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter mp(&mask);
    mp.setPen(Qt::NoPen);
    mp.setBrush(Qt::black);
    mp.drawPolygon(HexShape(s));
    mp.end();
    SetRect(set.MaskSymbols[0], z, 0, 0, s, s);
    QImage units(c * FixtureUnitCount, c, QImage::Format_RGB32);
    for (int k = 0; k < FixtureUnitCount; ++k) {
      QPainter(&units).fillRect(k * c, 0, c, c, UnitColour(k));
      SetRect(set.UnitSymbols[static_cast<size_t>(k)], z, k * c, 0, c, c);
    }
    sheets.Terrain[static_cast<size_t>(z)] = terrain;
    sheets.Masks[static_cast<size_t>(z)] = mask;
    sheets.Units[static_cast<size_t>(z)] = units;
  }
  return sheets;
}

app::CounterGlyphs MakeFixtureGlyphs() {
  app::CounterGlyphs glyphs;
  glyphs.Alpha3 = QImage(70, 10, QImage::Format_RGB32);
  // Cells are 7 wide but 6 apart, so each digit covers the last column of the one before.
  for (int d = 0; d < 10; ++d) QPainter(&glyphs.Alpha3).fillRect(6 * d, 0, 7, 10, DigitColour(d));
  glyphs.Alpha4 = QImage(131, 84, QImage::Format_RGB32);
  glyphs.Alpha4.fill(Qt::black);
  for (int d = 0; d < 10; ++d) QPainter(&glyphs.Alpha4).fillRect(10 * d, 0, 10, 14, DigitColour(d));
  for (int size = 1; size <= 12; ++size) {
    QPainter(&glyphs.Alpha4).fillRect(101, 7 * (size - 1), 30, 5, QColor(5, 5, 20 * size));
  }
  return glyphs;
}

void MakeFixtureMap(ov::Game& g, int32_t cols, int32_t rows) {
  g.Hdr.MapCols = cols;
  g.Hdr.MapRows = rows;
  g.Hdr.HexCount = cols * rows;
  g.HexTable.assign(static_cast<size_t>(g.Hdr.HexCount), ov::HexRec{});
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    ov::HexRec& hex = g.Hex(h);
    hex.TerPrime = 5 + h % 5;
    for (int32_t& layer : hex.TerLayer) layer = ov::NoHex;
  }
  for (int k = 1; k <= 10; ++k) g.Hdr.SpecSym[static_cast<size_t>(k)] = 100 + k;
  ov::SetText(g.Hdr.ScenarioName, "Fixture");
  g.Hdr.MaxTurns = 10;
  g.View.TopLeftHex = 0;
}

void StackUnits(ov::Game& g, int32_t hex, int side, int count, int firstSymbol) {
  ov::HexRec& h = g.Hex(hex);
  for (int k = 1; k <= count; ++k) {
    // Numbers go on from the units already there; k = 1 is the top of the stack.
    const int32_t n = ++g.UnitCount;
    ov::UnitRec& u = g.Unit(n);
    u = ov::UnitRec{};
    u.Side = side;
    u.Hex = hex;
    u.Status = ov::StActive;
    u.UnitType = 2;
    u.UnitClass = side == 1 ? 1 : 12;
    u.UnitSize = 5;
    u.Symbol = firstSymbol + k - 1;
    u.AtkStr = 4;
    u.DefStr = 5;
    u.MPLeft = 6;
    u.VisFlag = 100;
    u.VisLevel = 1;
    h.StackUnit[k] = n;
  }
  // The count is replaced, not added to, so the hex must be empty before.
  h.UnitCnt = count;
}

}  // namespace apptest
