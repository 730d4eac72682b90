#pragma once
// The map's markers, each switched on and off from the Display menu (ViewState::MapMarkers).

#include <cstdint>

namespace ov {

enum MapMarker : int32_t {
  MarkOutOfSupply = 1,   // units out of command and supply
  MarkMoved = 2,         // stacks that have moved this side-turn
  MarkAttacked = 4,      // stacks that have attacked this side-turn
  MarkHeld = 8,          // stacks put on hold
  MarkBlownBridge = 16,  // bridges and rail lines blown or bombed
  MarkHQRadius = 32,     // the selected HQ's command radius
};
inline constexpr int32_t AllMapMarkers = 63;

}  // namespace ov
