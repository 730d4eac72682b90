#pragma once
// What the players are told about the battle beyond its tables: the account of the last
// ground combat, the history of events and how each side-turn ended. They live in the play state, so that undo and
// a replay keep them in step with the battle.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Records.h"

namespace ov {

// One modifier of a combat and why it applies.
struct CombatTerm {
  std::string Cause;
  int32_t Value = 0;
  bool operator==(const CombatTerm&) const = default;
};

// How the last ground combat went, step by step, as the combat report tells it.
struct CombatAccount {
  int32_t AtkHex = NoHex;  // NoHex: no combat fought yet
  int32_t DefHex = NoHex;
  int32_t AtkSide = 0;
  bool Fought = false;        // false when the hex held air units only
  int32_t AtkStrength = 0;    // ranged fire support included
  int32_t DefStrength = 0;
  int32_t HalvedDefenders = 0;  // defenders out of command and supply, at half strength
  int32_t RatioColumn = 0;    // the column of the strength ratio alone
  std::vector<CombatTerm> ColumnShifts;
  int32_t Column = 0;         // after the shifts, 1..15
  int32_t Die = 0;            // 0..11
  std::vector<CombatTerm> DieShifts;
  int32_t Row = 0;            // the modified roll, 0..11
  int32_t AtkCode = 0;        // the table's result codes
  int32_t DefCode = 0;
  int32_t AtkSteps = 0;       // steps lost, a short retreat's extra step included
  int32_t DefSteps = 0;
  bool AtkDestroyed = false;
  bool DefDestroyed = false;
  int32_t AtkRetreat = 0;     // hexes of a retreat that stood; 0 none
  int32_t DefRetreat = 0;
  std::string Result;         // the loss line
  bool operator==(const CombatAccount&) const = default;
};

enum class EventKind : int32_t {
  Weather = 1,
  Reinforcements = 2,
  Uprising = 3,
  BridgeBlown = 4,
  Repaired = 5,
  CityDamaged = 6,
};

// Bits of BattleEvent::KnownTo.
inline constexpr int32_t KnownToSide(int32_t side) { return 1 << side; }
inline constexpr int32_t KnownToBoth = KnownToSide(1) | KnownToSide(2);

struct BattleEvent {
  int32_t Turn = 0;
  int32_t Side = 0;  // the side-turn it happened in
  EventKind Kind = EventKind::Weather;
  int32_t Hex = NoHex;
  int32_t KnownTo = KnownToBoth;
  std::string Text;
  bool operator==(const BattleEvent&) const = default;
};

// How a side-turn ended: the turn's weather and the victory points each side held.
struct SideTurnMark {
  int32_t Turn = 0;
  int32_t Side = 0;
  int32_t Weather = 0;
  std::array<int32_t, 3> Points{};  // [side]; entry 0 unused
  bool operator==(const SideTurnMark&) const = default;
};

}  // namespace ov
