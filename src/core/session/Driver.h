#pragma once
// The session driver runs a battle side-turn by side-turn above the orders and the computer.
// A side a player holds waits for his orders; after each the driver takes, as top-level steps of
// their own, what follows by itself: the work of an adjutant he called, and the side-turns of
// the sides the computer holds. Their orders go through Apply like the player's and are logged
// as the computer's, so that a replay carries them out again. The window, the headless runner,
// the loads of logged games and the hand-over check all go through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/Frontend.h"
#include "orders/BattleStart.h"
#include "state/Game.h"

namespace ov {

// Who holds a side: a player, or the computer with a style (0: the battle's own).
struct Seat {
  bool Computer = false;
  int32_t Style = 0;
};
using Seats = std::array<Seat, 3>;  // [side]; entry 0 unused

// The seats of g's battle: the computer holds Set.ComputerSide, the players the rest.
Seats BattleSeats(const Game& g);

// The side to move is the computer's, in a battle in play, while nobody acts.
bool ComputerTurnDue(const Game& g, const Seats& seats);
// The same for the battle the window shows (a map in play, not the editor), by its own seats.
bool ComputerTurnPending(const Game& g);

// One side-turn of the computer, when one is due; true when it played. It stops part way once
// the player asks to leave.
bool PlayComputerSideTurn(Game& g, Frontend& fe, const Seats& seats);

// The computer's side-turns, one after another, until a player's side is to move, the battle
// ends or the player asks to leave.
void PlayComputerSideTurns(Game& g, Frontend& fe, const Seats& seats);

// A player's order, carried out through Apply, and what follows it: the adjutant's work when
// the order called one, then the computer's side-turns. True when the order was carried out.
bool GivePlayerOrder(Game& g, Frontend& fe, const Order& o);

// A new battle begun with the choices, and the computer's side-turns when it moves first.
void BeginBattleSession(Game& g, Frontend& fe, const BattleChoice& c);

// Takes up the computer's side-turn where it stopped (the player asked to leave and stayed, or a
// game saved in it was loaded), and plays on until a player's side is to move.
void ResumeComputerTurn(Game& g, Frontend& fe);

// A battle's replay from its start: n begun as its record began, with the dice seeded from seed.
// A record without the computer's orders (computerLogged false) has the computer's first
// side-turn played again from the dice, as it was then.
void BeginReplay(Game& n, Frontend& fe, uint32_t seed, bool computerLogged);

// Carries out orders on n, a battle where they begin, with the hand-overs recorded between them
// (links count orders from that same place). In a record without the computer's orders, the
// adjutants' work and the computer's side-turns are played again between them from the dice. The
// number of orders carried out: all of them, or those before the first refused.
size_t ReplayOrders(Game& n, Frontend& fe, std::span<const Order> orders, std::span<const HandOverLink> links);

// One order of a replay the window shows, and in such a record the adjutant's work it called.
bool ReplayOrder(Game& n, Frontend& fe, const Order& o);

}  // namespace ov
