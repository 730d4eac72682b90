#pragma once
// The map buffer and everything drawn into it: terrain, cities, markers, labels and unit
// stacks, hex by hex from the loaded symbol set. Drawing always goes through a clip
// rectangle, so that a single hex or the strip a scroll uncovers is drawn exactly as a
// full redraw would draw it, and nothing else is touched.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

namespace ov {
struct Game;
struct HexRec;
struct SymbolRec;
}  // namespace ov

namespace app {

// The pixels of the loaded symbol set, per zoom level, as 32-bit pictures; the masks are
// black (0) where the symbol is opaque and white where the picture below shows through.
struct SymbolSheets {
  std::array<QImage, 4> Terrain;
  std::array<QImage, 4> Units;
  std::array<QImage, 4> Masks;
};

// The digit strips of the counters: "alpha3.bmp" (zoom 2) and "alpha4.bmp" (zoom 3 with the size bars).
struct CounterGlyphs {
  QImage Alpha3;
  QImage Alpha4;
};

class MapRenderer {
 public:
  explicit MapRenderer(const ov::Game& g) : G(g) {}

  SymbolSheets Sheets;
  CounterGlyphs Glyphs;

  // Redraws the visible area and its margins.
  void DrawMap();
  // Redraws one hex and whatever overlaps it; the bombing mark shows only here.
  void RedrawHex(int32_t hex);
  // After TopLeftHex moved by dcols columns or drows rows: moves the picture and draws only
  // the uncovered strip.
  void ScrollBuffer(int32_t oldTopLeft);

  const QImage& Buffer() const { return Buf; }
  // The part of the buffer the map window shows.
  QRect ViewRect() const;
  // The buffer position of hex in the current pass.
  QPoint HexPixelPos(int32_t hex) const;

 private:
  struct PassHex {
    int32_t Hex;
    QPoint Pos;
  };

  void EnsureBuffer();
  void BuildPass();
  void DrawPass(const QRect& clip);
  // Whether the selected unit is shown to the side watching, so its marks may be.
  bool SelectionShown() const;
  void DrawTerrain(int32_t hex, const ov::HexRec& h, QPoint p);
  void DrawMarkers(int32_t hex, const ov::HexRec& h, QPoint p);
  void DrawUprising(QPoint p);
  void DrawMapMarkers(int32_t marks, QPoint p);
  void DrawRadiusTint(QPoint p);
  void DrawSymbol(int32_t sym, QPoint p);
  void DrawStack(const ov::HexRec& h, QPoint p);
  bool DrawLabel(int32_t hex, QPoint p);
  QRect LabelRect(int32_t hex, QPoint p) const;

  void Copy(const QImage& sheet, QRect src, QPoint dst);
  void CopyMasked(const QImage& sheet, QRect src, const QImage& mask, QPoint maskAt, QPoint dst);
  // Darkens the hex whose cell is at dst (its whole cell in a set without masks).
  void ShadeHex(QPoint dst);
  QRect SymbolRect(const ov::SymbolRec& s) const;

  const ov::Game& G;
  QImage Buf;
  QRect Clip;
  // For the pass being drawn: Warsaw's hex while its uprising lasts, the side whose units
  // carry markers and the selected HQ's command net, one flag per hex.
  int32_t UprisingAt = -1;
  int32_t MarkSide = 0;
  std::vector<char> RadiusHexes;
  int32_t Origin = 0;
  std::vector<PassHex> Pass;
};

}  // namespace app
