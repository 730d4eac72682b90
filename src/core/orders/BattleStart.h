#pragma once
// The start of a new battle with the choices of the New Game dialog and a recorded seed.

#include <array>
#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

struct BattleChoice {
  int32_t ComputerSide = 3;  // 1 or 2 the computer plays that side, 3 neither
  int32_t AIStyle = 1;
  int32_t VarFogOfWar = 2;
  int32_t VisAlways = 0;     // taken as 1 when fog of war is off
  int32_t WeatherOn = 1;
  int32_t PBEMGame = 0;
  uint32_t Seed = 0;
  // The advanced rules (fog of war above is their variation).
  std::array<int32_t, 4> CSRadius{0, 10, 8, 6};
  int32_t HQReplacement = 1;
  int32_t CompressSovCmd = 1;
};

// Starts the battle of the scenario just opened: the play state of any battle before is
// forgotten, the choices and the seed are taken, the record begins, and the first
// side-turn starts.
void StartNewBattle(Game& g, Frontend& fe, const BattleChoice& c);

// Starts the battle g holds as a new one (its dice seeded with seed already): the record
// begins with this state, then the first side-turn starts. Replays and loads begin alike.
void BeginRecordedBattle(Game& g, Frontend& fe, uint32_t seed);

// The record of a battle whose start is not known (a saved game without its log) begins
// here, the dice seeded anew with seed.
void RecordFromHere(Game& g, uint32_t seed);

}  // namespace ov
