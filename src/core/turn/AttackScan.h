#pragma once
// Automatic attacks: every stack of the side to move attacks the first enemy neighbour it
// can take on at the best odds, from "10/1" down to the threshold, until no attack is left.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// One pass over the columns from "10/1" down to the side's threshold (useThreshold) or
// "1/4", and for each over the stacks of the side to move in hex order; with skipMoved a
// stack whose top unit has moved does not attack. Stacks attack whole, whatever the
// command mode. Returns the number of attacks fought (strikes at air wings alone, which
// fly off or are destroyed without a fight, are made but not counted).
int AttackScan(Game& g, Frontend& fe, bool useThreshold, bool skipMoved);

// "Resolve Attacks": passes until one makes no attack, then the unit selected before is
// selected again if it is still in play. Returns the attacks fought; when there were none
// the player is told so.
int ResolveAttacks(Game& g, Frontend& fe, bool useThreshold, bool skipMoved);

}  // namespace ov
