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

// Selects the unit (its reach is computed) when it is not selected with its own reach.
bool SelectForMove(Game& g, Frontend& fe, int32_t unit);

// Puts the command mode to CmdStack or CmdUnit.
void SetCommandMode(Game& g, Frontend& fe, int32_t mode);

}  // namespace ov
