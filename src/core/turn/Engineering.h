#pragma once
// Engineering and demolitions: an HQ orders the repair of one damaged hex within its
// command radius per side-turn, finished at that side's End Turn; units with charges blow
// up the rail or bridge of their hex.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/Outcome.h"
#include "state/Game.h"

namespace ov {

inline constexpr int32_t SoundRepair = 25;
inline constexpr int32_t SoundDemolition = 18;

// The HQ of hex that can order a repair now (in command and supply, movement left) when
// some damaged hex qualifies; 0 otherwise.
int32_t EngineeringTarget(const Game& g, int32_t hex);
// The hexes the HQ of hex may have repaired: damaged, in a command and supply net, not
// under repair, within the side's command radius, held by the side or empty and not in an
// enemy zone of control. In index order; empty when hex has no such HQ.
std::vector<int32_t> EngineeringTargets(const Game& g, int32_t hex);

// Why the HQ of fromHex cannot order a repair now, and of target.
std::string WhyNoEngineering(const Game& g, int32_t fromHex);
std::string WhyNoRepair(const Game& g, int32_t fromHex, int32_t target);
// The repair of target is under way; it is finished at this side's End Turn.
Outcome StartRepair(Game& g, int32_t target);
// End Turn: every hex under repair loses its damage, each announced with sound 25.
Outcome EngineeringRepairs(Game& g);

// The unit of unit's hex that would carry out a demolition: unit itself when it can, else
// the hex's first unit that can; 0 for none.
int32_t Demolisher(const Game& g, int32_t unit);
std::string WhyNoDemolition(const Game& g, int32_t unit);
// One attempt by Demolisher(g, unit): 3 movement points and a charge, the rail or bridge
// damaged on a roll of 8+ (the demolisher's efficiency adds or takes one). Shown: sound 18,
// the damage, and the result line. The caller selects the demolisher.
Outcome Demolish(Game& g, int32_t unit);

}  // namespace ov
