#include "frontend/Frontend.h"
#include "state/Game.h"
#include "state/Text.h"
#include "turn/TurnSequence.h"

namespace ov {

// The computer opponent gives no orders yet: its side holds its positions, and the end of its
// side-turn (retreats of units out of supply, Rabble) runs as for a player.
void ComputerTurn(Game& g, Frontend& fe) {
  if (g.Play.GameActive == 0 || g.Set.ComputerSide != g.Play.CurSide) return;
  const std::string_view name = g.Play.CurSide == 1 ? TextOf(g.Hdr.Side1Name) : TextOf(g.Hdr.Side2Name);
  fe.ShowStatus(std::string(name) + ": the computer holds its positions this turn.", 3, true, 0);
  EndTurn(g, fe);
}

}  // namespace ov
