#pragma once
// How much may stand in one hex.

#include <cstdint>
#include <span>

#include "state/Game.h"

namespace ov {

// Kinds of unit for StackingRoom.
enum StackKind : int32_t { StackHQ = 1, StackGround = 2, StackAir = 3 };

// True when unit, or with unit 0 every unit of list, may join the hex: at most 20 units (16
// in a city or town), 4 HQs, 8 air units, and 8 other units for the German side or 6 for
// the Soviet side (2 fewer in a city or town). The side is that of the units joining.
bool StackingAllows(const Game& g, int32_t hex, int32_t unit, std::span<const int32_t> list = {});

// The same test for one more unit of kind for side.
bool StackingRoom(const Game& g, int32_t hex, int32_t kind, int32_t side);

// The units of a list as the stacking test counts them, to test one list against many hexes.
struct JoiningUnits {
  int32_t Air = 0;
  int32_t HQ = 0;
  int32_t Ground = 0;
  int32_t Side = 0;  // of the first unit; 0 when nothing joins
};
JoiningUnits CountJoining(const Game& g, int32_t unit, std::span<const int32_t> list = {});
bool StackingAllowsJoining(const Game& g, int32_t hex, const JoiningUnits& joining);

}  // namespace ov
