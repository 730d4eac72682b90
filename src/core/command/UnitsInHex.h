#pragma once
// The units-in-hex list a right click opens beside its hex: one row per unit of a
// stack with its strengths and formation, as far as the player may know them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Name, " [atk-def-mp]" or " ?", formation and its parent.
using UnitsInHexRow = std::array<std::string, 3>;

// The rows for hex in stack order; the strengths only when its top unit is known in full.
std::vector<UnitsInHexRow> UnitsInHexRows(const Game& g, int32_t hex);

// A hex holding units whose top unit is seen well enough to list them.
bool CanListUnitsInHex(const Game& g, int32_t hex);

// A right click on hex while the list shows popupHex (NoHex when closed): the same hex
// closes it, a listable hex opens it for that hex (it becomes SelHex). Returns the hex the
// list shows afterwards, NoHex for none.
int32_t ToggleUnitsInHex(Game& g, Frontend& fe, int32_t hex, int32_t popupHex);

// The unit of row (stack order) in the list of hex when the player may select it from there:
// a battle runs in play and the unit belongs to the side to move; 0 otherwise.
int32_t SelectableListEntry(const Game& g, int32_t hex, int row);

}  // namespace ov
