#pragma once
// Working memory of the movement searches (rules/MoveRange, rules/RoadRoute). Not part
// of the battle: it only remembers which hexes the searches marked, so that the next
// search clears just those, and caches what a search reads about the hexes it visits.

#include <array>
#include <cstdint>
#include <vector>

#include "state/Records.h"

namespace ov {

// The hexes whose marks a search wrote. When Unknown, or when the hex table is not the one
// the list was made for, marks may stand anywhere and the next clear covers the whole map.
struct MarkedHexes {
  std::vector<int32_t> Hexes;
  bool Unknown = true;
  const HexRec* Table = nullptr;
  size_t TableSize = 0;
};

// What one step of a reach search needs to know about a hex, read once per search.
struct HexStepInfo {
  int32_t Terrain;        // HexMoveTerrain
  int32_t Owner;          // HexOwner
  int32_t ZocSide;
  int32_t ZocExtra;       // the zone-of-control cost of leaving the hex
  uint8_t Road[7];        // HexRoadSides by direction
  uint8_t Rail[7];        // HexRailSides by direction
  uint8_t MajorRiver;     // bit d-1 for a river along side d
  uint8_t MinorRiver;
  uint8_t RoadBridge;     // bridged sides, none while the hex is bomb damaged
  uint8_t RailBridge;
  bool AnyRiver;
  bool Bombed;
  bool CityDamaged;
  bool StackOk;           // the moving units may stack there
  bool Pontoon;           // a Pontoon Bridge unit of the mover's side stands there
};

// A step out of a hex a reach search has read, worked out once per search.
struct ReachEdge {
  int32_t Next;           // the neighbour's slot; -1 off the table, -2 not yet looked up
  int32_t Result;         // the step's cost for the governing class or its refusal; 0 not yet worked out
  std::array<int32_t, 7> Cost;  // every class's cost
};

// The reach marks of a hex while the search runs; written to the hex table at its end.
struct ReachMark {
  int32_t Dir;
  int32_t Cost;
  std::array<int32_t, 7> ClassCost;
};

// A hex of a road route search.
struct RoadNode {
  int32_t Cost;
  bool Reached;
  uint8_t Road[7];        // HexRoadSides by direction
};

struct SearchScratch {
  MarkedHexes Flood;      // FloodDir, FloodCost, ClassCost
  int32_t ReachUnit = 0;  // the selected unit whose moving list's reach the marks hold; 0 none
  MarkedHexes Path;       // PathMark
  // Per hex: the search that last cached it, and where.
  std::vector<uint32_t> Stamp;
  std::vector<int32_t> Slot;
  uint32_t Epoch = 0;
  std::vector<int32_t> Hexes;     // by slot: the hex
  std::vector<HexStepInfo> Info;  // by slot: what its steps need
  std::vector<ReachEdge> Edges;   // by slot: its six steps
  std::vector<ReachMark> Marks;   // by slot: its marks so far
  std::vector<uint64_t> Open;     // the open hexes of a wave, one bit per hex; empty between waves
  std::vector<RoadNode> Road;     // the hexes a road route search read, by Slot
  std::array<std::vector<int32_t>, 3> RoadOpen;  // road route hexes to expand, by cost modulo 3
};

}  // namespace ov
