#pragma once
// The odds column of a ground attack: the strength ratio of the two hexes, shifted for
// terrain, fortifications and sappers, rivers, air support, armour, isolation and
// efficiency, and blurred by the fog of war while defenders are hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t FirstOddsColumn = 1;  // "1/4"
inline constexpr int32_t LastOddsColumn = 15;  // "10/1"

// Odds column 1..15 of an attack from atkHex on defHex. fog non-zero blurs the column by
// the variable fog of war, the same way every time for the same two hexes.
int32_t PredictOdds(const Game& g, int32_t atkHex, int32_t defHex, int32_t fog);
// The odds of the attack being resolved: CombatLists and the two supporting ranged-fire
// units are recorded, and the efficiency shift is that of the recorded lists.
int32_t RecordCombatOdds(Game& g, int32_t atkHex, int32_t defHex);
// The same, with the strengths, the column of their ratio and each column shift by cause
// as the combat report tells them; both hexes must be valid.
CombatAccount RecordCombatAccount(Game& g, int32_t atkHex, int32_t defHex);

// The column shifts of an attack by cause, in the order they apply; causes that do not
// shift are left out. record: the efficiency is that of the recorded lists.
std::vector<CombatTerm> ColumnShiftTerms(const Game& g, int32_t atkHex, int32_t defHex, bool record);

// The fog of war's shift for an attack of strength a on d, bounded by VarFogOfWar.
int32_t OddsFogShift(const Game& g, int32_t atkHex, int32_t defHex, int32_t a, int32_t d);

// "1/4" .. "10/1"; "?/?" for anything else.
std::string OddsText(int32_t column);

// 1 when a major river runs along the hexside between the two hexes (marked in either),
// 2 for a minor river, 0 for none.
enum RiverKind : int32_t { NoRiver = 0, MajorRiverSide = 1, MinorRiverSide = 2 };
int32_t RiverBetween(const Game& g, int32_t hexA, int32_t hexB);

// 1 when no neighbour of the held hex holds a ground unit of its side (neighbours with
// only air units count as friendly while the hex is not in an enemy zone of control);
// 0 for an empty hex.
int32_t HexIsolated(const Game& g, int32_t hex);

// Units of the hex that have not yet been in combat, while the variable fog of war is on.
int32_t HiddenDefenders(const Game& g, int32_t hex);

}  // namespace ov
