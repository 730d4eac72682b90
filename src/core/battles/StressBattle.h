#pragma once
// The stress battle: a battle source generated to the limits (a 150 x 150 map crossed by
// rivers, roads and rails, 900 units in full HQ trees with reinforcements, air wings and
// flotillas) for benchmarks and soak runs. The same seed gives the same source.

#include <cstdint>
#include <string>

namespace ov {

std::string StressBattleSource(uint32_t seed);

}  // namespace ov
