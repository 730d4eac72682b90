/*
 * Sets up game turn 1 in an order the later steps rely on: units are reset, the score is taken,
 * corps HQs may leave the map, and zones of control are built before supply is traced.
 * BeginSideTurn comes last, after the weather, and hands play to the Soviet side.
 */
#include "command/UnitCycle.h"
#include "frontend/Frontend.h"
#include "rules/StackOrder.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "state/Game.h"
#include "turn/CommandSupply.h"
#include "turn/Progress.h"
#include "turn/Score.h"
#include "turn/TurnSequence.h"

namespace ov {

namespace {

constexpr int32_t CorpsHQSize = 4;
constexpr int32_t DemolitionsReady = 3;

// Under the compressed Soviet command the corps HQs leave the battle.
void CompressSovietCommand(Game& g) {
  bool removed = false;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != SideSoviet || u.IsHQ == 0 || u.UnitSize != CorpsHQSize) continue;
    if (u.EntryTurn == 1 && g.ValidHex(u.Hex)) {
      RemoveUnitFromHex(g, n, u.Hex);
      removed = true;
    }
    // Applies to matching HQs on or off the map; only those that start on a hex must also be
    // lifted from it.
    u.Status = StOutOfPlay;
  }
  if (removed) BuildUnitCycle(g, SideSoviet);
}

}  // namespace

void StartBattle(Game& g, Frontend& fe) {
  PlayState& p = g.Play;
  p.GameActive = 1;
  fe.ShowStatus("Initializing Battle...", 3, false, 0);
  fe.ShowHexBar(NoHex);
  ShowProgressAt(g, fe, 10);
  p.CurTurn = 1;
  ShowTurnPanel(g, fe);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    u.AITarget = -1;
    u.Moved = 0;
    u.AIObjKind = 0;
    if (u.Dmo != 0) u.Dmo = DemolitionsReady;
  }
  ShowScore(g, fe);
  // Must follow ShowScore, which records the score copied here; both baselines start equal.
  p.TurnStartVP = p.SideTurnStartVP = {0, p.ScoreTable[1], p.ScoreTable[2]};
  if (g.Set.RuleFlags[RuleCompressSovCmd] != 0) CompressSovietCommand(g);

  StepProgress(g, fe, 10);
  // The supply traces read the zones of control, which nothing has built yet.
  ComputeZonesOfControl(g);
  ComputeCommandSupply(g, fe, SideGerman, 7);
  StepProgress(g, fe, 10);
  RollWeather(g, fe);
  ShowProgressAt(g, fe, ProgressFull);
  HideProgress(g, fe);
  BeginSideTurn(g, fe, SideSoviet);
}

}  // namespace ov
