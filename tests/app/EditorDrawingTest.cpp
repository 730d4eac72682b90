// What the editor draws of a battle it opened: every unit's counter, whichever way the
// battle came into the editor, and the off-map frame apart from the ground units stand on.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QSpinBox>

#include "AppFixture.h"
#include "FileDialogAnswer.h"
#include "MapWindow.h"
#include "NewMap.h"
#include "editor/ScenarioSource.h"
#include "frontend/SilentFrontend.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;
using ov::Cmd;

using apptest::AnswerFileDialog;

int32_t FirstHexWithUnits(const ov::Game& g) {
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    if (g.Hex(hex).UnitCnt > 0) return hex;
  }
  return ov::NoHex;
}

// The map's picture of hex's cell, with the hex in the middle of the window.
QImage DrawnHexPicture(app::TOVMain& w, int32_t hex) {
  w.CenterOnHex(hex);
  w.DisplayMap();
  const int cell = w.Game().View.SymCell[static_cast<size_t>(w.Game().View.ZoomIdx)];
  return w.MapWin->Picture().copy(QRect(w.HexWindowPos(hex), QSize(cell, cell)));
}

// The first hex with units that the window shows now.
int32_t ShownHexWithUnits(app::TOVMain& w) {
  const ov::Game& g = w.Game();
  const int cell = g.View.SymCell[static_cast<size_t>(g.View.ZoomIdx)];
  const QRect map = w.MapWin->Picture().rect();
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    if (g.Hex(hex).UnitCnt > 0 && map.contains(QRect(w.HexWindowPos(hex), QSize(cell, cell)))) return hex;
  }
  return ov::NoHex;
}

// Display › Units must change the picture of a hex that holds units, and the map must show the
// counters as the battle opens, before anything asks for a redraw.
void ExpectCountersDrawn(app::TOVMain& w) {
  ASSERT_EQ(w.Game().View.UnitDisplay, 1);
  const int32_t inView = ShownHexWithUnits(w);
  ASSERT_NE(inView, ov::NoHex);
  const int cell = w.Game().View.SymCell[static_cast<size_t>(w.Game().View.ZoomIdx)];
  const QImage asOpened = w.MapWin->Picture().copy(QRect(w.HexWindowPos(inView), QSize(cell, cell)));
  EXPECT_EQ(asOpened, DrawnHexPicture(w, inView)) << "the map was not drawn again when the battle opened";

  const int32_t hex = FirstHexWithUnits(w.Game());
  ASSERT_NE(hex, ov::NoHex);
  const QImage shown = DrawnHexPicture(w, hex);
  w.Action(Cmd::UnitDisplay)->trigger();
  ASSERT_EQ(w.Game().View.UnitDisplay, 0);
  const QImage hidden = DrawnHexPicture(w, hex);
  w.Action(Cmd::UnitDisplay)->trigger();
  EXPECT_NE(shown, hidden) << "no counter at hex " << hex;
}

TEST(EditorDrawing, AnOpenedOrImportedBattleShowsItsCounters) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  AnswerFileDialog(QString::fromStdString(training));
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  {
    SCOPED_TRACE("Edit Scenario");
    ExpectCountersDrawn(*w);
  }

  const std::string source = dir.PathStd() + "/Battles/training.battle";
  ov::SilentFrontend quiet;
  ASSERT_TRUE(ov::ExportSource(w->Game(), quiet, source));
  AnswerFileDialog(QString::fromStdString(source));
  w->Action(Cmd::ImportSource)->trigger();
  {
    SCOPED_TRACE("Import Source");
    ExpectCountersDrawn(*w);
  }
}

TEST(EditorDrawing, TheOffMapFrameIsDrawnDarkerInTheEditorAndInPlay) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  AnswerFileDialog(QString::fromStdString(training));
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  ov::Game& g = w->Game();
  const int32_t cols = g.Hdr.MapCols;
  struct Case {
    int32_t Row, Col;
    bool Frame;
  };
  const Case cases[] = {{0, 0, true}, {1, 5, true}, {5, cols - 2, true}, {g.Hdr.MapRows - 1, 6, true},
                        {4, 4, false}, {6, cols - 5, false}};
  w->CenterOnHex(FirstHexWithUnits(g));
  apptest::Screenshot(w.get(), "editor-counters");
  w->CenterOnHex(cols + 1);
  apptest::Screenshot(w.get(), "editor-off-map-frame");
  // One plain ground everywhere and nothing on it: only the frame sets a hex apart. The middle
  // of a cell is its own hex's alone.
  for (ov::HexRec& h : g.HexTable) {
    h.TerPrime = 0;
    std::fill(std::begin(h.TerLayer), std::end(h.TerLayer), ov::NoHex);
    h.CityIdx = h.AirField = h.Fort = h.BombDmg = h.HexVP = 0;
  }
  g.View.UnitDisplay = 0;
  g.View.MapTextDisplay = 0;
  const int cell = g.View.SymCell[static_cast<size_t>(g.View.ZoomIdx)];
  const auto middle = [&](int32_t hex) { return DrawnHexPicture(*w, hex).copy(cell / 3, cell / 3, cell / 3, cell / 3); };
  for (const bool editor : {true, false}) {
    g.View.EditorOn = editor;
    const QImage ground = middle(5 * cols + 5);
    for (const Case& c : cases) {
      EXPECT_EQ(middle(c.Row * cols + c.Col) != ground, c.Frame)
          << (editor ? "editor" : "play") << ": row " << c.Row << " col " << c.Col;
    }
  }
  w->CenterOnHex(cols + 1);
  w->DisplayMap();
  apptest::Screenshot(w.get(), "play-off-map-frame");
  g.View.EditorOn = true;

  // Create Scenario says what of the map is played on.
  QString playable;
  apptest::OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TNewMap*>(modal);
    ASSERT_NE(d, nullptr);
    d->ColUpDn->setValue(14);
    d->RowUpDn->setValue(12);
    playable = d->PlayLbl->text();
    static_cast<QDialog*>(d)->reject();
  });
  w->Action(Cmd::CreateScenario)->trigger();
  EXPECT_EQ(playable, "Playable: 10 cols x 8 rows inside the off-map frame");
}

}  // namespace
