#pragma once
// The side to move's air missions: superiority over the front, support of an own stack,
// operational bombing, reconnaissance, and moving an air wing to another airfield. Each
// mission has its reason not to fly (empty when it can), which the order layer asks first.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

inline constexpr int32_t SoundAirMission = 14;
inline constexpr int32_t SoundBombHit = 21;

// Steps each side lost in one air-to-air engagement.
struct AirCombatLosses {
  int32_t Own = 0;
  int32_t Enemy = 0;
};

// u against the interceptor e on the air combat table; both end the engagement as having
// flown (Success), Aborted or Lost.
AirCombatLosses AirCombat(Game& g, int32_t u, int32_t e);

// The ready superiority wings of the side to move fly, each meeting at most one ready enemy
// wing whose radius overlaps its own; the result line is logged and superiority recomputed.
void FlyAirSuperiority(Game& g, Frontend& fe, std::span<const int32_t> flying);
void FlyAirSuperiority(Game& g, Frontend& fe);

// One mission over hex by the ready unit of that mission whose radius covers it.
void FlyGroundSupport(Game& g, Frontend& fe, int32_t hex);
void FlyBombing(Game& g, Frontend& fe, int32_t hex);
void FlyRecon(Game& g, Frontend& fe, int32_t hex);

// The air wings of source that may relocate to dest: own, active and ready, dest within
// their radius and stacking room for them, last in the stack first.
std::vector<int32_t> RelocatingUnits(const Game& g, int32_t source, int32_t dest);
// Moves them; relocation is then spent for the side-turn and dest's top unit is selected.
void RelocateWing(Game& g, Frontend& fe, int32_t source, int32_t dest);

// The air unit's standing mission; it is ready to fly it (the order layer lets only units
// that have not flown this side-turn change).
void SetAirMission(Game& g, int32_t unit, int32_t mission);

// Why the side to move cannot fly the mission now (a ready unit of it on the map).
std::string WhyNoMission(const Game& g, int32_t mission);
// What the hex itself lacks as that mission's target: ground support flies over own stacks
// not yet supported, bombing at hexes not held by own units with a road, rail, bridge, city
// or units in them; reconnaissance anywhere.
std::string WhyNoMissionTarget(const Game& g, int32_t mission, int32_t hex);
// Both, and a ready unit of the mission whose radius covers hex.
std::string WhyNoMissionAt(const Game& g, int32_t mission, int32_t hex);
// The hexes the side to move may fly the mission at now, in index order.
std::vector<int32_t> MissionTargets(const Game& g, int32_t mission);
// Whether source's air wing may relocate this side-turn at all, and to dest.
std::string WhyNoRelocationFrom(const Game& g, int32_t source);
std::string WhyNoRelocation(const Game& g, int32_t source, int32_t dest);

// The airfields source's wing may relocate to, in index order.
std::vector<int32_t> RelocationAirfields(const Game& g, int32_t source);

}  // namespace ov
