#pragma once
// What a scenario load sets up after the file was read: unit values derived from the
// stored ones, the hex stacks, the command order, activation and deactivation turns.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Rebuilds every hex stack from the units' Status and Hex, taking out of play the units
// that cannot be placed, then checks each stack. addToCycle also appends every placed unit
// to its side's command order. False (with a warning) when a hex would hold more than 20.
bool RebuildHexStacks(Game& g, Frontend& fe, bool addToCycle);

// False, with a "Diagnostic" box, when the stack of hex breaks the limits checked after a
// load (20 units, 4 HQs, 8 air units, 8 other German or 6 other Soviet units). Changes nothing.
bool CheckHexStack(const Game& g, Frontend& fe, int32_t hex);

// Gives the HQ's ActTurn (activation) or DeactTurn to every unit of its side in its group
// and in all groups below it.
enum class Propagate { Activation, Deactivation };
void PropagateToFormation(Game& g, int32_t hq, Propagate what);

// The movement allowance a load gives u, the one play uses: 9 for HQs (6 naval) and
// motorised units, 6 for foot units (0 stays 0) and naval units, 4 for support units; an
// air unit keeps its range.
int32_t LoadedBaseMP(const UnitRec& u);

// The initialisation after the scenario file was read into g (a fresh game). False when
// the stacks cannot be built.
bool InitAfterScenarioRead(Game& g, Frontend& fe);

}  // namespace ov
