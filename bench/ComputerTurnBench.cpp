// One side-turn of the computer opponent, without waits, on the main battle and on the stress
// battle (150 x 150 hexes, 900 units): its air missions, attacks, moves, demolitions and repairs,
// and the End Turn that closes it. Beside it, the computer's bounded hex scores and objective
// searches against their whole-map transcriptions on the stress battle.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "LiteralScores.h"
#include "StressGame.h"
#include "ai/HexScores.h"
#include "ai/Objectives.h"
#include "rules/UnitKinds.h"

#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "state/Game.h"
#include "ai/ComputerTurn.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// The battle started with nobody playing the computer, in game turn 2 with side to move.
std::unique_ptr<Game> InTurnTwo(std::unique_ptr<Game> g, Frontend& fe, int32_t side) {
  // A failed load passes through as null, and RunComputerTurns then reports it instead of timing
  // anything.
  if (!g) return nullptr;
  g->View.MapLoaded = true;
  g->View.SoundOn = 0;
  // The sides are 1 and 2, so 3 matches neither. RunComputerTurns puts the side to move here in
  // each copy it plays.
  g->Set.ComputerSide = 3;
  // The fixed seed is set before StartBattle, so that whatever the start and the turn ends draw
  // from it repeats on every run.
  g->Rng.Seed(1944);
  StartBattle(*g, fe);
  EndTurn(*g, fe);
  EndTurn(*g, fe);
  // After the two calls above side 2 is to move in turn 2, so side 1 needs one more EndTurn to get
  // its move.
  if (side == 1) EndTurn(*g, fe);
  return g;
}

std::unique_ptr<Game> MainBattle(Frontend& fe) {
  return LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", fe);
}

std::unique_ptr<Game> StressBattle(Frontend& fe) {
  const CompiledBattle c = CompileBattleSource(StressBattleSource(1944), "stress");
  auto g = std::make_unique<Game>();
  // The checks run left to right: the bytes are decoded only after a successful compile, and
  // initialised only after a successful decode. The game returned is built from c.Bytes; c.Battle
  // serves here just as the sign that compiling worked.
  if (!c.Battle || !DecodeScenario(c.Bytes, *g, fe) || !InitAfterScenarioRead(*g, fe)) return nullptr;
  return g;
}

// Takes over the prepared battle as a template: every iteration plays one side-turn on its own
// copy, so *start keeps the position InTurnTwo left.
void RunComputerTurns(benchmark::State& state, std::unique_ptr<Game> start, SilentFrontend& fe) {
  if (!start) {
    state.SkipWithError("the battle did not load");
    return;
  }
  for (auto _ : state) {
    // Copying a whole Game is setup, so the clock stands still until the copy is ready.
    state.PauseTiming();
    Game g = *start;
    g.Set.ComputerSide = g.Play.CurSide;
    state.ResumeTiming();
    ComputerTurn(g, fe);
    benchmark::DoNotOptimize(g.Play.CurSide);
  }
}

void BM_ComputerSideTurnMainBattle(benchmark::State& state) {
  SilentFrontend fe;
  const auto side = static_cast<int32_t>(state.range(0));
  RunComputerTurns(state, InTurnTwo(MainBattle(fe), fe, side), fe);
}
BENCHMARK(BM_ComputerSideTurnMainBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ComputerSideTurnStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  const auto side = static_cast<int32_t>(state.range(0));
  RunComputerTurns(state, InTurnTwo(StressBattle(fe), fe, side), fe);
}
// The count is fixed at 3 iterations instead of being chosen by the library from the running time.
BENCHMARK(BM_ComputerSideTurnStressBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first caller builds the battle and later ones share it. fe is declared before g and so
// outlives it. The reference is const: a benchmark that changes the game has to copy it first, as
// BM_AssignObjectives does.
const Game& StressInPlay() {
  static SilentFrontend fe;
  static const std::unique_ptr<Game> g = StressBattleInPlay(fe);
  return *g;
}

// Every 17th hex of the map, and the units on the map.
std::vector<int32_t> SampleHexes(const Game& g) {
  std::vector<int32_t> out;
  // The stress battle's 22,500 hexes give 0, 17, 34 and so on up to 22,491, which is 1,324 hexes.
  // As 150 is no multiple of 17, the columns shift from row to row: row 0 ends at 136, and the
  // next sample, 153, is column 3 of row 1.
  for (int32_t h = 0; h < g.Hdr.HexCount; h += 17) out.push_back(h);
  return out;
}

std::vector<int32_t> UnitsOnMap(const Game& g) {
  std::vector<int32_t> out;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (g.ValidHex(g.Unit(n).Hex) && g.Unit(n).Status > 0) out.push_back(n);
  }
  return out;
}

