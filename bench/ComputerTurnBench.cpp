// One side-turn of the computer opponent, without waits, on the main battle and on the stress
// battle (150 x 150 hexes, 900 units): its air missions, attacks, moves, demolitions and repairs,
// and the End Turn that closes it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "state/Game.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// The battle started with nobody playing the computer, in game turn 2 with side to move.
std::unique_ptr<Game> InTurnTwo(std::unique_ptr<Game> g, Frontend& fe, int32_t side) {
  if (!g) return nullptr;
  g->View.MapLoaded = true;
  g->View.SoundOn = 0;
  g->Set.ComputerSide = 3;
  g->Rng.Seed(1944);
  StartBattle(*g, fe);
  EndTurn(*g, fe);
  EndTurn(*g, fe);
  if (side == 1) EndTurn(*g, fe);
  return g;
}

std::unique_ptr<Game> MainBattle(Frontend& fe) {
  return LoadScenarioFile(std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", fe);
}

std::unique_ptr<Game> StressBattle(Frontend& fe) {
  const CompiledBattle c = CompileBattleSource(StressBattleSource(1944), "stress");
  auto g = std::make_unique<Game>();
  if (!c.Battle || !DecodeScenario(c.Bytes, *g, fe) || !InitAfterScenarioRead(*g, fe)) return nullptr;
  return g;
}

void RunComputerTurns(benchmark::State& state, std::unique_ptr<Game> start, SilentFrontend& fe) {
  if (!start) {
    state.SkipWithError("the battle did not load");
    return;
  }
  for (auto _ : state) {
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
BENCHMARK(BM_ComputerSideTurnStressBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ov
