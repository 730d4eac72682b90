#pragma once
// The references a loaded file makes between its tables. Every index is checked here,
// once, so that nothing later dereferences a value a damaged file brought in.

#include <cstdint>
#include <string>

#include "state/Game.h"

namespace ov {

// The reason a count read from a file does not fit its table; empty when it fits.
std::string CountError(const std::string& what, int32_t count, int32_t capacity);

// The first reference of unit n that points nowhere (side, hex, group); empty when none.
std::string UnitRefError(const Game& g, int32_t n);

// The first reference of the scenario tables that points nowhere; empty when none.
std::string ScenarioRefError(const Game& g);

}  // namespace ov
