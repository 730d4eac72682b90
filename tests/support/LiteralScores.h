#pragma once
// The computer's hex scores and objective searches transcribed as the rules state them: each
// walks the whole map for every hex or unit asked about. Tests compare the game's bounded
// searches with these on generated battles; the benchmarks measure both.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

// Any hex not held by side within 5 rows plus columns and 3 steps whose attack exceeds hex's
// defence plus one makes hex unsafe.
bool LiteralIsSafeHex(const Game& g, int32_t hex, int32_t side);

// Rows plus columns to the nearest forest hex; 999 when the map has none.
int32_t LiteralForestDistance(const Game& g, int32_t hex);

int32_t LiteralGermanFallbackTarget(const Game& g, int32_t hex);

int32_t LiteralNearestCSHQ(const Game& g, int32_t unit);

int32_t LiteralReinforcementObjective(const Game& g, int32_t unit);

// The Soviet HQs of that size get their objectives (AITarget) as the rule walks the map for
// each: the nearest victory-point hex not held by the Soviet side, small ones shared by no two
// Front HQs. Returns AITarget of every unit, 1..UnitCount.
std::vector<int32_t> LiteralObjectives(Game& g, int32_t size);

}  // namespace ov
