// The start of a side-turn on the stress battle (150 x 150 hexes, 900 units): reinforcements,
// zones of control, command and supply, visibility, allowances, air, reorganisation.

#include <benchmark/benchmark.h>

#include <memory>

#include "battles/BattleSource.h"
#include "battles/StressBattle.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "frontend/SilentFrontend.h"
#include "state/Game.h"
#include "turn/CommandSupply.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

// The stress battle as a game loads it, started and in game turn 2.
std::unique_ptr<Game> StressBattleInPlay(Frontend& fe) {
  const CompiledBattle c = CompileBattleSource(StressBattleSource(1944), "stress");
  auto g = std::make_unique<Game>();
  if (!c.Battle || !DecodeScenario(c.Bytes, *g, fe) || !InitAfterScenarioRead(*g, fe)) return nullptr;
  g->View.MapLoaded = true;
  g->Set.ComputerSide = 3;
  g->Rng.Seed(1944);
  StartBattle(*g, fe);
  EndTurn(*g, fe);
  EndTurn(*g, fe);
  return g;
}

void BM_BeginSideTurnStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  auto g = StressBattleInPlay(fe);
  if (!g) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  const int32_t side = static_cast<int32_t>(state.range(0));
  for (auto _ : state) BeginSideTurn(*g, fe, side);
}

void BM_CommandSupplyStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  auto g = StressBattleInPlay(fe);
  if (!g) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  const int32_t side = static_cast<int32_t>(state.range(0));
  for (auto _ : state) ComputeCommandSupply(*g, fe, side, 7);
}

BENCHMARK(BM_BeginSideTurnStressBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandSupplyStressBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ov
