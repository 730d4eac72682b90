#pragma once
// Step losses of ground and air combat: spread over the units of a combat list at
// random, a unit whose strengths are both spent is destroyed.

#include <cstdint>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t SideDestroyed = -1;

// Applies steps to one half of CombatLists (AttackerList or DefenderList); the units
// destroyed leave it. Result: the steps applied, or SideDestroyed when no unit of the list
// is left (always when steps reach the list's step value).
int32_t ApplyLosses(Game& g, int32_t which, int32_t steps);

// One air unit's loss: the steps taken, or SideDestroyed when they reach its step value.
int32_t ApplyAirLosses(Game& g, int32_t unit, int32_t steps);

// The share of a side's step value lost, in percent, as the combat report shows it. A
// side without step value that still lost steps has lost everything: 100.
int32_t LossPercent(int32_t steps, int32_t total);

}  // namespace ov
