#pragma once
// What stands in a hex: the units of its stack (top first) and who holds it.

#include <cstdint>
#include <span>

#include "state/Game.h"

namespace ov {

// The unit numbers of the hex's stack, top first; empty for an index off the map.
std::span<const int32_t> StackOf(const Game& g, int32_t hex);

// The side of the top unit, 0 for an empty hex.
int32_t HexOwner(const Game& g, int32_t hex);

// The first unit in stack order that is not an air unit; 0 if none.
int32_t HexTopGround(const Game& g, int32_t hex);
int32_t HexTopGroundSide(const Game& g, int32_t hex);
// The first unit that is neither air nor naval; 0 if none.
int32_t HexTopLand(const Game& g, int32_t hex);
bool HexHasNaval(const Game& g, int32_t hex);

// The first unit with demolition charges; 0 if none.
int32_t HexDemoUnit(const Game& g, int32_t hex);
// The HQ of the highest echelon (smallest UnitSize), the first on ties; 0 if none.
int32_t HexBestHQ(const Game& g, int32_t hex);
// The first Pontoon Bridge unit; 0 if none.
int32_t HexPontoon(const Game& g, int32_t hex);

// The hex holds units and its top unit is of the other side than unit.
bool IsEnemyOccupied(const Game& g, int32_t unit, int32_t hex);
// In direction order, the top unit of the first neighbour held by another side; 0 if none.
int32_t AdjacentEnemyUnit(const Game& g, int32_t hex, int32_t side);

// Units of side in the hex with anti-air capability.
int32_t CountAAA(const Game& g, int32_t hex, int32_t side);
// Units of the two air classes in the hex.
int32_t HexAirCount(const Game& g, int32_t hex);

// The hex of the first city named exactly "Warsaw" that lies on the map; -1 when none.
int32_t WarsawHex(const Game& g);

}  // namespace ov
