#pragma once
// The computer's ground moves: every unit of one task, in command order, selected, moved to
// the hex its side's rule chooses, and then attacking from there when the odds are right.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

void MoveTask(Game& g, Frontend& fe, int32_t task);

}  // namespace ov
