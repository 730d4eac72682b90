// The headless battle runner: plays bundled battles computer against computer from a seed,
// each side in its own style, checks the battle after every side-turn and prints a hash of the
// battle state per side-turn and the result. Exit status 1 when any check failed.
//
//   ov_battlerun [--games N] [--seed S] [--german PLAYER] [--soviet PLAYER] [--side-turns N]
//                [--quiet] BATTLE...
//   ov_battlerun --tournament [--games N] [--seed S] BATTLE...
//
// BATTLE is a scenario file, or generated:SIZE for a generated battle of SIZE hexes a side
// (50..150) whose map and forces follow the game's seed.
// PLAYER is a style of the computer, 1 Balanced, 2 Aggressive, 3 Defensive, or 0 (each game
// draws one), or R, the yardstick that gives random accepted orders. Game k plays seed S + k.
// --side-turns stops each game after that many side-turns. The tournament plays N games of
// every pairing of the three styles and R on each battle and prints the table.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Battle.h"
#include "Tournament.h"
#include "state/Vocab.h"

namespace {

using namespace ov;

struct Options {
  int Games = 1;
  uint32_t Seed = 1;
  int32_t Players[3] = {0, 1, 1};
  int SideTurns = 0;
  bool Quiet = false;
  bool Tournament = false;
  std::vector<std::string> Battles;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](long& out) {
      if (i + 1 >= argc) return false;
      char* end = nullptr;
      out = std::strtol(argv[++i], &end, 10);
      return end != nullptr && *end == '\0';
    };
    auto player = [&](int32_t& out) {
      if (i + 1 < argc && std::string(argv[i + 1]) == "R") {
        ++i;
        out = PlayerRandom;
        return true;
      }
      long v = 0;
      if (!value(v) || v < 0 || v > 3) return false;
      out = static_cast<int32_t>(v);
      return true;
    };
    long v = 0;
    if (a == "--games" && value(v) && v > 0) o.Games = static_cast<int>(v);
    else if (a == "--seed" && value(v) && v >= 0) o.Seed = static_cast<uint32_t>(v);
    else if (a == "--german" && player(o.Players[1])) continue;
    else if (a == "--soviet" && player(o.Players[2])) continue;
    else if (a == "--side-turns" && value(v) && v > 0) o.SideTurns = static_cast<int>(v);
    else if (a == "--quiet") o.Quiet = true;
    else if (a == "--tournament") o.Tournament = true;
    else if (!a.empty() && a[0] != '-') o.Battles.push_back(a);
    else return false;
  }
  return !o.Battles.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: ov_battlerun [--games N] [--seed S] [--german PLAYER] [--soviet PLAYER] [--side-turns N] "
                 "[--quiet] BATTLE...\n"
                 "       ov_battlerun --tournament [--games N] [--seed S] BATTLE...\n"
                 "PLAYER: 1 Balanced, 2 Aggressive, 3 Defensive, 0 drawn, R random accepted orders\n"
                 "BATTLE: a scenario file, or generated:SIZE (50..150 hexes a side, drawn from the seed)\n");
    return 2;
  }
  InitStaticTables();
  if (o.Tournament) {
    TournamentSetup t;
    t.Battles = o.Battles;
    t.Games = o.Games;
    t.Seed = o.Seed;
    return PlayTournament(t) ? 0 : 1;
  }
  bool whole = true;
  for (int k = 0; k < o.Games; ++k) {
    for (const std::string& b : o.Battles) {
      BattleSetup s;
      s.Path = b;
      s.Seed = o.Seed + static_cast<uint32_t>(k);
      s.Players[1] = o.Players[1];
      s.Players[2] = o.Players[2];
      s.SideTurns = o.SideTurns;
      s.PrintHashes = !o.Quiet;
      whole = PlayBattle(s).Whole && whole;
    }
  }
  return whole ? 0 : 1;
}
