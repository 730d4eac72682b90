#pragma once
// The colours of the jump map, the small overview of the whole map.

#include <cstdint>

namespace ov {

struct Game;

// The colour of hex on the jump map as 0xRRGGBB: silver for a city, else by the terrain that
// governs movement in the hex.
uint32_t JumpMapColour(const Game& g, int32_t hex);

}  // namespace ov
