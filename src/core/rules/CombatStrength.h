#pragma once
// What each side brings to a ground combat: the strength of the attacking and the
// defending hex, ranged fire from nearby units, armour, and the step values losses are
// counted in.

#include <cstdint>
#include <span>

#include "state/Game.h"

namespace ov {

enum CombatKind : int32_t { CombatAttack = 1, CombatDefence = 2 };
// Which half of CombatLists.
enum CombatSide : int32_t { AttackerList = 0, DefenderList = 1 };

// Attack (kind 1) or defence (kind 2) strength of the hex; any other kind gives 0. The
// attack is made by the hex's stack, or by the selected unit alone in Unit mode, whatever
// hex is given.
int32_t HexCombatStrength(const Game& g, int32_t hex, int32_t kind);
// The attack strength of the hex's whole stack, whatever the command mode (the attack scans').
int32_t StackAttackStrength(const Game& g, int32_t hex);
// The same for the combat being resolved: the units that count become that half of CombatLists.
int32_t RecordCombatStrength(Game& g, int32_t hex, int32_t kind);

// The unit of unit's side with ranged fire that reaches target (attacking) or the unit's
// own hex (defending), the nearest first and the lowest number on ties; 0 when none, or
// when unit is 0 or Rabble.
int32_t RangedFireSupport(const Game& g, int32_t unit, bool attacking, int32_t target = NoHex);

// Armour of the attack (the moving stack's armoured attack strength; hex is not read) or
// of the defending hex (its armoured defence strength, Luftwaffe units left out).
int32_t ArmourValue(const Game& g, int32_t hex, bool attacking);

// A unit's step value: the larger of its two strengths.
int32_t UnitAttackValue(const Game& g, int32_t unit);
// The summed step value of the list's non-air units.
int32_t ListAttackValue(const Game& g, std::span<const int32_t> list);

// The units of one half of CombatLists.
std::span<const int32_t> CombatList(const Game& g, int32_t which);
// The average efficiency of that half's non-HQ units; 0 for none.
int32_t ListAvgEfficiency(const Game& g, int32_t which);

}  // namespace ov
