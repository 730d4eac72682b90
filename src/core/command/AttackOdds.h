#pragma once
// The odds of an attack shown in the command bar while the mouse rests on an enemy hex the
// selected stack could attack.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The command bar's colour kinds for good and bad odds.
inline constexpr int OddsGoodKind = 3;  // lime, "1/1" and better
inline constexpr int OddsBadKind = 4;   // red

// Shows "Atk/Def Odds: " with the odds of unit's hex against hex ("~" before them while
// defenders are hidden by the fog of war), and makes hex the attack hex (LastOddsHex).
void ShowOdds(Game& g, Frontend& fe, int32_t unit, int32_t hex);

// The mouse came to rest on hex: when it holds units, the selection has attack strength and
// hex is one of the selected unit's enemy neighbours, the odds are shown and true returned
// (the window shows the attack cursor); otherwise LastOddsHex is 0 and false returned.
bool PointAtHex(Game& g, Frontend& fe, int32_t hex);

}  // namespace ov
