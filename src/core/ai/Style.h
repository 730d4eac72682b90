#pragma once
// The computer's temper: the style of one decision, how far the battle has run, and the
// chance test that holds risky air missions back early in a battle.

#include <cstdint>

#include "state/Game.h"

namespace ov {

enum AIStyles : int32_t { StyleBalanced = 1, StyleAggressive = 2, StyleDefensive = 3 };

// The style of one decision: Aggressive and Defensive as set; Balanced draws anew each call,
// Defensive 71 times in 100, else Aggressive.
int32_t EffectiveStyle(Game& g);

// The quarter of the battle, 1..4, by the turn reached.
int32_t GameProgress(const Game& g);

// A roll of 1..100, 10 higher for an Aggressive and 10 lower for a Defensive decision.
int32_t ChanceRoll(Game& g, int32_t style);

// Whether a roll n holds an action back at that progress: below 75, 50, 25 in the first three
// quarters, never in the last.
bool ChanceHoldsBack(int32_t progress, int32_t n);

// The chance test: a style is drawn, then a roll; true when the action is dropped. The last
// quarter drops nothing and draws nothing.
bool ChanceTestDrops(Game& g);

}  // namespace ov
