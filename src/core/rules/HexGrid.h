#pragma once
// Geometry of the hex map: index arithmetic, neighbours, directions, distance and the
// playing area. Hexes are numbered row by row; odd rows sit half a hex to the east.
// Directions 1..6 run clockwise from the upper left: 1 NW, 2 NE, 3 E, 4 SE, 5 SW, 6 W.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

struct RowCol {
  int32_t Row;
  int32_t Col;
};

// Neighbours in direction order; entry 0 is unused.
using NeighbourList = std::array<int32_t, 7>;

struct Direction {
  int32_t DirFrom;  // 1..6, 0 when the hexes are not adjacent
  int32_t DirBack;  // the opposite of DirFrom, 0 when DirFrom is 0
};

inline constexpr int32_t HexDistanceGrid = 1;  // mode of HexDistance: rows plus columns
inline constexpr int32_t HexDistancePath = 0;  // any other mode: steps of the straight path

RowCol HexRowCol(const Game& g, int32_t hex);

// d+3 for 1..3, d-3 for 4..6.
inline constexpr int32_t OppositeDir(int32_t d) { return d <= 3 ? d + 3 : d - 3; }

// The neighbour by index arithmetic alone, or -1 outside 0..HexCount-1. At the first and
// last column the arithmetic runs into the neighbouring rows; the off-map frame keeps the
// rules away from there.
int32_t HexNeighbour(const Game& g, int32_t dir, int32_t hex);

// The six neighbours, NoHex where HexNeighbour gives -1.
NeighbourList ListNeighbours(const Game& g, int32_t hex);

Direction HexDirection(const Game& g, int32_t from, int32_t to);

// Grid mode: |rows| + |cols|. Path mode: the steps of the straight path minus one, so
// a hex and its neighbours are 0 apart; a range R covers a hex when HexDistance + 1 <= R.
int32_t HexDistance(const Game& g, int32_t a, int32_t b, int32_t mode = HexDistancePath);

// The straight path that path-mode HexDistance walks: the hexes entered in order, b last
// (just b when a == b).
std::vector<int32_t> HexPath(const Game& g, int32_t a, int32_t b);

// The hexes a range covers around centre (HexDistance + 1 <= range), in index order. Only
// the rows and columns the range can reach are looked at.
std::vector<int32_t> HexesInRange(const Game& g, int32_t centre, int32_t range);

int32_t UnitDistance(const Game& g, int32_t unitA, int32_t unitB);

// The two outermost rows and columns on each side are a frame off the map.
bool IsOffMap(const Game& g, int32_t hex);
// The outermost ring of the playing area, where reinforcements enter.
bool IsMapEdgeRing(const Game& g, int32_t hex);
// On the map, or an off-map airfield (air units may stand there).
bool IsPlayableHex(const Game& g, int32_t hex);

// Row then column, each at least two digits: row 5, col 12 -> "0512".
std::string HexLabel(const Game& g, int32_t hex);

}  // namespace ov
