// The list windows' rows on the stress battle (900 units): a side's order of battle as the
// side to move and as its enemy sees it, and the city list.

#include <benchmark/benchmark.h>

#include "StressGame.h"
#include "frontend/SilentFrontend.h"
#include "views/Objectives.h"
#include "views/OrderOfBattle.h"

namespace ov {
namespace {

void BM_OrderOfBattleRowsStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  auto g = StressBattleInPlay(fe);
  if (!g) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  const auto side = static_cast<int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(OrderOfBattleRows(*g, side).Ground.size());
}
BENCHMARK(BM_OrderOfBattleRowsStressBattle)->ArgName("side")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_CityRowsStressBattle(benchmark::State& state) {
  SilentFrontend fe;
  auto g = StressBattleInPlay(fe);
  if (!g) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ObjectiveRows(*g, ObjectiveView::Cities).size());
}
BENCHMARK(BM_CityRowsStressBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ov
