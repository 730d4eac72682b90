// The list windows in play: a side's order of battle, the objectives and the cities; a
// double-click leads the map to its unit or hex; sorting and copying.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "FactionOB.h"
#include "ListGrid.h"
#include "OVMain.h"
#include "VicHexes.h"
#include "mapview/MapGeometry.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// Each test opens the main window on a training battle copied into a temporary folder, triggers a
// menu action, and drives the dialog it opens from a callback. The callback has to be registered
// with OnNextModal before the trigger, and what it stores in the test's locals is checked after
// the trigger returns. Dir is declared before W, so the window is destroyed before its folder.
struct ViewsWindow {
  TempAppDir Dir;
  std::unique_ptr<app::TOVMain> W;
  ViewsWindow() {
    const std::string path = apptest::CopyTrainingBattle(Dir);
    W = MakeWindow(Dir);
    W->Game().View.SoundOn = 0;
    apptest::StartBattleAt(*W, path, 7);
  }
};

TEST(ViewsWindow, OrderOfBattleSelectsTheChosenUnitOfTheSideToMove) {
  ViewsWindow f;
  ov::Game& g = f.W->Game();
  ASSERT_EQ(g.Play.CurSide, 2);
  // Stays 0 if the callback does not run or stops early: an ASSERT inside the lambda leaves only
  // the lambda, so the check after the trigger has to catch that case.
  int32_t chosen = 0;
  apptest::OnNextModal([&](QWidget* dialog) {
    auto* ob = qobject_cast<app::TFactionOB*>(dialog);
    ASSERT_NE(ob, nullptr);
    EXPECT_EQ(ob->SdeLbl->text(), "Soviet Order of Battle ");
    ASSERT_GT(ob->OBGrd->rowCount(), 5);
    EXPECT_EQ(ob->AFGrd->rowCount(), 10);
    apptest::Screenshot(ob, "order-of-battle");
    // Sorted by attack strength, strongest first.
    ob->OBGrd->sortByColumn(5, Qt::DescendingOrder);
    const int top = ob->OBGrd->item(0, 5)->text().toInt();
    for (int r = 1; r < ob->OBGrd->rowCount(); ++r) {
      const QString atk = ob->OBGrd->item(r, 5)->text().trimmed();
      // Cells whose text is not a number leave this false and are skipped, so only numeric
      // strengths are compared with the top row.
      bool number = false;
      const int value = atk.toInt(&number);
      if (number) {
        EXPECT_LE(value, top) << r;
      }
    }
    // Not selectRow: it reads the keyboard's modifiers, which an earlier test's Ctrl+Shift key may leave behind.
    ob->OBGrd->selectionModel()->select(ob->OBGrd->model()->index(0, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ob->OBGrd->CopySelection();
    // Read after the sort, so the key belongs to the unit now in row 0, the same row that was
    // copied and is double-clicked below.
    chosen = ob->OBGrd->KeyAt(0);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(
        QString::fromLatin1(ov::TextOf(g.Unit(chosen).Name).data())));
    ob->DoubleClickRow(ov::ObGrid::Ground, 0);
  });
  f.W->Action(ov::Cmd::OrderOfBattle2)->trigger();
  ASSERT_NE(chosen, 0);
  EXPECT_EQ(g.Play.SelUnit, chosen);
  // The selection must also be the last order in the game's record, not just a change of the view.
  EXPECT_EQ(g.Record.Orders.back(), (ov::Order{ov::OrderKind::SelectUnit, chosen, 0, 1}));
}

TEST(ViewsWindow, TheEnemyOrderOfBattleListsOnlySightedUnits) {
  ViewsWindow f;
  ov::Game& g = f.W->Game();
  int rows = -1;
  apptest::OnNextModal([&](QWidget* dialog) {
    auto* ob = qobject_cast<app::TFactionOB*>(dialog);
    ASSERT_NE(ob, nullptr);
    rows = ob->OBGrd->rowCount() + ob->AFGrd->rowCount() + ob->RFGrd->rowCount();
    EXPECT_EQ(ob->RFGrd->rowCount(), 0) << "the enemy's plans are unknown";
    ob->ExitBtn->click();
  });
  f.W->Action(ov::Cmd::OrderOfBattle1)->trigger();
  int german = 0;
  int sighted = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const ov::UnitRec& u = g.Unit(n);
    if (u.Side != 1) continue;
    ++german;
    // A unit counts as sighted when it has a positive status, stands on a valid hex, has its flag
    // set and has a level below 99. The count is an upper limit: the list may show fewer.
    if (u.Status > 0 && g.ValidHex(u.Hex) && u.VisFlag != 0 && u.VisLevel < 99) ++sighted;
  }
  EXPECT_LT(rows, german);
  EXPECT_LE(rows, sighted);
}

TEST(ViewsWindow, ObjectivesAndCitiesCentreTheMapOnTheChosenHex) {
  ViewsWindow f;
  ov::Game& g = f.W->Game();
  for (bool cities : {false, true}) {
    int32_t chosen = 0;
    apptest::OnNextModal([&](QWidget* dialog) {
      auto* list = qobject_cast<app::TVicHexes*>(dialog);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->FrmName->text(), cities ? "City Status" : "Victory Objectives");
      EXPECT_EQ(list->OBGrd->rowCount(), 5) << "Kolno, Zabki, Brody, Lipa, Rudka";
      apptest::Screenshot(list, cities ? "city-status" : "victory-objectives");
      // The list's Copy button copies the selected rows.
      QApplication::clipboard()->clear();
      list->OBGrd->selectRow(0);
      list->findChild<QPushButton*>("CopyBtn")->click();
      EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
      const int last = list->OBGrd->rowCount() - 1;
      // The last row is used here while row 0 was selected for copying, so the double-click must
      // act on the row it is given, not on the selection.
      chosen = list->OBGrd->KeyAt(last);
      list->DoubleClickRow(last);
    });
    f.W->Action(cities ? ov::Cmd::CityList : ov::Cmd::TerrainObjectives)->trigger();
    ASSERT_TRUE(g.ValidHex(chosen));
    EXPECT_EQ(g.View.TopLeftHex, ov::CentredCorner(g, chosen));
  }
}

}  // namespace
