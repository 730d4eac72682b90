#pragma once
// The computer's side-turn: one top-level step of the session driver (session/Driver), never
// run from inside an order.

#include <cstdint>

namespace ov {

struct Game;
class Frontend;

// Plays the side to move to the end of its side-turn through orders, each logged as the
// computer's and played with style (0: the battle's own). Stops early, its side-turn unfinished,
// once the player asks to leave.
void ComputerTurn(Game& g, Frontend& fe, int32_t style = 0);

}  // namespace ov
