#pragma once
// The one-line description of the hex under the mouse, below the map.

#include <cstdint>
#include <string>

#include "state/Game.h"

namespace ov {

// " Hex:0512 " then damage, city, fortification, airfield, bridges, terrain, victory
// points, terrain defence, air superiority and zone of control; an off-map hex without
// airfield shows "OffMap" and its zone of control only. Empty for a hex off the table.
std::string HexBarText(const Game& g, int32_t hex);

// What the bar's tags mean, for its tooltip.
std::string HexBarLegend();

}  // namespace ov
