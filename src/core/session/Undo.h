#pragma once
// "Undo Move": the side's moves are taken back one at a time, back to the last order that
// rolled the dice or revealed an enemy unit.

#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Why no move can be taken back now; empty when one can.
std::string WhyNoUndo(const Game& g);

// Takes back the last move and whatever was ordered after it: the battle is as it was just
// before that move. Refused (sound and reason in the command bar) when WhyNoUndo says so.
bool UndoMove(Game& g, Frontend& fe);

}  // namespace ov
