#pragma once
// The movement searches transcribed step by step as the rules describe them, with no
// regard for speed: every search clears the whole map and finds the lowest-indexed open
// hex by scanning the table. Tests compare the game's fast searches with these on many
// generated maps; the benchmarks measure both.

#include <cstdint>
#include <span>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The cost of one step, read directly from the hex queries; fills ClassMoveCost.
int32_t LiteralMoveCost(Game& g, std::span<const int32_t> list, int32_t unit, int32_t from, int32_t to);

// The reach search, marks and result as ComputeMoveRange gives them.
bool LiteralComputeMoveRange(Game& g, std::span<const int32_t> list);

// The road route as RoadRoute gives it.
int32_t LiteralRoadRoute(Game& g, Frontend& fe, int32_t from, int32_t to);

}  // namespace ov
