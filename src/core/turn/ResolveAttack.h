#pragma once
// One ground attack from start to end: the odds, the roll on the combat results table,
// retreats and step losses, air units caught in the hex, the report, and the advance
// after combat. The player's attacks, the attack scans and the computer all come here.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The stack of unit (or unit alone in Unit mode) attacks the neighbouring enemy hex. A
// hex held only by air units is not fought over: they fly off or are destroyed. Nothing
// happens when hex holds no enemy or the attackers have no strength.
void ResolveAttack(Game& g, Frontend& fe, int32_t unit, int32_t hex);

// How far a beaten list retreats by its average efficiency: 1 hex at Good, 2 at Fair
// (and for a list of HQs only, which has no rating), 3 at Poor or Shot.
int32_t RetreatDistance(int32_t avgEfficiency);

}  // namespace ov
