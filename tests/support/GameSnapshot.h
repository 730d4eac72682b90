#pragma once
// Everything a load could change in a game, flattened so that tests can show that a failed
// load left the battle in memory exactly as it was.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

std::vector<uint8_t> GameSnapshot(const Game& g);

}  // namespace ov
