/*
 * Loads the generated symbol set with its bitmap sheets and paints single symbols onto a canvas.
 * The set is built on the first call of DefaultSet and shared from then on by the drawing and the
 * size functions. A draw call looks up the symbol and its sheet, DrawSymbol finds the rectangles,
 * and Draw combines the pixels.
 */
#include "SymbolSetFiles.h"

#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/SymbolSetFile.h"

namespace ovtest {

std::string RunDir() { return ORDAVIN_RUN_DIR; }
std::string RunPath(const std::string& relative) { return RunDir() + "/" + relative; }

Rect At(const ov::SymbolRec& s, int zoom) {
  return {s.SymLeft[zoom], s.SymTop[zoom], s.SymRight[zoom], s.SymBottom[zoom]};
}

namespace {

void Draw(QImage& canvas, const QImage& sheet, const Rect& at, const QImage& maskSheet, const Rect* mask, int x,
          int y) {
  for (int j = 0; j < at.Height(); ++j)
    for (int i = 0; i < at.Width(); ++i) {
      const int cx = x + i, cy = y + j;
      // Clipping here lets a symbol hang over the canvas edge.
      if (cx < 0 || cy < 0 || cx >= canvas.width() || cy >= canvas.height()) continue;
      const QRgb src = sheet.pixel(at.Left + i, at.Top + j) & 0xFFFFFFu;
      QRgb dst = canvas.pixel(cx, cy) & 0xFFFFFFu;
      // Black in the mask clears the ground, so the source colour replaces it; white keeps the
      // ground, and a black source pixel then adds nothing. Without a mask the whole rectangle is
      // copied.
      dst = mask ? ((dst & (maskSheet.pixel(mask->Left + i, mask->Top + j) & 0xFFFFFFu)) | src) : src;
      canvas.setPixel(cx, cy, 0xFF000000u | dst);
    }
}

void DrawSymbol(QImage& canvas, const ov::SymbolRec& sym, const QImage& sheet, int zoom, int x, int y) {
  const LoadedSet& s = DefaultSet();
  Rect mask;
  const bool masked = sym.MaskNo > 0;
  if (masked) mask = At(s.Set.MaskSymbols[static_cast<std::size_t>(sym.MaskNo - 1)], zoom);
  Draw(canvas, sheet, At(sym, zoom), s.MaskSheet[zoom], masked ? &mask : nullptr, x, y);
}

}  // namespace

const LoadedSet& DefaultSet() {
  static const LoadedSet loaded = [] {
    LoadedSet s;
    const auto bytes = ov::ReadWholeFile(RunPath("Battles/ov.set"));
    // Ok is still false here, so a test that asserts it stops before touching the unfilled set.
    if (!bytes) return s;
    s.Ok = ov::DecodeSetFile(*bytes, s.Set, s.Error);
    // The sheet values nothing reads: after the four leading bytes, each count is followed by them.
    ov::ItemReader r(*bytes);
    for (int i = 0; i < 4; ++i) r.Byte();
    for (auto& kind : s.SheetValues) {
      // The count is read just to move past it.
      r.W16();
      for (uint32_t& v : kind) v = r.W32();
    }
    for (int z = 0; z < 4; ++z) {
      const std::string digit = std::to_string(z + 1);
      s.TerrainSheet[z] = QImage(QString::fromStdString(RunPath("Battles/ov-t" + digit + ".bmp")));
      s.UnitSheet[z] = QImage(QString::fromStdString(RunPath("Battles/ov-u" + digit + ".bmp")));
      s.MaskSheet[z] = QImage(QString::fromStdString(RunPath("Battles/ov-m" + digit + ".bmp")));
    }
    return s;
  }();
  return loaded;
}

void DrawTerrain(QImage& canvas, int symbol, int zoom, int x, int y) {
  const LoadedSet& s = DefaultSet();
  DrawSymbol(canvas, s.Set.TerSymbols[static_cast<std::size_t>(symbol)], s.TerrainSheet[zoom], zoom, x, y);
}

void DrawUnit(QImage& canvas, int symbol, int zoom, int x, int y) {
  const LoadedSet& s = DefaultSet();
  DrawSymbol(canvas, s.Set.UnitSymbols[static_cast<std::size_t>(symbol)], s.UnitSheet[zoom], zoom, x, y);
}

int SymCell(int zoom) { return At(DefaultSet().Set.TerSymbols[0], zoom).Width(); }
int HexPixW(int zoom) { return SymCell(zoom) - 2; }
// Integer division: a 20-pixel cell gives 16 - 1 = 15, less than the cell height because rows
// interlock.
int HexPixH(int zoom) { return SymCell(zoom) * 4 / 5 - 1; }

}  // namespace ovtest
