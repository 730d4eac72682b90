#pragma once
// The bridges a hex's terrain layers draw, which its bridge records must match. Only the
// default set's bridge symbols are known.

#include <array>
#include <cstdint>

#include "state/Game.h"

namespace ov {

struct DrawnBridge {
  int32_t Sym = NoHex;        // the first such symbol; NoHex when none is drawn
  std::array<bool, 6> Sides{};  // every hexside 1..6 they span
};

// The road (rail false) or rail bridges hex draws.
DrawnBridge DrawnBridgeOf(const Game& g, int32_t hex, bool rail);

}  // namespace ov
