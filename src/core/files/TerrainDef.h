#pragma once
// "OVTERRAIN.DEF" in AppDir: the terrain classification of the default symbol set, read
// when a new map is made with that set.

#include <cstdint>
#include <span>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Parses the file into the terrain symbol table; false when it is not a whole, sound file.
bool DecodeTerrainDef(std::span<const uint8_t> bytes, Game& g);

// Reads the file into TerSymTable and TerSymCount. A missing or damaged file gives an
// empty classification and a "Warning".
bool ReadTerrainDef(Game& g, Frontend& fe);

}  // namespace ov
