#pragma once
// Painting the ground: the primary terrain symbol of a hex, its six secondary layers, and
// the fill of an area of equal primary terrain.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

// Gives hex the primary symbol sym; the map border symbol also empties its layers. True
// when the hex changed.
bool PlaceTerrain(Game& g, int32_t hex, int32_t sym);

// Adds the secondary symbol sym to hex. Replace mode puts it in the first layer holding a
// symbol of its terrain type (nothing when there is none); add mode puts it in the first
// empty layer of 1..5, else over layer 6, unless the hex already shows it. True when the
// hex changed.
bool AddTerrain(Game& g, int32_t hex, int32_t sym, bool replaceMode);

// Whether the set's symbol sym is one drawn over a hex's ground (a road, rail, river,
// bridge or overlay). A symbol whose name the default plan does not know may be either.
bool SecondaryTerrainSymbol(const Game& g, int32_t sym);

// Empties the highest layer that holds a symbol. True when there was one.
bool RemoveTopTerrain(Game& g, int32_t hex);

// The hexes a fill from hex repaints: all of them when the whole map shares one primary
// symbol, else those joined to hex through left, right, upper and lower neighbours of the
// row and column grid with hex's primary symbol, in ascending order.
std::vector<int32_t> FillRegion(const Game& g, int32_t hex);

// Gives every hex of region the primary symbol sym; the secondary layers stay.
void FillTerrain(Game& g, const std::vector<int32_t>& region, int32_t sym);

// The palette's classification of a terrain symbol: its terrain type, and the hexsides
// (directions 1..6) it connects, whose count follows each toggle. False for a symbol
// outside the table or a type outside 0..15.
bool SetTerrainClass(Game& g, int32_t sym, int32_t terType);
bool ToggleTerrainSide(Game& g, int32_t sym, int dir);

}  // namespace ov
