#pragma once
// Units placed and taken out of play by map clicks in the editor: "Move Units" lifts a unit
// or a stack and puts it down anywhere it may stand; "Deactivate Units" takes a stack or its
// top unit out of play.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

// What would be too much in hex holding units (top first): "Hex 0304 would hold more than
// 4 HQs." and the like; empty when the stacking limits hold.
std::string StackExcessText(const Game& g, int32_t hex, const std::vector<const UnitRec*>& units);

// The units "Move Units" lifts with the selection: the selected unit's whole stack or the
// unit alone, by command mode; empty with nothing selected.
std::vector<int32_t> LiftedUnits(const Game& g);

// Why the lifted units may not be put down on target; empty when they may.
std::string PlacementRefusal(const Game& g, int32_t target);

// Puts the lifted units on top of target's stack in their order; the selection follows them.
// The refusal leaves everything as it was.
std::string PlaceLiftedUnits(Game& g, int32_t target);

// A left click in "Move Units" on a hex with units: its top unit is selected; a further
// click on the selected unit's hex first brings its bottom unit to the top. False for an
// empty hex.
bool SelectForPlacing(Game& g, int32_t hex);

// A click in "Deactivate Units": the whole stack or its top unit, by command mode, goes out
// of play. The units taken; empty for an empty hex.
std::vector<int32_t> DeactivateAt(Game& g, int32_t hex);

}  // namespace ov
