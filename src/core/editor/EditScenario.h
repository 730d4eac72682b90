#pragma once
// "Edit Scenario": a battle opened in the editor holds what its file holds.

#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Opens the scenario at path in the editor (OpenScenario). The unit values a load derives
// for play (activation and withdrawal turns, demolition ability, movement, victory value)
// are put back as the file stores them, so that a battle saved unchanged is the same file;
// a game derives them again when it loads the file.
bool OpenScenarioForEditing(Game& g, Frontend& fe, const std::string& path);

// Puts back into g, loaded from a file, the unit values that stored (the same file decoded
// without the load's derivations) holds. Nothing when the two hold different unit counts.
void KeepStoredUnitValues(Game& g, const Game& stored);

}  // namespace ov
