#pragma once
// What must hold of a battle in play after every side-turn, whoever played it: no hex over
// its stacking limits or holding both sides, every unit where the stacks say it is, and every
// status and index in range. The headless battle runner and the tests check them.

#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

// One line per fault found; empty when the battle is whole.
std::vector<std::string> PlayInvariantFaults(const Game& g);

}  // namespace ov
