#pragma once
// The stress battle: a battle source generated to the limits (a 150 x 150 map crossed by
// rivers, roads and rails, 900 units in full HQ trees with reinforcements, air wings and
// flotillas) for benchmarks and soak runs. The same seed gives the same source, and the source
// always compiles.
// A smaller size (MinStressSize up to 150 hexes a side) scales the map's features and the
// ground forces down with it; the HQ trees, air wings and flotillas stay whole.

#include <cstdint>
#include <string>

namespace ov {

inline constexpr int32_t MinStressSize = 50;

std::string StressBattleSource(uint32_t seed, int32_t size = 150);

}  // namespace ov
