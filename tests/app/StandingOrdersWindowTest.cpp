// The standing orders dialog and the adjutants' commands in the window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "AppFixture.h"
#include "OVMain.h"
#include "SOrders.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;
using ov::Cmd;

// Drives the dialog by mouse while it is modal, then compares the live game before, during and
// after. The point is that two changed settings reach the game together, as one recorded order,
// and only for the side to move.
TEST(StandingOrdersWindow, TheDialogSetsTheSideToMovesThresholdAndAdvanceAsOneOrder) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().Set.MsgDelay = 0;
  w->Game().View.SoundOn = 0;
  w->show();
  apptest::StartBattleAt(*w, path, 19);
  const ov::Game& g = w->Game();
  // A precondition for the rest: the name in the title and the SideSoviet entries checked below
  // hold only while that side is to move.
  ASSERT_EQ(g.Play.CurSide, ov::SideSoviet);
  EXPECT_TRUE(w->CommandEnabled(Cmd::AdjustStandingOrders));
  EXPECT_TRUE(w->CommandEnabled(Cmd::GroundAdjutant));
  EXPECT_EQ(w->CommandEnabled(Cmd::HoldUnits), g.Play.SelUnit != 0) << "Hold needs a selected stack";
  const size_t orders = g.Record.Orders.size();
  // The handler has to be set before the command runs, because RunCommand does not return until
  // the dialog has closed.
  apptest::OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TSOrders*>(modal);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SdeLbl->text().toStdString(), std::string(ov::TextOf(g.Hdr.Side2Name)) + " Standing Orders");
    EXPECT_EQ(d->ATLbl->text(), "Atk/Def Odds: 3/1");
    EXPECT_TRUE(d->AlwaysRad->isChecked());
    // Stored thresholds run one per odds step here: 8 shows as 3/1 and 14 as 9/1. Nine clicks from
    // 8 would reach 17, but the label stops at 10/1, so the single step down lands on 9/1, stored
    // as 14.
    for (int i = 0; i < 9; ++i) QTest::mouseClick(d->ATUDUp, Qt::LeftButton);
    EXPECT_EQ(d->ATLbl->text(), "Atk/Def Odds: 10/1") << "the threshold stops at 10/1";
    QTest::mouseClick(d->ATUDDown, Qt::LeftButton);
    EXPECT_EQ(d->ATLbl->text(), "Atk/Def Odds: 9/1");
    QTest::mouseClick(d->NeverRad, Qt::LeftButton);
    EXPECT_EQ(g.Set.AttackThreshold[ov::SideSoviet], 8) << "nothing changes before the dialog closes";
    apptest::Screenshot(d, "standing-orders");
    QTest::mouseClick(d->OkBtn, Qt::LeftButton);
  });
  w->RunCommand(Cmd::AdjustStandingOrders);
  EXPECT_EQ(g.Set.AttackThreshold[ov::SideSoviet], 14);
  EXPECT_EQ(g.Set.AdvanceAfterCombat[ov::SideSoviet], 0);
  EXPECT_EQ(g.Set.AttackThreshold[ov::SideGerman], 8);
  // Comparing with the count taken before the dialog shows that threshold and advance share one
  // order, whose last value is the new threshold.
  ASSERT_EQ(g.Record.Orders.size(), orders + 1);
  EXPECT_EQ(g.Record.Orders.back(), (ov::Order{ov::OrderKind::StandingOrders, 0, 0, 14}));

  // Opened and closed without a change, it gives no order.
  apptest::OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  w->RunCommand(Cmd::AdjustStandingOrders);
  EXPECT_EQ(g.Record.Orders.size(), orders + 1);
}

TEST(StandingOrdersWindow, HoldAndTheGroundAdjutantAreOffOnceTheAdjutantHasActed) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().Set.MsgDelay = 0;
  w->Game().View.SoundOn = 0;
  w->show();
  apptest::StartBattleAt(*w, path, 19);
  // Hold acts on the selected stack, so a unit must be selected before its command and button can
  // be expected to be enabled.
  ASSERT_NE(apptest::SelectMovableUnit(*w), ov::NoHex);
  EXPECT_TRUE(w->CommandEnabled(Cmd::HoldUnits));
  EXPECT_TRUE(w->Button(Cmd::HoldUnits)->isEnabled());
  w->RunCommand(Cmd::HoldUnits);
  EXPECT_EQ(w->Game().Record.Orders.back().Kind, ov::OrderKind::Hold);
  EXPECT_FALSE(w->CommandEnabled(Cmd::HoldUnits)) << "the stack is held already";
  w->RunCommand(Cmd::GroundAdjutant);
  EXPECT_EQ(w->Game().Play.GrndAdjUsed, 1);
  // The command state and the toolbar button are checked separately, since both must follow the
  // change.
  for (Cmd c : {Cmd::GroundAdjutant, Cmd::HoldUnits}) {
    EXPECT_FALSE(w->CommandEnabled(c));
    EXPECT_FALSE(w->Button(c)->isEnabled());
  }
  EXPECT_TRUE(w->CommandEnabled(Cmd::EndTurn));
  apptest::Screenshot(w.get(), "ground-adjutant-done");
  w->RunCommand(Cmd::EndTurn);
  EXPECT_TRUE(w->CommandEnabled(Cmd::GroundAdjutant)) << "the next side-turn has its own adjutant";
}

}  // namespace
