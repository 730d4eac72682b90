#pragma once
// Lines across the hex map as a battle source draws them: the straightest chain of hexes
// between two hexes, and the hexsides a chain of hexes marks for a road or rail (through
// the hexes) or for a river (along one bank of them).

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov::src {

// Hexside set: bit d-1 for direction d.
inline constexpr unsigned SideBit(int32_t dir) { return 1u << (dir - 1); }

// The hexes from a to b inclusive along the straightest line of adjacent hexes (rounded
// from the straight line between the hex centres; ties lean to the west, then north).
std::vector<int32_t> HexLine(const Game& g, int32_t a, int32_t b);

// Waypoints joined by HexLine; each waypoint appears once.
std::vector<int32_t> HexChain(const Game& g, const std::vector<int32_t>& waypoints);

// The side of `from` that faces `to`, 0 when they are not adjacent.
int32_t SideTowards(const Game& g, int32_t from, int32_t to);

// For every hex the hexsides a road or rail through the chain crosses: between each pair
// of consecutive hexes, in both hexes. sides is indexed by hex.
void MarkThrough(const Game& g, const std::vector<int32_t>& chain, std::vector<unsigned>& sides);

// A river along one bank of the chain: the hexsides on the right (or left) hand of someone
// walking the chain, in the chain hex and in the hex across. The ends count as if the walk
// went straight on through them.
enum class Hand { Left, Right };
void MarkBank(const Game& g, const std::vector<int32_t>& chain, Hand hand, std::vector<unsigned>& sides);

}  // namespace ov::src
