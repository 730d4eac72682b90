#pragma once
// What the computer reads from a hex when it weighs a move: the enemies beside it, the odds
// an attack from it would get, whether it is safe, forests, objectives and fortifications.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

// The neighbours of hex (direction order) held by the other side than side.
std::vector<int32_t> EnemyNeighbourHexes(const Game& g, int32_t hex, int32_t side);

// The odds column an attack of strength attack from fromHex on defHex would roughly get:
// the strength ratio with the attacker's ranged fire, less terrain, with the sappers', river,
// air support and armour shifts; 1..15.
int32_t EstimateColumn(const Game& g, int32_t attack, int32_t fromHex, int32_t defHex);

enum EstimateMode : int32_t { EstimateBest = 1, EstimateWorst = 2 };
// The best (mode 1) or worst (mode 2) estimated column of the unit attacking from hex, joined
// by the stack already there, over hex's enemy neighbours; 0 when hex has none or the unit's
// hex has no attack strength.
int32_t EstimateOdds(const Game& g, int32_t unit, int32_t hex, int32_t mode);

// No hex of another side within 3 steps (and 5 rows plus columns) has more attack strength
// than hex's defence plus one.
bool IsSafeHex(const Game& g, int32_t hex, int32_t side);

// Rows plus columns to the nearest forest hex; 999 when none lies within that many. Only the
// hexes within are looked at.
int32_t ForestDistance(const Game& g, int32_t hex, int32_t within);

enum VPAdjacentMode : int32_t { VPHeldByEnemy = 1, VPHeldByOwn = 2 };
// A neighbour of hex has victory points and is held by the other side than the side to move
// (mode 1) or by the side to move (mode 2).
bool VPAdjacent(const Game& g, int32_t hex, int32_t mode);

// A German fortified hex is no longer worth holding: a fortified neighbour is held by the
// enemy, more than one is empty, or an empty one lies outside the German zone of control alone.
bool FortExposed(const Game& g, int32_t hex);

// Where a German unit that need not hold falls back to: the nearest victory-point hex holding
// units west of hex, else the nearest anywhere; -1 when none. hex is a hex of the map.
int32_t GermanFallbackTarget(const Game& g, int32_t hex);

}  // namespace ov
