#pragma once
// The generated default symbol set as the program folder holds it: the description file,
// the sheets, and drawing through masks the way the map renderer does.

#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ovtest {

std::string RunDir();
std::string RunPath(const std::string& relative);

struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};

struct Symbol {
  std::string Name;
  int MaskNo = 0;
  std::array<Rect, 4> At;
};

struct SetFile {
  bool Ok = false;
  int Masked = 0;
  std::array<std::array<uint32_t, 8>, 3> SheetValues{};  // per kind: width, height per zoom
  std::vector<Symbol> Terrain, Units, Masks;
  bool AtEnd = false;
};

SetFile ReadSet(const std::string& path);

// The set with its twelve sheets, loaded once.
struct LoadedSet {
  SetFile Set;
  std::array<QImage, 4> TerrainSheet, UnitSheet, MaskSheet;
};
const LoadedSet& DefaultSet();

// AND the symbol's mask into the canvas at (x, y), then OR the symbol, as the renderer does.
void DrawTerrain(QImage& canvas, int symbol, int zoom, int x, int y);
void DrawUnit(QImage& canvas, int symbol, int zoom, int x, int y);

// The cell size of a zoom level and the renderer's hex pitch derived from it.
int SymCell(int zoom);
int HexPixW(int zoom);
int HexPixH(int zoom);

}  // namespace ovtest
