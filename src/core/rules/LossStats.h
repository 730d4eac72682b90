#pragma once
// The loss counters of the war room: steps and units lost per side, for the whole game
// (row 1), the game turn (row 2) and the side-turn (row 3).

#include <cstdint>

#include "state/Game.h"

namespace ov {

enum LossStatRow : int32_t { StatGame = 1, StatGameTurn = 2, StatSideTurn = 3 };

inline void CountStepsLost(Game& g, int32_t side, int32_t steps) {
  if (side < 1 || side > 2) return;
  for (int32_t row = StatGame; row <= StatSideTurn; ++row) g.Play.StatStepsLost[row][side] += steps;
}

inline void CountUnitsLost(Game& g, int32_t side, int32_t units) {
  if (side < 1 || side > 2) return;
  for (int32_t row = StatGame; row <= StatSideTurn; ++row) g.Play.StatUnitsLost[row][side] += units;
}

}  // namespace ov
