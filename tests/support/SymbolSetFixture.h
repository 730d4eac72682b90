#pragma once
// Symbol-set descriptions built in code, and a program folder holding the fixture battle
// with its set, for the tests of the loaders.

#include <cstdint>
#include <string>
#include <vector>

#include "TempDir.h"

namespace ov {

struct SetShape {
  int Terrain = 8;
  int Units = 4;
  int Masks = 2;
  int Masked = 1;
  uint8_t Format = 252;
};

// Cell size of the fixture's symbols per zoom level; terrain symbol 0 of zoom level 2 runs
// from column 10 to 59.
inline constexpr int32_t FixtureCell[4] = {20, 32, 50, 64};
// Terrain symbol 1 has a name of exactly 25 bytes.
inline constexpr const char* LongSymbolName = "Light Forest With Village";

std::vector<uint8_t> FixtureSetBytes(const SetShape& shape = {});
// The ".sdx" text listing the symbols of a set of that shape in reverse order.
std::string FixtureOrderText(const SetShape& shape = {});

// A program folder with "Battles/vistula.scn" (the fixture battle) and the set "ov".
struct FixtureAppDir {
  FixtureAppDir();
  TempDir Dir;
  std::string Battles;
  std::string ScnPath;
};

}  // namespace ov
