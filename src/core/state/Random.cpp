/*
 * Wraps a Mersenne Twister so that a sequence can be repeated from its seed and draw count, with a
 * queue of scripted values served first.
 */
#include "state/Random.h"

#include <chrono>

namespace ov {

Random::Random() { SeedFromClock(); }

Random::Random(uint32_t seed) { Seed(seed); }

void Random::Seed(uint32_t seed) {
  Engine.seed(seed);
  SeedUsed = seed;
  Drawn = 0;
  // Values left in the script would otherwise come out before the new seed's first draw.
  Scripted.clear();
}

uint32_t Random::ClockSeed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

void Random::SeedFromClock() { Seed(ClockSeed()); }

void Random::Discard(uint64_t n) {
  Engine.discard(n);
  Drawn += n;
}

int32_t Random::Next() {
  if (!Scripted.empty()) {
    const int32_t v = Scripted.front();
    Scripted.pop_front();
    return v;
  }
  ++Drawn;
  // Dropping one of the 32 bits keeps the result from turning negative.
  return static_cast<int32_t>(Engine() >> 1);
}

int32_t Random::Draw(int32_t n) {
  // A value is used up even when n <= 0.
  const int32_t r = Next();
  return n > 0 ? r % n : 0;
}

void Random::Script(const std::vector<int32_t>& values) { Scripted.insert(Scripted.end(), values.begin(), values.end()); }

}  // namespace ov
