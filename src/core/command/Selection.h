#pragma once
// Selecting a unit or a stack: the moving list, its attack strength and reach, the
// formation marks, the unit panel, and the commands the selection enables.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Selects unit: it comes to the top of its hex, its formation is marked, the units that
// move with it and their reach are computed, the map is centred on it (centre) or redrawn
// when it can be seen, the unit panel shows it, and the commands of the selection are
// enabled; the attack hex of the odds shown before is forgotten. sound plays the accepted
// sound unless the computer or an adjutant acts.
// Nothing while no battle runs.
void SelectUnit(Game& g, Frontend& fe, int32_t unit, bool centre, bool sound);

// For the computer opponent: the selection, moving list and reach only, leaving out
// units that have moved.
void SelectUnitQuiet(Game& g, int32_t unit);

// A click on an own hex: selects its top unit; a click on the selected hex brings the
// next unit of its stack to the top and selects that one. Nothing for an empty hex, nor
// for the selected hex with a single unit.
void SelectHexUnit(Game& g, Frontend& fe, int32_t hex);

// Marks every hex (FormationMark = unit) holding a visible unit of unit's formation or of
// a formation below it; clears all marks first, and marks nothing for 0, a unit not in
// play or Rabble, a unit without formation, or while the formation display is off.
void MarkFormationHexes(Game& g, int32_t unit);

// "Board Rail System" and "Leave Rail System" as the selected unit allows them.
void SetUnitRailStatus(Game& g, Frontend& fe);

}  // namespace ov
