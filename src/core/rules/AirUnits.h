#pragma once
// Air-to-air odds and the air units ready for a mission.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t AirReadyToFly = 1;

// Air combat column 1..5 of unitA against unitB by their air-to-air strengths; 5 when B
// has none.
int32_t AirOdds(const Game& g, int32_t unitA, int32_t unitB);

// The side's units in play on that mission, active by this turn and ready, in unit order.
std::vector<int32_t> AirUnitsOfMission(const Game& g, int32_t side, int32_t mission);

}  // namespace ov
