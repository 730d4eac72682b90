#pragma once
// The rail system: each side's capacity for boarding, boarding and leaving it. On rail a
// move costs rail points only, and only units on rail move with the stack.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// What CanEntrain allows: bit 1 board, bit 2 leave.
enum RailCommands : int32_t { RailNone = 0, RailBoard = 1, RailLeave = 2, RailBoth = 3 };

// Five points per city or town with rail held by the side's top ground unit; sets the
// capacity left and the capacity the turn began with.
void ComputeRailCapacity(Game& g);

// Which rail commands the selection allows (by the command mode).
int32_t CanEntrain(const Game& g, int32_t unit);

// Boards the units of the moving list that the side's capacity still covers (an HQ costs
// 1, motorised and support units 2, foot units 1), then recomputes the reach by rail.
// Returns the number boarded.
int32_t EntrainStack(Game& g, int32_t unit);

// The unit leaves the rail system; in Stack mode every unit of its hex does.
void DetrainUnit(Game& g, int32_t unit);

// Units in play that stand on rail in a hex without rail leave the rail system.
void ClearRailStatusOffRail(Game& g);

}  // namespace ov
