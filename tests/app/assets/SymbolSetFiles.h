#pragma once
// The generated default symbol set as the program folder holds it, read with the game's own
// reader, with its sheets; and drawing through masks the way the map renderer does.

#include <QImage>
#include <array>
#include <cstdint>
#include <string>

#include "state/SymbolSet.h"

namespace ovtest {

std::string RunDir();
std::string RunPath(const std::string& relative);

// A symbol's rectangle on its sheet at one zoom level.
struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};
Rect At(const ov::SymbolRec& s, int zoom);

// The set with its twelve sheets, loaded once.
struct LoadedSet {
  bool Ok = false;
  std::string Error;
  ov::SymbolSet Set;
  // The two values per zoom level that follow each count in the file: [kind][2 z], [kind][2 z + 1].
  std::array<std::array<uint32_t, 8>, 3> SheetValues{};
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
