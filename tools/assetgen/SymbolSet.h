#pragma once
// The default symbol set "ov": the sheets of the four zoom levels, the description file,
// the order file and the terrain definition.

#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "Geometry.h"

namespace assetgen {

struct SheetRect {
  int Left, Top, Right, Bottom;  // inclusive
};

struct SetEntry {
  std::string Name;
  int MaskNo = 0;  // mask symbol + 1; 0 = none
  std::array<SheetRect, Zooms> At{};
};

struct BuiltSet {
  std::vector<SetEntry> Terrain, Units, Masks;
  std::array<QImage, Zooms> TerrainSheet, UnitSheet, MaskSheet;
  std::vector<int> TerrainOrder;  // terrain symbol numbers, from 0
  std::vector<int> UnitOrder;     // unit symbol numbers + 1, as the order file holds them
};

// Mask symbols every set has: the hex, the counter, and one that lets nothing through.
inline constexpr int HexMask = 0;
inline constexpr int CounterMask = 1;
inline constexpr int EmptyMask = 2;

BuiltSet BuildSymbolSet();

// The files in their byte formats.
std::vector<uint8_t> SetFileBytes(const BuiltSet& set);
std::string OrderFileText(const BuiltSet& set);
std::vector<uint8_t> TerrainDefBytes();

// Writes Battles/ov.* and OVTERRAIN.DEF under runDir.
bool WriteSymbolSet(const BuiltSet& set, const std::string& runDir);

}  // namespace assetgen
