#pragma once
// One battle of the runner: a bundled battle played from a seed, each side by a style of the
// computer or by the random-orders yardstick, checked after every side-turn.

#include <cstdint>
#include <string>

namespace ov {

// Who plays a side: the computer's styles 1 Balanced, 2 Aggressive, 3 Defensive; 0 draws one
// of them from the seed; PlayerRandom gives random accepted orders.
inline constexpr int32_t PlayerRandom = 4;

// A battle path of "generated:SIZE" plays the generated stress battle of that many hexes a
// side (50..150), its map and forces drawn from the game's seed.
inline constexpr const char* GeneratedPrefix = "generated:";

struct BattleSetup {
  std::string Path;
  uint32_t Seed = 1;
  int32_t Players[3] = {0, 1, 1};  // [side]
  int SideTurns = 0;               // stop after that many side-turns; 0 plays to the end
  bool PrintHashes = true;
};

struct BattleOutcome {
  bool Loaded = false;
  bool Whole = true;               // no check failed
  int SideTurns = 0;
  int32_t Players[3] = {0, 0, 0};  // as played (a drawn style resolved)
  int32_t Points[3] = {0, 0, 0};   // [side]: victory points held at the end
};

// Plays the battle, printing each fault, the state hash per side-turn (when asked) and a
// RESULT line.
BattleOutcome PlayBattle(const BattleSetup& s);

// "Balanced", "Aggressive", "Defensive", "Random".
const char* PlayerName(int32_t player);

// A side's share of all victory points held, in percent; half when nobody holds any.
double PointShare(const BattleOutcome& r, int32_t side);

}  // namespace ov
