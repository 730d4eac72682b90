/*
 * Plain functions without state that turn a pace into its caption, the next menu choice and the
 * length of a wait, and a kept number back into a pace.
 */
#include "state/ComputerPace.h"

#include <algorithm>

namespace ov {

namespace {

// Fast keeps a glimpse of each move and message: a quarter of the wait, never more than this.
constexpr int FastShare = 4;
constexpr int FastMaxMs = 300;

}  // namespace

std::string_view ComputerPaceCaption(ComputerPace p) {
  switch (p) {
    case ComputerPace::Fast: return "Computer moves: Fast";
    case ComputerPace::Instant: return "Computer moves: Instant";
    case ComputerPace::WatchEachMove: break;
  }
  return "Computer moves: Watch each move";
}

ComputerPace NextComputerPace(ComputerPace p) {
  switch (p) {
    case ComputerPace::WatchEachMove: return ComputerPace::Fast;
    case ComputerPace::Fast: return ComputerPace::Instant;
    case ComputerPace::Instant: break;
  }
  return ComputerPace::WatchEachMove;
}

std::optional<ComputerPace> ComputerPaceOf(int64_t value) {
  // The test runs on all 64 bits before the cast, which could otherwise wrap a value such as
  // 4294967296 to 0.
  if (value < static_cast<int64_t>(ComputerPace::WatchEachMove) || value > static_cast<int64_t>(ComputerPace::Instant)) {
    return std::nullopt;
  }
  return static_cast<ComputerPace>(value);
}

int ComputerWaitMs(ComputerPace p, int ms) {
  switch (p) {
    // A wait of 800 ms becomes 200; one of 2000 ms would give 500 and is held at 300.
    case ComputerPace::Fast: return std::min(ms / FastShare, FastMaxMs);
    case ComputerPace::Instant: return 0;
    case ComputerPace::WatchEachMove: break;
  }
  return ms;
}

bool ComputerSoundHolds(ComputerPace p) { return p == ComputerPace::WatchEachMove; }

}  // namespace ov
