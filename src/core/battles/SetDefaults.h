#pragma once
// What a battle source gets without saying: with the default symbol set, the set's
// terrain classification, the special symbols a new map gets and the legend of ground
// keys; with any other set, none of them.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "state/Game.h"

namespace ov::src {

TerSymRec DefaultTerSym(bool defaultSet, int32_t n);
int32_t DefaultTerSymCount(bool defaultSet);
std::array<int32_t, SpecSymCount> DefaultSpecSym(bool defaultSet);
// Ground keys of the terrain rows and their symbols.
std::vector<std::pair<char, int32_t>> DefaultLegend(bool defaultSet);

}  // namespace ov::src
