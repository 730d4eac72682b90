#pragma once
// Changes to the order and membership of a hex's stack (top first).

#include <cstdint>

#include "state/Game.h"

namespace ov {

// Takes unit out of the hex's stack, closing the gap; nothing when it is not there.
void RemoveUnitFromHex(Game& g, int32_t unit, int32_t hex);

// The bottom unit comes to the top (the next-unit-in-hex button).
void RotateHexStack(Game& g, int32_t hex);

// Swaps unit with the top unit of its own hex.
void UnitToTopOfHex(Game& g, int32_t unit);

// In every hex, air units are swapped to the top.
void SortHexStacksAirFirst(Game& g);
// No stack has a ground unit above an air unit.
bool StacksAirFirst(const Game& g);

// Units of the formation group first, otherwise in their order.
void SortHexByFormation(Game& g, int32_t group, int32_t hex);

// Units of UnitClass cls to the bottom, otherwise in their order.
void SortHexClassLast(Game& g, int32_t hex, int32_t cls);

// Every entry one place down, slot 1 left empty (0) for the caller to fill. UnitCnt is
// the caller's; a unit in slot 20 falls off, so the caller checks the stacking first.
void ShiftHexList(Game& g, int32_t hex);

}  // namespace ov
