#include "orders/ResumeComputer.h"

#include "orders/Snapshot.h"
#include "state/Game.h"
#include "turn/TurnSequence.h"

namespace ov {

bool ComputerTurnPending(const Game& g) {
  return g.View.MapLoaded && !g.View.EditorOn && g.Play.GameActive != 0 && g.Play.AIPlaying == 0 &&
         g.Set.ComputerSide == g.Play.CurSide;
}

void ResumeComputerTurn(Game& g, Frontend& fe) {
  if (!ComputerTurnPending(g)) return;
  const int32_t side = g.Play.CurSide;
  ComputerTurn(g, fe);
  // Its orders are not logged, so the state the player's side-turn began with must be kept
  // here; undo must never reach back into the computer's half-played side-turn.
  if (g.Play.CurSide == side) return;
  BattleRecord& r = g.Record;
  r.SideTurnStart = KeepState(g);
  r.UndoBase = r.SideTurnStart;
}

}  // namespace ov
