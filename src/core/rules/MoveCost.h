#pragma once
// What moves together and what one step costs it.

#include <cstdint>
#include <span>

#include "rules/MoveStep.h"
#include "state/Game.h"

namespace ov {

// Refusals of MoveCost (negative results).
enum MoveRefusal : int32_t {
  MoveBlocked = -1,       // own hex, no hex, or no stacking room
  MoveEnemyHex = -2,
  MoveEnemyZoc = -3,      // retreats and forced moves may not enter enemy zones of control
  MoveRailCut = -4,
  MoveNoRail = -5,
  MoveMapBorder = -6,
  MoveImpassable = -7,    // swamp, or an unbridged major river in a retreat
  MoveWater = -8,
  MoveNotNavigable = -9,
  MoveNoCost = -20,
};

// Fills ClassPresent, ClassMP and GovClass for the list (by rail, or as a retreat with 9
// points per class) and returns the movement points of the governing class.
int32_t StackMoveClass(Game& g, std::span<const int32_t> list, bool rail, bool retreat);

// What one step costs: GovClass's cost or a MoveRefusal, and each class's cost.
struct StepPrice {
  int32_t Cost = MoveBlocked;
  ClassCosts PerClass{};
};

// The price of the step from -> to (adjacent hexes) of the stack whose first unit is unit,
// as a move or as a retreat. Reads the state StackMoveClass and ComputeMoveRange set: the
// moving list, the classes present, MoverAtk and ForceMove; rail costs apply when GovClass
// is rail.
StepPrice MoveCost(const Game& g, int32_t unit, int32_t from, int32_t to, bool retreat);

}  // namespace ov
