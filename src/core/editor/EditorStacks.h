#pragma once
// The stack commands in the editor, where no battle is in play and no order is given: a
// left click without a tool selects a hex's top unit, and "Bring To Top", "Next Unit In Hex"
// and "Center Unit On Map" work on the designer's stacks. Each command gives the reason it
// did nothing (empty when it did its work), for the command bar.

#include <cstdint>
#include <string>

#include "frontend/Commands.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Selects the top unit of hex and shows it in the unit panel; a hex without units clears the
// selection. True when a unit is selected.
bool EditorSelectHex(Game& g, Frontend& fe, int32_t hex);

// Cmd::LeadersToTop, Cmd::HQsToTop or Cmd::AirToTop, in every hex.
std::string EditorBringToTop(Game& g, Frontend& fe, Cmd which);
// The bottom unit of the selected unit's hex comes to the top and is selected.
std::string EditorNextUnitInHex(Game& g, Frontend& fe);
std::string EditorCentreUnit(const Game& g, Frontend& fe);

}  // namespace ov
