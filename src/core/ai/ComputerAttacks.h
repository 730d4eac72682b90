#pragma once
// The computer's attacks beyond the attack scans: objectives attacked from several sides at
// once, and a unit's attack right after its move.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// "Resolve Attacks" with the computer's threshold, when some stack can attack.
void ComputerAttackScan(Game& g, Frontend& fe);

// Each enemy-held victory-point hex that enough own stacks beside it could attack at better
// than "3/4" (two for an objective of 50 points or more, three for a smaller one) is attacked
// by each of them in direction order.
void SurroundedAttacks(Game& g, Frontend& fe);

// The unit's stack attacks from its new hex the first enemy neighbour it can take on at
// exactly the computer's threshold, if any. Leaves the command mode at Unit.
void AfterMoveAttack(Game& g, Frontend& fe, int32_t unit);

}  // namespace ov
