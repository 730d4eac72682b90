#pragma once
// The tournament: every pairing of the computer's styles and the random-orders yardstick, N
// battles each on every battle, and the table of wins, draws and victory-point shares.

#include <cstdint>
#include <string>
#include <vector>

namespace ov {

struct TournamentSetup {
  std::vector<std::string> Battles;
  int Games = 1;      // per pairing and battle, seeds Seed .. Seed + Games - 1
  uint32_t Seed = 1;
};

// Plays the tournament and prints its table; false when a check failed in any battle.
bool PlayTournament(const TournamentSetup& t);

}  // namespace ov
