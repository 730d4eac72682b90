#pragma once
// The progress bar of long turn steps, out of 100.

#include <cstdint>

namespace ov {

struct Game;
class Frontend;

inline constexpr int32_t ProgressFull = 100;

// Shows the bar at pos (1..100).
void ShowProgressAt(Game& g, Frontend& fe, int32_t pos);
// Moves a shown bar on by delta, never past full; nothing while it is hidden.
void StepProgress(Game& g, Frontend& fe, int32_t delta);
void HideProgress(Game& g, Frontend& fe);

}  // namespace ov
