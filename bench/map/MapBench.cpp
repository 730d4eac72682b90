// Map drawing speed: a full redraw of a 1920 x 1080 view at zoom 3, and a two-column scroll,
// on a 150 x 150 map with layers, cities and stacks.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "MapFixture.h"
#include "MapRenderer.h"
#include "mapview/MapGeometry.h"
#include "state/Vocab.h"

namespace {

struct Battle {
  ov::Game G;
  app::MapRenderer Renderer{G};

  Battle(int zoom, int width, int height) {
    ov::InitStaticTables();
    Renderer.Sheets = apptest::MakeFixtureSet(G);
    Renderer.Glyphs = apptest::MakeFixtureGlyphs();
    apptest::MakeFixtureMap(G, 150, 150);
    for (int32_t h = 0; h < G.Hdr.HexCount; ++h) {
      ov::HexRec& hex = G.Hex(h);
      if (h % 3 == 0) hex.TerLayer[0] = 10 + h % 20;  // rivers, roads and forests on a third of the map
      if (h % 7 == 0) hex.TerLayer[1] = 40 + h % 20;
      if (h % 41 == 0) hex.Fort = 1;
      if (h % 13 == 0 && G.UnitCount + 3 < ov::MaxUnits) apptest::StackUnits(G, h, 1 + h % 2, 1 + h % 5, h % 80);
    }
    G.View.MapLoaded = true;
    G.View.ZoomIdx = zoom;
    G.View.TopLeftHex = 40 * 150 + 40;
    ov::AllocMap(G, width, height);
    Renderer.DrawMap();
  }
};

void BM_FullRedraw1920x1080Zoom3(benchmark::State& state) {
  Battle b(3, 1920, 1080);
  for (auto _ : state) {
    b.Renderer.DrawMap();
    benchmark::DoNotOptimize(b.Renderer.Buffer().constBits());
  }
}
BENCHMARK(BM_FullRedraw1920x1080Zoom3)->Unit(benchmark::kMillisecond);

void BM_TwoColumnScroll(benchmark::State& state) {
  Battle b(static_cast<int>(state.range(0)), 1920, 1080);
  int step = 2;
  for (auto _ : state) {
    const int32_t old = b.G.View.TopLeftHex;
    ov::MoveView(b.G, step, 0);
    b.Renderer.ScrollBuffer(old);
    step = -step;
    benchmark::DoNotOptimize(b.Renderer.Buffer().constBits());
  }
}
BENCHMARK(BM_TwoColumnScroll)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
