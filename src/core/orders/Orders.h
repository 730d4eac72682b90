#pragma once
// The one way a battle in play changes: an order is checked (WhyNot), carried out through
// the rules (Apply) and logged, so that the battle can be replayed from its start.

#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Why the order cannot be carried out now, in the words the player sees; empty when it can.
// Changes nothing.
std::string WhyNot(const Game& g, const Order& o);

// Why no order of the player's can be given now (no battle, or the computer's side-turn);
// empty when orders may come.
std::string WhyNotInPlay(const Game& g);

// Carries the order out and logs it; refused (the refusal sound and the reason in the
// command bar, nothing changed) when WhyNot gives a reason. True when carried out.
bool Apply(Game& g, Frontend& fe, const Order& o);

// The reason a human's order is refused while the computer plays the side to move.
inline constexpr const char* ComputerMovingText = "The computer is moving this side.";

}  // namespace ov
