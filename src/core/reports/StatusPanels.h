#pragma once
// The texts and colour roles of the small panels of the status area and of the unit panel:
// plain data that the window paints.

#include <string>

#include "command/PanelText.h"

namespace ov {

struct Game;

// "Score: " and the point balance seen from the side to move (after the battle, from the
// player's side against the computer, else the first side): "+" and lime when it leads, red
// when it trails, white when level.
PanelText ScorePanel(const Game& g);
// "Clear", "Overcast", "Rain" or "Hvy Rain".
PanelText WeatherPanel(const Game& g);
// "Mode:Stack" or "Mode:Unit".
PanelText CmdModePanel(const Game& g);

}  // namespace ov
