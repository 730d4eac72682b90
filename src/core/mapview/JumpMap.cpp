/*
 * Picks a hex's colour by fixed priority: a city wins over its terrain, and terrain without a case
 * of its own shares the default colour.
 */
#include "mapview/JumpMap.h"

#include "rules/HexTerrain.h"
#include "state/Game.h"
#include "state/Vocab.h"

namespace ov {

uint32_t JumpMapColour(const Game& g, int32_t hex) {
  if (g.Hex(hex).CityIdx != 0) return 0xC0C0C0;
  switch (HexMoveTerrain(g, hex)) {
    case TerMarsh: return 0x30969E;
    case TerLake: return 0x0000FF;
    case TerHeavyForest: return 0x4F5618;
    case TerLightForest: return 0x616A1E;
    case TerMapBorder: return 0x000000;
    default: return 0x929F2D;
  }
}

}  // namespace ov
