#pragma once
// What a battle remembers of its own history: the orders given since it began, the seed
// its dice were drawn from, and the states that replays and undo start from. Orders are
// plain values; what they do is the order layer's (src/core/orders).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ov {

// Every kind of player action that changes a battle in play. The numbers are stored in
// order logs: new kinds are added at the end.
enum class OrderKind : int32_t {
  SelectUnit = 1,     // Unit; Arg 1 centres the map on it
  SelectHex = 2,      // Hex: its top unit, or the next unit of the selected hex
  CommandMode = 3,    // Stack and Unit mode in turn
  NextUnit = 4,
  PrevUnit = 5,
  NextUnitInHex = 6,
  BringToTop = 7,     // Arg: a BringToTopKind
  Move = 8,           // Unit (the selected unit) to Hex
  Attack = 9,         // Unit's stack (Unit mode: Unit) attacks Hex
  ResolveAttacks = 10,  // Arg 1: stacks that moved or are held do not attack
  BoardRail = 11,
  LeaveRail = 12,
  EndTurn = 13,
  AirSuperiority = 14,  // every ready superiority wing of the side flies
  GroundSupport = 15,   // Hex: the own stack supported
  Bombing = 16,         // Hex: the target
  Recon = 17,           // Hex: the centre of the area overflown
  RelocateWing = 18,    // Arg: the air base left; Hex: the airfield reached
  Repair = 19,          // Arg: the hex of the HQ ordering it; Hex: the damaged hex
  Demolish = 20,        // Unit: the selected unit, whose hex is blown up
  AirMission = 21,      // Unit: an air unit; Arg: its standing mission
  AirAdjutant = 22,     // the computer flies the side's air missions
  GroundAdjutant = 23,  // the computer attacks and moves the side's ground units
  Hold = 24,            // the selected stack (Unit mode: unit) is kept from the ground adjutant
  StandingOrders = 25,  // Arg: the side's attack threshold column; Hex: advance after combat, 1 or 0
  Plan = 26,            // the computer's own: Unit's objective (AITarget) Hex and march countdown
                        // (AIObjKind) Arg; Unit 0 only brings the dice to the order's Draws
};
inline constexpr int32_t FirstOrderKind = 1;
inline constexpr int32_t LastOrderKind = 26;

enum BringToTopKind : int32_t { TopLeaders = 1, TopHQs = 2, TopAir = 3 };

struct Order {
  OrderKind Kind = OrderKind::EndTurn;
  int32_t Unit = 0;
  int32_t Hex = 0;
  int32_t Arg = 0;
  // Who gave it: 0 the player; else the computer, as PlayState::AIPlaying stood (the side it
  // plays, or the side + AdjutantFlag for an adjutant), with the style it played (0: the
  // battle's own), so that a replay carries it out as the computer did.
  int32_t By = 0;
  int32_t Style = 0;
  // The computer's: the battle's dice drawn when it gave the order. It draws for its decisions
  // between orders too, and a replay skips as many.
  uint64_t Draws = 0;
  bool operator==(const Order&) const = default;
};

struct BattleSnapshot;  // orders/Snapshot.h

// A state of the battle kept aside and the number of logged orders that led to it.
struct KeptState {
  std::shared_ptr<const BattleSnapshot> State;
  size_t OrderCount = 0;
};

// A play-by-e-mail hand-over: after the first OrderCount orders the side-turn passed to the
// other machine in the hand-over file of this digest, from which the next side-turn's dice follow.
// All-zero Commitment and Secret mean none: files written before dice were committed carry neither.
struct HandOverLink {
  size_t OrderCount = 0;
  std::array<uint8_t, 32> Digest{};
  // The hash of its sender's next secret that the file carried.
  std::array<uint8_t, 32> Commitment{};
  // The secret the receiving side committed to in the file before this one; with the opponent's
  // it seeds the next side-turn's dice, so neither player alone chooses them.
  std::array<uint8_t, 32> Secret{};
  bool operator==(const HandOverLink&) const = default;
};

struct BattleRecord {
  // The log reaches back to the start of the battle, so that scenario, settings, seed and
  // orders rebuild it. False for a battle loaded from a saved game without its log.
  bool FromStart = false;
  uint32_t Seed = 0;
  std::vector<Order> Orders;
  std::vector<HandOverLink> HandOvers;
  // The hash of the secret the last hand-over file of this battle committed its sender to.
  std::array<uint8_t, 32> Commitment{};
  KeptState Start;          // the battle as it began, before its first side-turn
  KeptState UndoBase;       // after the last order that cannot be taken back
  KeptState SideTurnStart;  // as the side-turn being played began
  KeptState LastSideTurn;   // as the side-turn before it began; its orders run to SideTurnStart
  // False while a check replays orders that nobody will take back: no undo states are kept.
  bool KeepUndoStates = true;
  // The computer's and the adjutants' own orders are in the log. False for a battle whose
  // log was written before they were: its replays play them again from the dice.
  bool ComputerLogged = true;
  // An order is being carried out; a second one must wait until it has been.
  bool Applying = false;
  // The dice drawn when the last logged order was carried out: the computer's step ends with a
  // Plan order when it drew more after it.
  uint64_t DrawsLogged = 0;
};

}  // namespace ov
