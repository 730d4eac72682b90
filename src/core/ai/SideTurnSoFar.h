#pragma once
// How far the computer had got with its side-turn when it stopped part way (the player asked
// to leave, or saved the battle there), read from the orders logged since the side-turn began,
// so that taking it up again neither repeats what was done nor keeps its own command mode.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// The steps of the computer's side-turn in the order it takes them.
enum class ComputerStep : int32_t { None = 0, Superiority, Recon, Bombing, Ground };

struct SideTurnSoFar {
  // The furthest step the computer's logged orders of this side-turn reached.
  ComputerStep Reached = ComputerStep::None;
  // The command mode the side-turn began with, which the computer leaves to the player.
  int32_t StartMode = CmdStack;
};

// For the side to move as the computer plays it; a side-turn not yet begun (or one whose
// orders were not logged) has reached nothing and began with the present mode.
SideTurnSoFar ComputerSideTurnSoFar(const Game& g);

}  // namespace ov
