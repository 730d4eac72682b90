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

// Whether the battle may become turns long: a length that leaves reinforcements still to come
// out of the battle is asked about first ("Battle Length", Yes and No, naming how many arrive
// too late and the first of them); true at once when no reinforcement is left out.
bool LateReinforcementsAccepted(const Game& g, Frontend& fe, int32_t turns);

}  // namespace ov
