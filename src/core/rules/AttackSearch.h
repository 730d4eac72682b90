#pragma once
// Finding attacks for the automatic attack scans of the standing orders, the adjutants
// and the computer opponent.

#include <array>
#include <cstdint>

#include "state/Game.h"

namespace ov {

// AIPlaying of an adjutant acting for the player: the side + this.
inline constexpr int32_t AdjutantFlag = 100;

// Per direction 1..6 the neighbour of a unit's hex held by the other side, else NoHex;
// entry 0 is unused.
using EnemyNeighbours = std::array<int32_t, 7>;

// The computer plays the side to move (not the player, nor an adjutant acting for him).
inline bool ComputerMoving(const Game& g) { return g.Play.AIPlaying > 0 && g.Play.AIPlaying < AdjutantFlag; }

// The style the computer plays with now: the one it was given for this side-turn, else the battle's.
inline int32_t ComputerStyle(const Game& g) { return g.Play.ActingStyle != 0 ? g.Play.ActingStyle : g.Set.AIStyle; }

// The lowest odds column automatic attacks accept: the side's standing order while the
// player or an adjutant acts; while the computer plays, by its style, one lower on one
// roll in four.
int32_t AutoAttackMinOdds(Game& g);

EnemyNeighbours ListEnemyNeighbours(const Game& g, int32_t unit);

// The first enemy neighbour of unit, in direction order, that hex can attack at exactly
// column; -1 when there is none or hex has no attack strength.
// Some stack of the side to move has strength to attack and an enemy beside it.
bool AnyStackCanAttack(const Game& g);

int32_t FindAttackAtOdds(Game& g, int32_t column, int32_t unit, int32_t hex);

}  // namespace ov
