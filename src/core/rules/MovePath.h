#pragma once
// The path a move is animated along, traced back over the reach marks.

#include <cstdint>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t PathTooLong = -1;
inline constexpr int32_t PathNoWayBack = -2;

// Traces from dest back to start into RouteList (dest first, start last) and returns the
// number of hexes, or PathTooLong (more than 150) or PathNoWayBack. A unit on rail follows
// rail lines within its wave, an air unit flies straight, any other unit steps down the
// reach costs, keeping to its wave where it can.
int32_t TracePath(Game& g, int32_t unit, int32_t start, int32_t dest);

}  // namespace ov
