// Map drawing speed on the stress battle (150 x 150 hexes, 900 units) with the generated
// symbol set, as the program folder holds them: a full redraw of a 1920 x 1080 view at
// zoom 3, a two-column scroll, and the redraw of one painted hex.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "AppFiles.h"
#include "MapRenderer.h"
#include "SheetStaging.h"
#include "frontend/SilentFrontend.h"
#include "mapview/MapGeometry.h"
#include "session/OpenScenario.h"
#include "state/Vocab.h"

namespace {

// Shows nothing, but loads the set's sheets into the renderer as the window would.
class SheetFrontend : public ov::SilentFrontend {
 public:
  explicit SheetFrontend(app::MapRenderer& renderer) : Renderer(renderer) {}
  std::optional<ov::SheetSize> StageSymbolSheet(ov::SheetKind kind, int zoom, const std::string& path) override {
    return Staging.Stage(kind, zoom, QString::fromStdString(path));
  }
  void CommitSymbolSheets() override { Renderer.Sheets = Staging.Take(); }
  void DiscardSymbolSheets() override { Staging.Discard(); }

 private:
  app::MapRenderer& Renderer;
  app::SheetStaging Staging;
};

struct Battle {
  ov::Game G;
  app::MapRenderer Renderer{G};
  bool Loaded = false;

  Battle(int zoom, int width, int height) {
    ov::InitStaticTables();
    G.AppDir = ORDAVIN_RUN_DIR;
    Renderer.Glyphs.Alpha3 = app::LoadPicture(G, app::BmpsFolder, "alpha3.bmp").convertToFormat(QImage::Format_RGB32);
    Renderer.Glyphs.Alpha4 = app::LoadPicture(G, app::BmpsFolder, "alpha4.bmp").convertToFormat(QImage::Format_RGB32);
    SheetFrontend fe(Renderer);
    Loaded = ov::OpenScenario(G, fe, std::string(ORDAVIN_STRESS_DIR) + "/Stress Test.scn", true);
    if (!Loaded) return;
    G.Set.VarFogOfWar = 0;  // every counter drawn with its digits
    G.View.ZoomIdx = zoom;
    G.View.TopLeftHex = 40 * G.Hdr.MapCols + 40;
    ov::AllocMap(G, width, height);
    Renderer.DrawMap();
  }
};

void BM_FullRedraw1920x1080Zoom3(benchmark::State& state) {
  Battle b(3, 1920, 1080);
  if (!b.Loaded) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  for (auto _ : state) {
    b.Renderer.DrawMap();
    benchmark::DoNotOptimize(b.Renderer.Buffer().constBits());
  }
}
BENCHMARK(BM_FullRedraw1920x1080Zoom3)->Unit(benchmark::kMillisecond);

// Painting one hex in the editor redraws that hex alone.
void BM_RedrawOneHex(benchmark::State& state) {
  Battle b(3, 1920, 1080);
  if (!b.Loaded) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
  const int32_t hex = b.G.View.TopLeftHex + 5 * b.G.Hdr.MapCols + 5;
  for (auto _ : state) {
    b.G.Hex(hex).TerPrime ^= 1;
    b.Renderer.RedrawHex(hex);
    benchmark::DoNotOptimize(b.Renderer.Buffer().constBits());
  }
}
BENCHMARK(BM_RedrawOneHex)->Unit(benchmark::kMicrosecond);

void BM_TwoColumnScroll(benchmark::State& state) {
  Battle b(static_cast<int>(state.range(0)), 1920, 1080);
  if (!b.Loaded) {
    state.SkipWithError("the stress battle did not load");
    return;
  }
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
