#pragma once
// The odds of an attack shown in the command bar while the mouse rests on an enemy hex the
// selected stack could attack.

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The command bar's colour kinds for good and bad odds.
inline constexpr int OddsGoodKind = 3;  // lime, "1/1" and better
inline constexpr int OddsBadKind = 4;   // red

struct OddsPreview {
  std::string Text;  // "Atk/Def Odds: " and the odds
  int Kind = OddsBadKind;
};

// The odds of an attack of unit's hex on hex. While defenders are hidden by the fog of war
// the odds are uncertain: "~" and the range the attack's odds lie in.
OddsPreview PreviewOddsOf(const Game& g, int32_t unit, int32_t hex);

// The odds the selection would attack hex at: when it holds units, the selection has
// attack strength and hex is one of the selected unit's enemy neighbours; else nothing.
std::optional<OddsPreview> PreviewOddsAt(const Game& g, int32_t hex);

// The mouse came to rest on hex: shows the odds of PreviewOddsAt and makes hex the hex
// whose odds are shown (View.OddsHex), returning true (the window shows the attack
// cursor); otherwise OddsHex is 0 and false returned.
bool PointAtHex(Game& g, Frontend& fe, int32_t hex);

}  // namespace ov
