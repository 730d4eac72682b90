#pragma once
// The load sequence of "Edit Scenario" and of a new game: the scenario file, its symbol
// set, and the window switched to the map.

#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Opens the scenario at path for the editor (forGame false) or for a game. True when the
// map is loaded and shown; a game then starts the battle. On failure the window shows no
// map and the battle in memory is the one loaded before.
bool OpenScenario(Game& g, Frontend& fe, const std::string& path, bool forGame);

}  // namespace ov
