// The start of a side-turn on the stress battle (150 x 150 hexes, 900 units): reinforcements,
// zones of control, command and supply, visibility, allowances, air, reorganisation; and
// the sky over it: air superiority and the range of a mission.

#include <benchmark/benchmark.h>

#include <memory>

#include "StressGame.h"
#include "frontend/SilentFrontend.h"
#include "rules/AirUnits.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"
#include "state/Vocab.h"
#include "turn/AirSuperiority.h"
#include "turn/CommandSupply.h"
#include "turn/TurnSequence.h"

namespace ov {
namespace {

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

// Every air unit of the stress battle ready to fly.
std::unique_ptr<Game> StressBattleAirborne(Frontend& fe) {
  auto g = StressBattleInPlay(fe);
  if (!g) return nullptr;
  g->Play.Weather = WxClear;
  for (int32_t n = 1; n <= g->UnitCount; ++n) {
    if (IsAirUnit(g->Unit(n))) g->Unit(n).AirReady = AirReadyToFly;
  }
  return g;
}

void BM_ComputeAirSuperiorityStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  auto g = StressBattleAirborne(fe);
  if (!g) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  for (auto _ : state) ComputeAirSuperiority(*g, AirSupAfterMissions);
}
BENCHMARK(BM_ComputeAirSuperiorityStressBattle)->Unit(benchmark::kMicrosecond);

void BM_MarkMissionRangeStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  auto g = StressBattleAirborne(fe);
  if (!g) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  const auto mission = static_cast<int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(MarkMissionRange(*g, g->Play.CurSide, mission).Count);
}
BENCHMARK(BM_MarkMissionRangeStressBattle)->ArgName("mission")->Arg(MsnSuperiority)->Arg(MsnBombing)->Unit(
    benchmark::kMicrosecond);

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
