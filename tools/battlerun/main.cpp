// The headless battle runner: plays bundled battles computer against computer from a seed,
// each side in its own style, checks the battle after every side-turn and prints a hash of the
// battle state per side-turn and the result. Exit status 1 when any check failed.
//
//   ov_battlerun [--games N] [--seed S] [--german STYLE] [--soviet STYLE] [--side-turns N]
//                [--quiet] BATTLE.scn...
//
// STYLE is 1 Balanced, 2 Aggressive, 3 Defensive or 0 (each game draws one). Game k plays
// seed S + k. --side-turns stops each game after that many side-turns.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ai/Style.h"
#include "battles/PlayInvariants.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/StateHash.h"
#include "rules/MapSearches.h"
#include "state/Game.h"
#include "state/Vocab.h"
#include "turn/TurnSequence.h"

namespace {

using namespace ov;

constexpr int SoundRefused = 17;

// Silent, but counts the orders the battle refused: the computer should give none.
class RunnerFrontend : public SilentFrontend {
 public:
  void PlaySoundNo(int n, SoundMode) override {
    if (n == SoundRefused) ++Refusals;
  }
  int Refusals = 0;
};

struct Options {
  int Games = 1;
  uint32_t Seed = 1;
  int32_t Styles[3] = {0, 1, 1};
  int SideTurns = 0;
  bool Quiet = false;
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
    long v = 0;
    if (a == "--games" && value(v) && v > 0) o.Games = static_cast<int>(v);
    else if (a == "--seed" && value(v) && v >= 0) o.Seed = static_cast<uint32_t>(v);
    else if (a == "--german" && value(v) && v >= 0 && v <= 3) o.Styles[1] = static_cast<int32_t>(v);
    else if (a == "--soviet" && value(v) && v >= 0 && v <= 3) o.Styles[2] = static_cast<int32_t>(v);
    else if (a == "--side-turns" && value(v) && v > 0) o.SideTurns = static_cast<int>(v);
    else if (a == "--quiet") o.Quiet = true;
    else if (!a.empty() && a[0] != '-') o.Battles.push_back(a);
    else return false;
  }
  return !o.Battles.empty();
}

bool Check(const Game& g, RunnerFrontend& fe, const std::string& when) {
  std::vector<std::string> faults = PlayInvariantFaults(g);
  if (fe.Refusals != 0) faults.push_back(std::to_string(fe.Refusals) + " orders of the computer were refused");
  fe.Refusals = 0;
  for (const std::string& f : faults) std::printf("FAULT %s: %s\n", when.c_str(), f.c_str());
  return faults.empty();
}

// One battle computer against computer; false when a check failed.
bool PlayBattle(const std::string& path, uint32_t seed, const Options& o) {
  RunnerFrontend fe;
  std::unique_ptr<Game> loaded = LoadScenarioFile(path, fe);
  if (!loaded) {
    std::printf("FAULT %s: the battle cannot be read\n", path.c_str());
    return false;
  }
  Game& g = *loaded;
  g.View.MapLoaded = true;
  int32_t styles[3] = {0, o.Styles[1], o.Styles[2]};
  g.Rng.Seed(seed);
  for (int32_t side : {1, 2}) {
    if (styles[side] == 0) styles[side] = 1 + g.Rng.Draw(3);
  }
  BattleChoice c;
  c.ComputerSide = 2;  // the Soviet side moves first
  c.AIStyle = styles[2];
  c.Seed = seed;
  StartNewBattle(g, fe, c);
  bool whole = true;
  int sideTurns = 1;
  auto report = [&](const std::string& when) {
    whole = Check(g, fe, when) && whole;
    if (!o.Quiet) std::printf("%s %016" PRIx64 "\n", when.c_str(), StateHash(g));
  };
  report("turn 1 side 2");
  while (g.Play.GameActive != 0 && (o.SideTurns == 0 || sideTurns < o.SideTurns)) {
    const std::string when = "turn " + std::to_string(g.Play.CurTurn) + " side " + std::to_string(g.Play.CurSide);
    g.Set.ComputerSide = g.Play.CurSide;
    g.Set.AIStyle = styles[g.Play.CurSide];
    ComputerTurn(g, fe);
    ++sideTurns;
    report(when);
  }
  VictoryPointBalance(g);
  std::printf("RESULT %s seed %u styles %d/%d side-turns %d VP German %d Soviet %d%s\n", path.c_str(), seed,
              styles[1], styles[2], sideTurns, g.Play.ScoreTable[1], g.Play.ScoreTable[2], whole ? "" : " FAULTY");
  return whole;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: ov_battlerun [--games N] [--seed S] [--german STYLE] [--soviet STYLE] [--side-turns N] "
                 "[--quiet] BATTLE.scn...\n");
    return 2;
  }
  InitStaticTables();
  bool whole = true;
  for (int k = 0; k < o.Games; ++k) {
    for (const std::string& b : o.Battles) whole = PlayBattle(b, o.Seed + static_cast<uint32_t>(k), o) && whole;
  }
  return whole ? 0 : 1;
}
