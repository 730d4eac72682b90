/*
 * Plays one battle to its end or to a limit of side-turns, with no window, and prints what
 * happened. PlayBattle loads or generates the game, settles who plays each side, starts the battle
 * and then runs one side-turn at a time. After each of them Check tests the state and the count of
 * refused orders. Faults make the outcome not whole but don't stop play, unless a side-turn fails
 * to end.
 */
#include "Battle.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ai/RandomOrders.h"
#include "ai/Style.h"
#include "battles/BattleSource.h"
#include "battles/PlayInvariants.h"
#include "battles/StressBattle.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "frontend/Sounds.h"
#include "orders/StateHash.h"
#include "session/Driver.h"
#include "state/Game.h"
#include "state/Random.h"
#include "rules/Score.h"

namespace ov {

namespace {

// Keeps the yardstick's dice apart from the battle's, seeded alike from the battle's seed.
constexpr uint32_t RandomPlayerSalt = 0x9e3779b9u;

// Silent, but counts the orders the battle refused: neither player should give any.
class RunnerFrontend : public SilentFrontend {
 public:
  // Counts refusals by the sound played for them; all other sounds are ignored.
  void PlaySoundNo(int n, SoundMode) override {
    if (n == SoundRefused) ++Refusals;
  }
  int Refusals = 0;
};

// Prints one line for each fault and returns true when there are none. The refusal count is
// cleared here, so each report covers only the time since the last one.
bool Check(const Game& g, RunnerFrontend& fe, const std::string& when) {
  std::vector<std::string> faults = PlayInvariantFaults(g);
  if (fe.Refusals != 0) faults.push_back(std::to_string(fe.Refusals) + " orders were refused");
  fe.Refusals = 0;
  for (const std::string& f : faults) std::printf("FAULT %s: %s\n", when.c_str(), f.c_str());
  return faults.empty();
}

// The battle file, or a battle generated from the seed for GeneratedPrefix + size.
std::unique_ptr<Game> LoadBattle(const BattleSetup& s, Frontend& fe) {
  if (!s.Path.starts_with(GeneratedPrefix)) return LoadScenarioFile(s.Path, fe);
  // atoi gives 0 when no number follows the prefix. Sizes outside the range return null, which
  // PlayBattle reports as unreadable.
  const int size = std::atoi(s.Path.c_str() + std::string(GeneratedPrefix).size());
  if (size < MinStressSize || size > 150) return nullptr;
  const CompiledBattle c = CompileBattleSource(StressBattleSource(s.Seed, size), s.Path);
  if (!c.Error.empty()) std::printf("FAULT %s: %s\n", s.Path.c_str(), c.Error.c_str());
  auto g = std::make_unique<Game>();
  // The steps run in order and stop at the first failure, so the game is set up only after its
  // bytes were decoded.
  if (!c.Battle || !DecodeScenario(c.Bytes, *g, fe) || !InitAfterScenarioRead(*g, fe)) return nullptr;
  return g;
}

}  // namespace

const char* PlayerName(int32_t player) {
  switch (player) {
    case StyleBalanced: return "Balanced";
    case StyleAggressive: return "Aggressive";
    case StyleDefensive: return "Defensive";
    case PlayerRandom: return "Random";
    default: return "Drawn";
  }
}

// The share is in percent: 30 points against 10 give 75 and 25. With no points at all both sides
// get 50, which avoids dividing by zero.
double PointShare(const BattleOutcome& r, int32_t side) {
  const int32_t all = r.Points[1] + r.Points[2];
  return all <= 0 ? 50.0 : 100.0 * r.Points[side] / all;
}

BattleOutcome PlayBattle(const BattleSetup& s) {
  BattleOutcome out;
  RunnerFrontend fe;
  std::unique_ptr<Game> loaded = LoadBattle(s, fe);
  if (!loaded) {
    std::printf("FAULT %s: the battle cannot be read\n", s.Path.c_str());
    out.Whole = false;
    return out;
  }
  out.Loaded = true;
  Game& g = *loaded;
  g.View.MapLoaded = true;
  // Refers to the outcome's own array, so the caller also learns which styles were drawn.
  int32_t* players = out.Players;
  players[1] = s.Players[1];
  players[2] = s.Players[2];
  // Seeded before the draws below, so the same seed gives the same players. A 0 in the setup asks
  // for a drawn style, side 1 first.
  g.Rng.Seed(s.Seed);
  for (int32_t side : {1, 2}) {
    if (players[side] == 0) players[side] = 1 + g.Rng.Draw(3);
  }
  Random yardstick(s.Seed ^ RandomPlayerSalt);
  // The battle's own settings name no computer side; the driver's seats say who plays which,
  // and every side-turn, the first too, is played below.
  Seats seats;
  for (int32_t side : {1, 2}) {
    // A side that plays at random gets no seat, because its turns don't go through the driver.
    if (players[side] != PlayerRandom) seats[static_cast<size_t>(side)] = Seat{true, players[side]};
  }
  BattleChoice c;
  c.ComputerSide = 3;
  c.Seed = s.Seed;
  StartNewBattle(g, fe, c);
  int sideTurns = 0;
  auto report = [&](const std::string& when) {
    ++sideTurns;
    // Check stands on the left of && so that it still runs, and prints, after an earlier fault.
    out.Whole = Check(g, fe, when) && out.Whole;
    if (s.PrintHashes) std::printf("%s %016" PRIx64 "\n", when.c_str(), StateHash(g));
  };
  // A SideTurns of 0 means no limit.
  while (g.Play.GameActive != 0 && (s.SideTurns == 0 || sideTurns < s.SideTurns)) {
    const std::string when = "turn " + std::to_string(g.Play.CurTurn) + " side " + std::to_string(g.Play.CurSide);
    const int32_t side = g.Play.CurSide;
    const int32_t turn = g.Play.CurTurn;
    if (players[side] == PlayerRandom) RandomSideTurn(g, fe, yardstick);
    else PlayComputerSideTurn(g, fe, seats);
    // If side and turn are both unchanged while the game is still active, the loop would play the
    // same side-turn again without end, so the battle is stopped as faulty.
    if (g.Play.GameActive != 0 && g.Play.CurSide == side && g.Play.CurTurn == turn) {
      std::printf("FAULT %s: the side-turn did not end\n", when.c_str());
      out.Whole = false;
      break;
    }
    report(when);
  }
  // The score is recorded before the table is read, also when play stopped at the limit.
  RecordScore(g);
  out.SideTurns = sideTurns;
  out.Points[1] = g.Play.ScoreTable[1];
  out.Points[2] = g.Play.ScoreTable[2];
  std::printf("RESULT %s seed %u players %s/%s side-turns %d VP German %d Soviet %d%s\n", s.Path.c_str(), s.Seed,
              PlayerName(players[1]), PlayerName(players[2]), sideTurns, out.Points[1], out.Points[2],
              out.Whole ? "" : " FAULTY");
  return out;
}

}  // namespace ov
