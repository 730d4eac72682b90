#pragma once
// A player for tests: moves stacks of the side to move towards the enemy and attacks, by
// orders, choosing with its own dice (never the battle's).

#include <cstdint>
#include <random>
#include <vector>

#include "RecordingFrontend.h"
#include "state/Game.h"

namespace ov {

// The reached hexes nearest to the enemy.
std::vector<int32_t> TowardsTheEnemy(const Game& g, int32_t side);

// Up to maxStacks stacks of the side to move go to a hex of their reach nearest the enemy
// (chosen by choice), then "Resolve Attacks". Returns the attacks made.
int PlayerSideTurn(Game& g, RecordingFrontend& fe, std::mt19937& choice, int32_t maxStacks);

}  // namespace ov
