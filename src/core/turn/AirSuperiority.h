#pragma once
// Which side's fighters rule the sky over each hex (AirSupSide).

#include <cstdint>

namespace ov {

struct Game;

enum AirSuperiorityMode : int32_t {
  AirSupTurnStart = 0,     // only the other side's superiority wings that are ready
  AirSupAfterMissions = 1  // both sides' wings that are ready or have flown
};

// Sums the air-to-air strength of the counted superiority wings over every playable hex in
// their radius (BaseMP / 2), German positive and Soviet negative; the sign gives the side.
void ComputeAirSuperiority(Game& g, int32_t mode);

}  // namespace ov
