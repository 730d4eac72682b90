#pragma once
// The computer gives its orders as a player does: each is checked and carried out by the
// order layer. An order the battle does not allow at the moment is simply not given.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Applies the order when WhyNot allows it and the player has not asked to leave; true when
// it was carried out.
bool GiveOrder(Game& g, Frontend& fe, const Order& o);

// The computer's plan for its unit (objective hex, march countdown), given as an order when it
// changes, so that a replay plans alike.
void GivePlan(Game& g, Frontend& fe, int32_t unit, int32_t target, int32_t countdown);

// At the end of a step of the computer's: the dice it drew after its last order, logged as a
// Plan order of no unit, so that a replay draws as many.
void LogTrailingDice(Game& g, Frontend& fe);

// Selects the unit (its reach is computed) when it is not selected with its own reach.
bool SelectForMove(Game& g, Frontend& fe, int32_t unit);

// Puts the command mode to CmdStack or CmdUnit.
void SetCommandMode(Game& g, Frontend& fe, int32_t mode);

}  // namespace ov
