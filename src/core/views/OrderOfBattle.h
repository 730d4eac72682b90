#pragma once
// A side's order of battle as its window lists it: ground forces and air units in the
// side's command order, and the units still to come by entry turn. In play the side to
// move sees only the enemy units it has sighted; in the editor and after the battle,
// everything.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"
#include "views/ViewRows.h"

namespace ov {

enum class ObGrid { Ground, Air, Reinforcements };

struct OrderOfBattle {
  std::string Title;  // the side's name and " Order of Battle "
  std::vector<ViewRow> Ground, Air, Reinforcements;
};

const std::vector<ViewColumn>& OrderOfBattleColumns(ObGrid grid);
OrderOfBattle OrderOfBattleRows(const Game& g, int32_t side);

// Whether the side has any unit at all; the window is not opened for a side without.
bool SideHasUnits(const Game& g, int32_t side);
inline constexpr const char* NoFactionUnitsText = "Units for this faction have not been defined.";

// Whether a double-click on the unit's row leads the main window to it: always in the
// editor; in play for the side to move's own units and enemy units seen in full.
bool OrderOfBattlePickable(const Game& g, int32_t side, ObGrid grid, int32_t unit);

}  // namespace ov
