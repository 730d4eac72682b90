/*
 * Carries out orders and then whatever follows by itself, until a player is to move or the game
 * ends. GivePlayerOrder applies the order, then FollowOrder runs a called adjutant and the
 * computer's side-turns; starting and resuming a battle enter the same loop. Replay follows this
 * path too, except when Record.ComputerLogged is set: then the logged orders alone carry the
 * battle on.
 */
#include "session/Driver.h"

#include "ai/Adjutants.h"
#include "ai/ComputerTurn.h"
#include "orders/HandOver.h"
#include "orders/Orders.h"
#include "orders/Snapshot.h"
#include "orders/UndoBarrier.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

bool CallsAdjutant(const Order& o) {
  return o.By == 0 && (o.Kind == OrderKind::AirAdjutant || o.Kind == OrderKind::GroundAdjutant);
}

// The adjutant's work, as one step of the player's undo: undo stops after it when it rolled the
// dice or sighted the enemy.
void AdjutantWork(Game& g, Frontend& fe, OrderKind kind) {
  const UndoBarrier barrier(g);
  if (kind == OrderKind::AirAdjutant) AirForceAdjutant(g, fe);
  else GroundForceAdjutant(g, fe);
  barrier.KeepIfCrossed(g);
}

// What follows a player's order by itself.
void FollowOrder(Game& g, Frontend& fe, const Order& o, const Seats& seats) {
  if (CallsAdjutant(o) && !fe.Abandoned()) AdjutantWork(g, fe, o.Kind);
  PlayComputerSideTurns(g, fe, seats);
}

}  // namespace

Seats BattleSeats(const Game& g) {
  Seats s;
  for (int32_t side : {SideGerman, SideSoviet}) s[static_cast<size_t>(side)].Computer = g.Set.ComputerSide == side;
  return s;
}

// AIPlaying keeps a computer turn from starting inside another, and the side is checked before it
// indexes seats.
bool ComputerTurnDue(const Game& g, const Seats& seats) {
  const int32_t side = g.Play.CurSide;
  return g.Play.GameActive != 0 && g.Play.AIPlaying == 0 && (side == SideGerman || side == SideSoviet) &&
         seats[static_cast<size_t>(side)].Computer;
}

bool ComputerTurnPending(const Game& g) {
  return g.View.MapLoaded && !g.View.EditorOn && ComputerTurnDue(g, BattleSeats(g));
}

bool PlayComputerSideTurn(Game& g, Frontend& fe, const Seats& seats) {
  if (fe.Abandoned() || !ComputerTurnDue(g, seats)) return false;
  const int32_t side = g.Play.CurSide;
  const int32_t turn = g.Play.CurTurn;
  ComputerTurn(g, fe, seats[static_cast<size_t>(side)].Style);
  // Unlogged, its End Turn kept no state: the side-turn that follows begins here, and undo
  // never reaches back into the computer's.
  const bool ended = g.Play.CurSide != side || g.Play.CurTurn != turn || g.Play.GameActive == 0;
  if (ended && !g.Record.ComputerLogged) {
    g.Record.SideTurnStart = KeepState(g);
    g.Record.UndoBase = g.Record.SideTurnStart;
  }
  return ended;
}

void PlayComputerSideTurns(Game& g, Frontend& fe, const Seats& seats) {
  // Stops at a player's seat, at the game's end, when the frontend is abandoned, or when a
  // computer turn returns without having ended.
  while (PlayComputerSideTurn(g, fe, seats)) {
  }
}

bool GivePlayerOrder(Game& g, Frontend& fe, const Order& o) {
  if (!Apply(g, fe, o)) return false;
  FollowOrder(g, fe, o, BattleSeats(g));
  return true;
}

void BeginBattleSession(Game& g, Frontend& fe, const BattleChoice& c) {
  StartNewBattle(g, fe, c);
  PlayComputerSideTurns(g, fe, BattleSeats(g));
}

void ResumeComputerTurn(Game& g, Frontend& fe) {
  if (ComputerTurnPending(g)) PlayComputerSideTurns(g, fe, BattleSeats(g));
}

void BeginReplay(Game& n, Frontend& fe, uint32_t seed, bool computerLogged) {
  BeginRecordedBattle(n, fe, seed);
  n.Record.ComputerLogged = computerLogged;
  if (!computerLogged) PlayComputerSideTurns(n, fe, BattleSeats(n));
}

size_t ReplayOrders(Game& n, Frontend& fe, std::span<const Order> orders, std::span<const HandOverLink> links) {
  // Links must come in rising OrderCount, since next only moves forward. One with OrderCount 3 is
  // passed after the third order (i = 2), once its follow-up is done; several with the same count
  // go in turn.
  size_t next = 0;
  for (size_t i = 0; i < orders.size(); ++i) {
    // The index of the refused order is also the number carried out before it.
    if (!Apply(n, fe, orders[i])) return i;
    if (!n.Record.ComputerLogged) FollowOrder(n, fe, orders[i], BattleSeats(n));
    while (next < links.size() && links[next].OrderCount == i + 1) PassHandOver(n, fe, links[next++]);
  }
  return orders.size();
}

// Steps a single order and, unlike ReplayOrders, leaves the computer's side-turns and the
// hand-overs to the caller.
bool ReplayOrder(Game& n, Frontend& fe, const Order& o) {
  if (!Apply(n, fe, o)) return false;
  if (!n.Record.ComputerLogged && CallsAdjutant(o) && !fe.Abandoned()) AdjutantWork(n, fe, o.Kind);
  return true;
}

}  // namespace ov
