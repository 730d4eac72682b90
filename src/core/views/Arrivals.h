#pragma once
// The reinforcements that arrived as the side-turn began, for the message that announces them.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

struct ArrivalRow {
  int32_t Unit = 0;
  int32_t Hex = NoHex;
  std::string Text;  // the unit's name and its hex: "2nd Tank Corps at 12,07"
};

// The side to move's units due this turn that stand on the hexes where reinforcements arrived,
// hex by hex in the order they arrived at.
std::vector<ArrivalRow> ArrivalRows(const Game& g);

}  // namespace ov
