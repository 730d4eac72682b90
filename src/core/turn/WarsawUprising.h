#pragma once
// The Warsaw uprising: it breaks out when Soviet units in command and supply come within
// five hexes of the city, costs a German garrison a step every Soviet End Turn, and ends
// by chance or when Soviet units hold the city.

#include <cstdint>

#include "frontend/Outcome.h"
#include "state/Game.h"

namespace ov {

inline constexpr int32_t SoundUprising = 22;
inline constexpr int32_t UprisingOver = 100;

// The Soviet End Turn's step of the uprising, and its announcement with sound 22; nothing
// for a battle without Warsaw.
Outcome WarsawUprising(Game& g);

// Warsaw's hex while the uprising is under way, else NoHex.
int32_t UprisingHex(const Game& g);

}  // namespace ov
