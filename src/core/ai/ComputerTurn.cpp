#include "ai/ComputerTurn.h"

#include "ai/ComputerAir.h"
#include "ai/ComputerAttacks.h"
#include "ai/ComputerEngineering.h"
#include "ai/ComputerOrders.h"
#include "ai/ComputerProgress.h"
#include "ai/SideTurnSoFar.h"
#include "ai/MoveTask.h"
#include "ai/Objectives.h"
#include "ai/TaskUnits.h"
#include "frontend/Frontend.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"
#include "state/Vocab.h"
#include "turn/AirMissions.h"

namespace ov {

namespace {

// A side-turn taken up again goes on from the step it had reached: the missions flown are
// neither flown nor reported again.
void AirPhase(Game& g, Frontend& fe, ComputerStep reached) {
  if (reached >= ComputerStep::Ground) return;
  ShowComputerProgress(g, fe, "air missions", 0, 0);
  if (reached < ComputerStep::Superiority && WhyNoMission(g, MsnSuperiority).empty()) {
    GiveOrder(g, fe, Order{OrderKind::AirSuperiority, 0, 0, 0});
  }
  if (reached <= ComputerStep::Recon) ComputerRecon(g, fe);
  ComputerBombing(g, fe);
}

void GermanGroundPhase(Game& g, Frontend& fe) {
  ShowComputerProgress(g, fe, "attacks", 0, 0);
  ComputerAttackScan(g, fe);
  ComputerDemolitions(g, fe);
  for (int32_t task : {TaskMarch, TaskLine, TaskSupport, TaskPartisan, TaskNaval, TaskHQ}) MoveTask(g, fe, task);
  ComputerDemolitions(g, fe);
  SetCommandMode(g, fe, CmdStack);
  ComputerGroundSupport(g, fe);
  ComputerAttackScan(g, fe);
  SurroundedAttacks(g, fe);
}

void SovietGroundPhase(Game& g, Frontend& fe) {
  ShowComputerProgress(g, fe, "attacks", 0, 0);
  ComputerAttackScan(g, fe);
  SurroundedAttacks(g, fe);
  GiveObjectives(g, fe, 2);
  GiveObjectives(g, fe, 3);
  for (int32_t task : {TaskMarch, TaskLine, TaskSupport, TaskNaval, TaskHQ, TaskPartisan}) MoveTask(g, fe, task);
  ComputerDemolitions(g, fe);
  // Ground support looks for attacks of whole stacks.
  SetCommandMode(g, fe, CmdStack);
  ComputerGroundSupport(g, fe);
  ComputerAttackScan(g, fe);
  SurroundedAttacks(g, fe);
}

}  // namespace

// The computer plays the side to move through the same orders as a player, flagged in
// AIPlaying so that the order checks let them through and the log marks them as its own; its
// side-turn ends with End Turn.
void ComputerTurn(Game& g, Frontend& fe, int32_t style) {
  if (g.Play.GameActive == 0) return;
  const int32_t side = g.Play.CurSide;
  const SideTurnSoFar soFar = ComputerSideTurnSoFar(g);
  // The player's mode, which a side-turn stopped part way no longer shows.
  const int32_t mode = soFar.StartMode;
  g.Play.AIPlaying = side;
  g.Play.ActingStyle = style;
  fe.SetBusy(true);
  SetCommandMode(g, fe, CmdStack);
  AirPhase(g, fe, soFar.Reached);
  if (side == SideGerman) GermanGroundPhase(g, fe);
  else SovietGroundPhase(g, fe);
  fe.ShowComputerProgress("", 0, 0);
  if (g.Play.GameActive != 0 && g.Play.CurSide == side) {
    SetCommandMode(g, fe, mode);
    fe.SetBusy(false);
    GiveOrder(g, fe, Order{OrderKind::EndTurn, 0, 0, 0});
  }
  fe.SetBusy(false);
  LogTrailingDice(g, fe);
  g.Play.AIPlaying = 0;
  g.Play.ActingStyle = 0;
}

}  // namespace ov
