#pragma once
// The moves combat makes: a beaten stack retreating and the winners advancing. Each moves
// its whole list as one move of the stack, whatever the command mode.

#include <cstdint>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The list (its first unit leading) retreats distance hexes to the hex the retreat search
// chooses, as one move. False when it finds none or the move is refused.
bool RetreatList(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t distance);

// The list moves from its hex into the neighbouring hex as one move, whatever its
// movement points left.
bool AdvanceList(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t hex);

}  // namespace ov
