/*
 * Opens a fixture battle in a real window and checks what the window then shows: its state, its
 * title and the picture sheets held by the renderer. One test covers a successful opening; the
 * other removes a sheet between two openings to see what a failure resets and what it keeps.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "AppFixture.h"
#include "MapRenderer.h"
#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "session/OpenScenario.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// Closes the next count message boxes, keeping their texts.
void CloseMessageBoxes(QStringList& texts, int count) {
  // The handler for the next box is set before this one is accepted, because that box can open as
  // soon as this one closes. With count 2 the first box arms one more handler and the second arms
  // none.
  apptest::OnNextModal([&texts, count](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      texts << box->text();
      if (count > 1) CloseMessageBoxes(texts, count - 1);
      box->accept();
    }
  });
}

TEST(OpenScenarioWindow, ShowsTheBattleWithTheSetsSheets) {
  TempAppDir dir;
  const std::string path = apptest::WriteFixtureBattle(dir);
  auto w = MakeWindow(dir);
  // The last argument decides the mode: true opens the battle for play, false in the editor, as
  // the next test shows.
  ASSERT_TRUE(ov::OpenScenario(w->Game(), w->Fe(), path, true));
  QTest::qWait(10);
  EXPECT_EQ(w->State(), ov::WindowState::Game);
  EXPECT_EQ(w->windowTitle(), "Vistula Test");
  EXPECT_EQ(w->Renderer().Sheets.Terrain[2].size(), QSize(700, 70));
  EXPECT_EQ(w->Renderer().Sheets.Masks[3].format(), QImage::Format_RGB32);
  EXPECT_EQ(w->Renderer().Sheets.Masks[3].pixelColor(5, 5), QColor(Qt::black));
}

TEST(OpenScenarioWindow, AMissingSheetLeavesNoMapAndTheSheetsInUse) {
  TempAppDir dir;
  const std::string path = apptest::WriteFixtureBattle(dir);
  auto w = MakeWindow(dir);
  // This first opening succeeds, so there are loaded sheets that the failed one could lose.
  ASSERT_TRUE(ov::OpenScenario(w->Game(), w->Fe(), path, false));
  EXPECT_EQ(w->State(), ov::WindowState::Editor);
  std::filesystem::remove(dir.PathStd() + "/Battles/ov-u3.bmp");
  QStringList texts;
  CloseMessageBoxes(texts, 2);
  EXPECT_FALSE(ov::OpenScenario(w->Game(), w->Fe(), path, true));
  // The particular cause is reported first, then the general error.
  EXPECT_EQ(texts, (QStringList{"Could not load the sheet ov-u3.bmp.", "Unit File Load Error."}));
  // The battle that was open before is not brought back: the window ends with no map and the plain
  // program title.
  EXPECT_EQ(w->State(), ov::WindowState::NoMap);
  EXPECT_EQ(w->windowTitle(), "Ordavin");
  EXPECT_EQ(w->Renderer().Sheets.Units[2].size(), QSize(700, 70));  // the sheets loaded before stay
}

}  // namespace
