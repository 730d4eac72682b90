#pragma once
// "Scenario Settings": the battle's name, its sides' names, its description and its length.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

struct ScenarioSettings {
  std::string Name;
  std::string Side1;
  std::string Side2;
  std::vector<std::string> History;  // the description, line by line
  int32_t Turns = 30;
};

// The settings as the battle holds them; a battle without a length shows 30 turns.
ScenarioSettings SettingsOf(const Game& g);

// Puts the settings in force and marks the scenario changed. Refused (false, after the game
// message box for a missing name or the "Warning" for turns outside 5..300) with nothing
// changed.
bool ApplySettings(Game& g, Frontend& fe, const ScenarioSettings& s);

}  // namespace ov
