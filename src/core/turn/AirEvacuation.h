#pragma once
// Air units caught in a hex their side is losing: they fly off to a friendly airfield
// within half their range, or are destroyed where they stand.

#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Each air unit of hex, in stack order, relocates to the first airfield in index order
// within BaseMP / 2 hexes that its side holds (by its units, else by its zone of control,
// else nobody's) and that has room for it. A unit that finds none stays.
void EvacuateAir(Game& g, Frontend& fe, int32_t hex);

// Every air unit still in hex takes a loss it cannot survive; the number destroyed.
int32_t DestroyAir(Game& g, int32_t hex);

}  // namespace ov