// Asks ask(g, x) for every x of the sample; one iteration asks them all.
template <class Ask>
void AskAll(benchmark::State& state, const std::vector<int32_t>& sample, Ask ask) {
  // The callers draw their sample from this same battle, so it is already built before the timed
  // loop starts.
  const Game& g = StressInPlay();
  for (auto _ : state) {
    // The answers are summed and the sum is kept by DoNotOptimize, so the compiler cannot drop the
    // calls as unused.
    int64_t sum = 0;
    for (int32_t x : sample) sum += ask(g, x);
    benchmark::DoNotOptimize(sum);
  }
  // An item is a single question, which keeps the rates comparable between samples of different
  // sizes.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sample.size()));
}

void BM_IsSafeHex(benchmark::State& state) {
  AskAll(state, SampleHexes(StressInPlay()), [](const Game& g, int32_t h) { return IsSafeHex(g, h, SideSoviet) ? 1 : 0; });
}
BENCHMARK(BM_IsSafeHex)->Unit(benchmark::kMillisecond);

void BM_LiteralIsSafeHex(benchmark::State& state) {
  AskAll(state, SampleHexes(StressInPlay()),
         [](const Game& g, int32_t h) { return LiteralIsSafeHex(g, h, SideSoviet) ? 1 : 0; });
}
BENCHMARK(BM_LiteralIsSafeHex)->Unit(benchmark::kMillisecond);

void BM_ForestDistance(benchmark::State& state) {
  AskAll(state, SampleHexes(StressInPlay()), [](const Game& g, int32_t h) { return ForestDistance(g, h, 3); });
}
BENCHMARK(BM_ForestDistance)->Unit(benchmark::kMillisecond);

void BM_LiteralForestDistance(benchmark::State& state) {
  AskAll(state, SampleHexes(StressInPlay()), [](const Game& g, int32_t h) { return LiteralForestDistance(g, h); });
}
BENCHMARK(BM_LiteralForestDistance)->Unit(benchmark::kMillisecond);

void BM_GermanFallbackTarget(benchmark::State& state) {
  AskAll(state, SampleHexes(StressInPlay()), [](const Game& g, int32_t h) { return GermanFallbackTarget(g, h); });
}
BENCHMARK(BM_GermanFallbackTarget)->Unit(benchmark::kMillisecond);

void BM_LiteralGermanFallbackTarget(benchmark::State& state) {
  AskAll(state, SampleHexes(StressInPlay()), [](const Game& g, int32_t h) { return LiteralGermanFallbackTarget(g, h); });
}
BENCHMARK(BM_LiteralGermanFallbackTarget)->Unit(benchmark::kMillisecond);

void BM_NearestCSHQ(benchmark::State& state) {
  AskAll(state, UnitsOnMap(StressInPlay()), [](const Game& g, int32_t n) { return NearestCSHQ(g, n); });
}
BENCHMARK(BM_NearestCSHQ)->Unit(benchmark::kMillisecond);

void BM_LiteralNearestCSHQ(benchmark::State& state) {
  AskAll(state, UnitsOnMap(StressInPlay()), [](const Game& g, int32_t n) { return LiteralNearestCSHQ(g, n); });
}
BENCHMARK(BM_LiteralNearestCSHQ)->Unit(benchmark::kMillisecond);

void BM_ReinforcementObjective(benchmark::State& state) {
  AskAll(state, UnitsOnMap(StressInPlay()), [](const Game& g, int32_t n) { return ReinforcementObjective(g, n); });
}
BENCHMARK(BM_ReinforcementObjective)->Unit(benchmark::kMillisecond);

void BM_LiteralReinforcementObjective(benchmark::State& state) {
  AskAll(state, UnitsOnMap(StressInPlay()),
         [](const Game& g, int32_t n) { return LiteralReinforcementObjective(g, n); });
}
BENCHMARK(BM_LiteralReinforcementObjective)->Unit(benchmark::kMillisecond);

// The Front and the Army HQs' objectives, as the Soviet side-turn assigns them.
void BM_AssignObjectives(benchmark::State& state) {
  SilentFrontend fe;
  // AssignObjectives needs a game it can change, so it gets a copy. The copy is made once, before
  // the loop, and each round starts from what the round before left in it.
  Game g = StressInPlay();
  for (auto _ : state) {
    AssignObjectives(g, fe, 2);
    AssignObjectives(g, fe, 3);
    benchmark::DoNotOptimize(g.Unit(1).AITarget);
  }
}
BENCHMARK(BM_AssignObjectives)->Unit(benchmark::kMillisecond);

void BM_LiteralObjectives(benchmark::State& state) {
  Game g = StressInPlay();
  for (auto _ : state) {
    benchmark::DoNotOptimize(LiteralObjectives(g, 2));
    benchmark::DoNotOptimize(LiteralObjectives(g, 3));
  }
}
BENCHMARK(BM_LiteralObjectives)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ov
