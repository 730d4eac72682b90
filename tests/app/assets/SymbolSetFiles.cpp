#include "SymbolSetFiles.h"

#include "files/DiskFiles.h"
#include "files/FileItems.h"

namespace ovtest {

std::string RunDir() { return ORDAVIN_RUN_DIR; }
std::string RunPath(const std::string& relative) { return RunDir() + "/" + relative; }

namespace {

void ReadEntries(ov::ItemReader& r, std::vector<Symbol>& out, std::size_t count) {
  out.resize(count);
  for (Symbol& s : out) {
    char name[26];
    r.Txt25(name);
    s.Name = name;
    s.MaskNo = static_cast<int>(r.W16());
    for (Rect& rect : s.At) {
      rect.Left = static_cast<int>(r.W32());
      rect.Top = static_cast<int>(r.W32());
      rect.Right = static_cast<int>(r.W32());
      rect.Bottom = static_cast<int>(r.W32());
    }
  }
}

void Draw(QImage& canvas, const QImage& sheet, const Rect& at, const QImage& maskSheet, const Rect* mask, int x,
          int y) {
  for (int j = 0; j < at.Height(); ++j)
    for (int i = 0; i < at.Width(); ++i) {
      const int cx = x + i, cy = y + j;
      if (cx < 0 || cy < 0 || cx >= canvas.width() || cy >= canvas.height()) continue;
      const QRgb src = sheet.pixel(at.Left + i, at.Top + j) & 0xFFFFFFu;
      QRgb dst = canvas.pixel(cx, cy) & 0xFFFFFFu;
      dst = mask ? ((dst & (maskSheet.pixel(mask->Left + i, mask->Top + j) & 0xFFFFFFu)) | src) : src;
      canvas.setPixel(cx, cy, 0xFF000000u | dst);
    }
}

}  // namespace

SetFile ReadSet(const std::string& path) {
  SetFile f;
  const auto bytes = ov::ReadWholeFile(path);
  if (!bytes) return f;
  ov::ItemReader r(*bytes);
  if (r.Byte() != 252) return f;
  r.Byte();
  f.Masked = r.Byte();
  r.Byte();
  std::array<std::size_t, 3> counts{};
  for (int kind = 0; kind < 3; ++kind) {
    counts[static_cast<std::size_t>(kind)] = r.W16();
    for (uint32_t& v : f.SheetValues[static_cast<std::size_t>(kind)]) v = r.W32();
  }
  ReadEntries(r, f.Terrain, counts[0]);
  ReadEntries(r, f.Units, counts[1]);
  ReadEntries(r, f.Masks, counts[2]);
  f.Ok = r.Ok();
  f.AtEnd = r.AtEnd();
  return f;
}

const LoadedSet& DefaultSet() {
  static const LoadedSet loaded = [] {
    LoadedSet s;
    s.Set = ReadSet(RunPath("Battles/ov.set"));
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
  const Symbol& sym = s.Set.Terrain[static_cast<std::size_t>(symbol)];
  const Rect* mask = sym.MaskNo > 0 ? &s.Set.Masks[static_cast<std::size_t>(sym.MaskNo - 1)].At[zoom] : nullptr;
  Draw(canvas, s.TerrainSheet[zoom], sym.At[zoom], s.MaskSheet[zoom], mask, x, y);
}

void DrawUnit(QImage& canvas, int symbol, int zoom, int x, int y) {
  const LoadedSet& s = DefaultSet();
  const Symbol& sym = s.Set.Units[static_cast<std::size_t>(symbol)];
  const Rect* mask = sym.MaskNo > 0 ? &s.Set.Masks[static_cast<std::size_t>(sym.MaskNo - 1)].At[zoom] : nullptr;
  Draw(canvas, s.UnitSheet[zoom], sym.At[zoom], s.MaskSheet[zoom], mask, x, y);
}

int SymCell(int zoom) { return DefaultSet().Set.Terrain[0].At[zoom].Width(); }
int HexPixW(int zoom) { return SymCell(zoom) - 2; }
int HexPixH(int zoom) { return SymCell(zoom) * 4 / 5 - 1; }

}  // namespace ovtest
