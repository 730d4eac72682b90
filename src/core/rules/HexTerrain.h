#pragma once
// What the terrain of a hex is made of: its symbols' terrain types, the hexsides along
// which rivers, roads and rails run, its bridges, and the terrain that governs movement
// and defence.

#include <array>
#include <cstdint>
#include <string>

#include "state/Game.h"
#include "state/Vocab.h"

namespace ov {

// Per direction 1..6; entry 0 is unused unless said otherwise.
using SideFlags = std::array<int32_t, 7>;

struct TerrainList {
  int32_t Count = 0;
  std::array<int32_t, 7> Codes{};             // top layer first
  std::array<bool, TerrainTypeCount> Present{};  // by terrain code 0..15
};

struct RiverSides {
  int32_t Count = 0;  // flags set, major and minor
  SideFlags Major{};
  SideFlags Minor{};
};

// Roads or rails: 1 along a major road or heavy rail, 2 along a minor road or light rail only.
struct LineSides {
  int32_t Count = 0;  // flags set
  SideFlags Side{};
};

struct BridgeSides {
  bool Any = false;
  SideFlags Road{};  // entry 0 is the number of bridged hexsides
  SideFlags Rail{};
};

// Movement terrain codes beyond the terrain types.
inline constexpr int32_t MoveTerCity = 20;
inline constexpr int32_t MoveTerTown = 21;

// The terrain symbol of a layer, or nullptr for an empty layer or a number outside the table.
const TerSymRec* LayerSymbol(const Game& g, int32_t symbol);

// The terrain types of the layers from 6 down to 0, empty layers and type 0 left out.
TerrainList HexTerrainList(const Game& g, int32_t hex);

bool HexHasForest(const Game& g, int32_t hex);
bool HexHasRail(const Game& g, int32_t hex);
bool HexHasRoad(const Game& g, int32_t hex);

RiverSides HexRiverSides(const Game& g, int32_t hex);
LineSides HexRailSides(const Game& g, int32_t hex);
LineSides HexRoadSides(const Game& g, int32_t hex);
BridgeSides HexBridgeSides(const Game& g, int32_t hex);

// 0 none, 1 road bridge only, 2 rail bridge only, 3 both.
int32_t HexBridgeKind(const Game& g, int32_t hex);

// The city record of the hex when it is a city or town, else 0.
int32_t HexCity(const Game& g, int32_t hex);

// The terrain that governs entering the hex: -1 without area terrain, MoveTerCity or
// MoveTerTown for a city or town, else the highest area layer's type.
int32_t HexMoveTerrain(const Game& g, int32_t hex);

// " Light Forest, Major Road " and the like, for the hex bar.
std::string HexTerrainText(const Game& g, int32_t hex);

// 0..4: the best terrain defence, +1 in a city, +3 fortified while German-held.
int32_t HexDefTerrain(const Game& g, int32_t hex);

}  // namespace ov
