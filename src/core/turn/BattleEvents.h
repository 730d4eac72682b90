#pragma once
// The battle's lasting history of events (the uprising, reinforcements, blown bridges,
// repairs, damaged cities, the weather), which both sides read in the Events window, each
// as far as it may know.

#include <cstdint>
#include <string>

#include "state/Game.h"

namespace ov {

// Adds an event of the turn in play for the sides in knownTo (KnownToSide bits); side is
// the side-turn it happened in, 0 for the game turn as a whole.
void NoteEvent(Game& g, EventKind kind, int32_t side, int32_t hex, int32_t knownTo, std::string text);

// Keeps how the side-turn in play ends (the weather and the points each side holds) for the
// turn track.
void NoteSideTurnEnd(Game& g);

// "Weather: Clear" .. "Weather: Heavy Rain".
std::string WeatherEventText(int32_t weather);

}  // namespace ov
