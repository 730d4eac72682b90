#pragma once
// The stress battle (150 x 150 hexes, 900 units) as a game loads it, started and in game
// turn 2, for benchmarks of the rules and views on the largest battle.

#include <memory>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Null when the generated battle does not load.
std::unique_ptr<Game> StressBattleInPlay(Frontend& fe);

}  // namespace ov
