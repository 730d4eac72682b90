#pragma once
// The markers the map draws over the counters, as plain data: which of a hex's stacks are
// out of command and supply, have moved, attacked or are held, which hexes hold a blown
// bridge or rail line, and which the selected HQ commands. Only switched-on markers count.

#include <cstdint>
#include <vector>

#include "frontend/Commands.h"
#include "state/Game.h"

namespace ov {

// The MapMarker bit a Display menu switch turns on and off; 0 for other commands.
int32_t MarkerOfCommand(Cmd c);

// The side whose units are marked: the side watching a replay, the human side against the
// computer, else the side to move.
int32_t MarkerSide(const Game& g);

// The MapMarker bits of the hex for side's units (MarkHQRadius is never among them).
int32_t HexMarkers(const Game& g, int32_t hex, int32_t side);

// The hexes of the command net the selected HQ would spread from where it stands, one flag
// per hex; empty when the marker is off or the selection is no HQ of the marked side.
std::vector<char> HQRadiusHexes(const Game& g);

}  // namespace ov
