#pragma once
// The two sides' move rules: each scores staying put and every candidate hex, and a candidate
// must beat staying strictly; among equal candidates the lowest hex index wins. The Soviet side
// drives at its HQs' objectives; the German side holds victory-point hexes, fortifications and
// towns and falls back on its objectives.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// Staying in the present hex, for the Soviet rule. roadPath: the HQ follows a road route
// marked in PathMark.
int32_t SovietStayScore(const Game& g, int32_t unit, int32_t task, int32_t target, bool roadPath);
// The hex the selected Soviet unit moves to in the task, or -1 to stay.
int32_t SovietMoveChoice(const Game& g, int32_t unit, int32_t task, bool roadPath);

inline constexpr int32_t GermanHolds = 9999;
int32_t GermanStayScore(const Game& g, int32_t unit);
int32_t GermanMoveChoice(const Game& g, int32_t unit, int32_t task);

// The bonus for joining the stack of hex: an HQ seeks company but no other HQ, a support unit
// company without ships.
int32_t StackBonus(const Game& g, int32_t unit, int32_t task, int32_t hex);

}  // namespace ov
