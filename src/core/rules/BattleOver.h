#pragma once
// A battle played to its last turn: it takes no more orders, and the window says so.

#include "state/Game.h"

namespace ov {

inline constexpr const char* BattleOverText = "The battle is over.";

inline bool BattleOver(const Game& g) {
  return g.View.MapLoaded && !g.View.EditorOn && g.Play.GameActive == 0 && g.Play.CurTurn > g.Hdr.MaxTurns;
}

}  // namespace ov
