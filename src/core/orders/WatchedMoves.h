#pragma once
// What the watching side learns of a move it did not order (the computer's, an adjutant's):
// one action log line that names only what that side has sighted.

#include <cstdint>
#include <string>

#include "state/Game.h"

namespace ov {

// The line for unit's move from hex from to where it stands now; seenBefore: the watching
// side saw it before it moved. Empty when the side saw it neither before nor after.
std::string WatchedMoveLine(const Game& g, int32_t unit, int32_t from, bool seenBefore);

}  // namespace ov
