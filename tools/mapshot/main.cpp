// ov_mapshot: draws the whole map of a battle as the game shows it at the start, every
// unit visible, into a picture file; for reviewing battles without playing them.
//
//   ov_mapshot PROGRAM-FOLDER BATTLE.scn ZOOM(0..3) OUT.png

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MapRenderer.h"
#include "SheetStaging.h"
#include "files/LoadSymbolSet.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "mapview/MapGeometry.h"
#include "state/Preferences.h"

namespace {

// Loads the symbol set's sheets for the renderer and reports every message box.
class ShotFrontend : public ov::SilentFrontend {
 public:
  app::SheetStaging Staging;
  app::SymbolSheets Sheets;
  // Set by any message box and never cleared, so a message shown while the scenario loads also
  // ends the run with status 1, even if the symbol set then loads.
  bool Failed = false;

  void MessageBox(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    Failed = true;
  }
  std::optional<ov::SheetSize> StageSymbolSheet(ov::SheetKind kind, int zoom, const std::string& path) override {
    return Staging.Stage(kind, zoom, QString::fromStdString(path));
  }
  void CommitSymbolSheets() override { Sheets = Staging.Take(); }
  void DiscardSymbolSheets() override { Staging.Discard(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: ov_mapshot PROGRAM-FOLDER BATTLE.scn ZOOM OUT.png\n");
    return 2;
  }
  // Qt picks its platform plugin while QGuiApplication is constructed, so this has to be set
  // first; the offscreen one needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication qapp(argc, argv);
  const std::string runDir = argv[1];
  const int zoom = std::atoi(argv[3]);
  if (zoom < 0 || zoom > ov::MaxZoom) return 2;

  ShotFrontend fe;
  ov::Game g;
  g.AppDir = runDir;
  auto loaded = ov::LoadScenarioFile(argv[2], fe);
  if (!loaded) return 1;
  ov::AdoptScenario(g, std::move(*loaded));
  if (!ov::LoadSymbolSet(g, fe) || fe.Failed) return 1;
  // Units are numbered from 1, so the loop runs up to and including UnitCount.
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    g.Unit(n).VisFlag = 100;
    g.Unit(n).VisLevel = 1;
  }

  app::MapRenderer renderer(g);
  // This copies the sheets, so it must come after LoadSymbolSet, during which the commit callback
  // fills fe.Sheets.
  renderer.Sheets = fe.Sheets;
  renderer.Glyphs.Alpha3 = QImage(QString::fromStdString(runDir + "/bmps/alpha3.bmp")).convertToFormat(QImage::Format_RGB32);
  renderer.Glyphs.Alpha4 = QImage(QString::fromStdString(runDir + "/bmps/alpha4.bmp")).convertToFormat(QImage::Format_RGB32);
  g.View.ZoomIdx = zoom;
  g.View.MapLoaded = true;
  g.View.TopLeftHex = 0;
  // The picture is sized to hold the whole map. With 10 columns of 32 pixels the width is 320 + 16
  // + 2 = 338. Rows advance by CurHexPixH but the last one needs a full symbol cell: 10 rows at 24
  // with a cell of 32 give 9 * 24 + 32 + 2 = 250.
  const int32_t w = g.Hdr.MapCols * ov::CurHexPixW(g) + ov::CurHexPixW(g) / 2 + 2;
  const int32_t h = (g.Hdr.MapRows - 1) * ov::CurHexPixH(g) + ov::CurSymCell(g) + 2;
  ov::AllocMap(g, w, h);
  g.View.TopLeftHex = 0;
  renderer.DrawMap();
  const QImage shot = renderer.Buffer().copy(renderer.ViewRect());
  // QImage takes the file format from the name's extension, so an unknown extension also ends up
  // here as a failed save.
  if (!shot.save(QString::fromUtf8(argv[4]))) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[4]);
    return 1;
  }
  return 0;
}
