// The windows beside the map in the editor keep what is typed into them: the palette's and
// the check list's type-ahead, never the main window's shortcuts. A fill takes the map's
// clicks as soon as it is chosen, and the map shows the busy cursor while it works.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "AppFixture.h"
#include "MapMouse.h"
#include "MapWindow.h"
#include "CheckScenario.h"
#include "OVMain.h"
#include "SelectTer.h"
#include "editor/TerrainPaint.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;
using ov::Cmd;

std::unique_ptr<app::TOVMain> TrainingInEditor(const TempAppDir& dir) {
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  w->show();
  OnNextModal([training](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    d->selectFile(QString::fromStdString(training));
    static_cast<QDialog*>(d)->accept();
  });
  w->Action(Cmd::EditScenario)->trigger();
  return w;
}

// The cursors a widget is given, in turn.
class CursorLog : public QObject {
 public:
  explicit CursorLog(QWidget* watched) { watched->installEventFilter(this); }
  std::vector<Qt::CursorShape> Shapes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::CursorChange) Shapes.push_back(static_cast<QWidget*>(watched)->cursor().shape());
    return false;
  }
};

TEST(EditorPalette, AFillTakesTheMapsClicksAtOnceAndShowsTheBusyCursor) {
  TempAppDir dir;
  auto w = TrainingInEditor(dir);
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  const ov::Game& g = w->Game();
  // A palette that waits modally for its OK is closed, and counted.
  bool modalPalette = false;
  QTimer::singleShot(200, w.get(), [&] {  // gone with the window, should the test end first
    if (QApplication::activeModalWidget() != w->SelectTer) return;
    modalPalette = true;
    w->SelectTer->reject();
  });
  w->Action(Cmd::FillPrimaryTerrain)->trigger();
  EXPECT_FALSE(modalPalette);
  ASSERT_TRUE(w->SelectTer->isVisible());
  const int lake = apptest::RowNamed(w->SelectTer->TerList, "Lake");
  ASSERT_GE(lake, 0);
  w->SelectTer->TerList->setCurrentRow(lake);
  const int32_t lakeSymbol = g.View.SelSymbol;

  const int32_t hex = 6 * g.Hdr.MapCols + 6;
  w->CenterOnHex(hex);
  const Qt::CursorShape mapCursor = w->MapWin->cursor().shape();
  CursorLog log(w->MapWin);
  OnNextModal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
  apptest::ClickHex(*w, hex);
  EXPECT_EQ(g.Hex(hex).TerPrime, lakeSymbol);
  EXPECT_EQ(log.Shapes, std::vector<Qt::CursorShape>({Qt::WaitCursor, mapCursor}));
}

TEST(EditorPalette, KeysTypedBesideTheMapStayThere) {
  TempAppDir dir;
  auto w = TrainingInEditor(dir);
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  const ov::Game& g = w->Game();
  const int32_t zoom = g.View.ZoomIdx;
  ASSERT_TRUE(w->CommandEnabled(Cmd::ZoomOut));
  ASSERT_TRUE(w->CommandEnabled(Cmd::ZoomIn));

  w->Action(Cmd::PlacePrimaryTerrain)->trigger();
  w->Action(Cmd::CheckScenario)->trigger();
  struct Beside {
    QWidget* Window;
    QListWidget* List;
  };
  for (const Beside& b : {Beside{w->SelectTer, w->SelectTer->TerList}, Beside{w->CheckScn, w->CheckScn->Problems}}) {
    SCOPED_TRACE(b.Window->objectName().toStdString());
    ASSERT_TRUE(b.Window->isVisible());
    b.Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.Window));
    b.List->setFocus();
    for (char key : {'-', '+', '='}) {
      QTest::keyClick(b.List, key);
      EXPECT_EQ(g.View.ZoomIdx, zoom) << "the key " << key << " reached the map";
    }
  }
  // The palette's type-ahead still finds its rows, once the keys above are forgotten.
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  w->SelectTer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w->SelectTer));
  QTest::keyClicks(w->SelectTer->TerList, "Mar");
  ASSERT_NE(w->SelectTer->TerList->currentItem(), nullptr);
  EXPECT_TRUE(w->SelectTer->TerList->currentItem()->text().startsWith("Mar"));
}

TEST(EditorPalette, TheSecondaryPaletteOffersAndChoosesOnlyWhatGoesOverTheGround) {
  TempAppDir dir;
  auto w = TrainingInEditor(dir);
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  const ov::Game& g = w->Game();
  QListWidget* list = w->SelectTer->TerList;
  w->Action(Cmd::PlacePrimaryTerrain)->trigger();
  list->setCurrentRow(apptest::RowNamed(list, "Rough (Hills)"));
  ASSERT_EQ(list->currentItem()->text(), "Rough (Hills)");

  w->Action(Cmd::PlaceSecondaryTerrain)->trigger();
  for (const char* ground : {"Rough (Hills)", "Clear", "Lake", "Heavy Forest", "Map Border", "City"}) {
    EXPECT_LT(apptest::RowNamed(list, ground), 0) << ground;
  }
  for (const char* over : {"Heavy Forest Overlay", "Major Road 3-6", "Minor River 1", "Road Bridge 3 (E)"}) {
    EXPECT_GE(apptest::RowNamed(list, over), 0) << over;
  }
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_TRUE(ov::SecondaryTerrainSymbol(g, g.View.SelSymbol)) << list->currentItem()->text().toStdString();

  // A click adds the chosen symbol over the ground, which stays as it was.
  const int32_t hex = 6 * g.Hdr.MapCols + 6;
  const int32_t ground = g.Hex(hex).TerPrime;
  apptest::ClickHex(*w, hex);
  EXPECT_EQ(g.Hex(hex).TerPrime, ground);
  const auto& layers = g.Hex(hex).TerLayer;
  EXPECT_NE(std::find(std::begin(layers), std::end(layers), g.View.SelSymbol), std::end(layers));
}

}  // namespace
