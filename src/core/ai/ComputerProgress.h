#pragma once
// What the computer is doing while it acts for a side, for the window to show: the side and
// the phase, and in a phase that goes unit by unit how far it has come.

#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// "Soviet ground moves: 3 of 17", or "German air missions" when total is 0.
std::string ComputerProgressText(const Game& g, const std::string& phase, int done, int total);

void ShowComputerProgress(const Game& g, Frontend& fe, const std::string& phase, int done, int total);

}  // namespace ov
