#pragma once
// The computer's air missions: which superiority wings fly, and the targets of its
// reconnaissance, bombing and ground support. The German side holds wings back where the
// enemy rules the sky early in a battle; the Soviet side flies whatever is ready.

#include <cstdint>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The side to move's ready superiority wings that fly: all of them for the Soviet side or in
// the last quarter; otherwise the wings no Soviet fighter can meet, and from the second quarter
// on each contested wing on a chance roll.
std::vector<int32_t> ChooseAirSuperiority(Game& g);

// Reconnaissance over the best-known enemy stacks, as long as recon wings are ready.
void ComputerRecon(Game& g, Frontend& fe);
// Bombing of enemy stacks (and for the German side the enemy's rail lines), as long as
// bombers are ready and a target is worth it.
void ComputerBombing(Game& g, Frontend& fe);
// Ground support of the own stacks that can attack at good odds, nearest an objective first.
void ComputerGroundSupport(Game& g, Frontend& fe);

}  // namespace ov
