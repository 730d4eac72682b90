#pragma once
// What the air command dialog lists: the side to move's air units with their group,
// standing mission and readiness, and the missions each may be given.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

// The side to move's air units standing on the map and not withdrawn, in unit order.
std::vector<int32_t> AirCommandUnits(const Game& g);

struct AirCommandRow {
  int32_t Unit = 0;
  std::string Name;
  std::string Group;
  std::string Mission;  // "NF", "AS", "GS", "OB", "Rcn", "Rel"; "--" while inactive
  std::string Status;   // "Ready", "Success", "Aborted", "Lost", "Grounded"; "InActive"
  std::string Base;     // the hex it flies from
  std::string Range;    // its radius in hexes
};
std::vector<AirCommandRow> AirCommandRows(const Game& g);

// The mission names in mission order ("No Fly" .. "Reconnaissance").
const std::vector<std::string>& AirMissionNames();
// The missions 0..4 the unit's type may fly, in mission order.
std::vector<int32_t> AirMissionChoices(const Game& g, int32_t unit);
// Whether its mission may be changed now: active and not yet flown this side-turn.
bool AirMissionChangeable(const Game& g, int32_t unit);

}  // namespace ov
