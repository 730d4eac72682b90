#pragma once
// The game's one random generator. Every draw is r mod n with r uniform in 0..2^31-1.
// Tests may seed it or script the exact values of r.

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace ov {

class Random {
 public:
  Random();                       // seeded from the clock
  explicit Random(uint32_t seed);

  void Seed(uint32_t seed);
  void SeedFromClock();
  // A seed taken from the clock, for a new battle to record.
  static uint32_t ClockSeed();

  uint32_t SeedValue() const { return SeedUsed; }
  // Values the generator has produced since it was seeded (scripted values not counted).
  uint64_t Draws() const { return Drawn; }
  // Skips n values, as if they had been drawn: a generator seeded alike and advanced by the
  // same count draws the same values from then on.
  void Discard(uint64_t n);
  size_t ScriptedLeft() const { return Scripted.size(); }

  int32_t Next();                 // 0..2^31-1; a scripted value first, if any
  int32_t Draw(int32_t n);        // Next() mod n; 0 when n <= 0

  // The next draws return these raw values, in order, before the generator resumes.
  void Script(const std::vector<int32_t>& values);
  bool ScriptEmpty() const { return Scripted.empty(); }

 private:
  std::mt19937 Engine;
  uint32_t SeedUsed = 0;
  uint64_t Drawn = 0;
  std::deque<int32_t> Scripted;
};

}  // namespace ov
