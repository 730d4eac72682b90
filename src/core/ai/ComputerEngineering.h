#pragma once
// The computer's sappers and engineers: demolitions on the enemy's supply lines, and an HQ's
// repair before it moves.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Every unit of the side to move with charges and the points for it blows up the rail line or
// bridge of its hex when the hex serves the enemy's supply and is not damaged yet.
void ComputerDemolitions(Game& g, Frontend& fe);

// The HQ orders the repair of the damaged hex nearest to it that it may repair (for the German
// side none east of its easternmost held column); true when it did.
bool ComputerRepair(Game& g, Frontend& fe, int32_t hq);

}  // namespace ov
