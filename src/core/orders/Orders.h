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
// command bar, nothing changed) when WhyNot gives a reason. True when carried out. An order
// given while the computer or an adjutant acts (AIPlaying), or logged as theirs (Order::By),
// is carried out and logged as theirs. Never called from inside another Apply on the same
// battle: that is a fault (an assertion in a debug build, a refusal otherwise). What follows an
// order by itself, the adjutant's work or the computer's side-turn, is the session driver's.
bool Apply(Game& g, Frontend& fe, const Order& o);

// The longest march countdown (AIObjKind) a Plan order sets.
inline constexpr int32_t MaxPlanTurns = 9;

// The reason an order given while another is being carried out is refused.
inline constexpr const char* ReenteredText = "Another order is being carried out.";

// The reason a human's order is refused while the computer plays the side to move.
inline constexpr const char* ComputerMovingText = "The computer is moving this side.";

}  // namespace ov
