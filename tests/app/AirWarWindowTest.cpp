// The air war, engineering and demolitions in the window: each mission flown through its
// command and a click on the map of the training battle, the air command dialog, a repair
// and a demolition.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>

#include "AirCom.h"
#include "AppFixture.h"
#include "MapWindow.h"
#include "OVMain.h"
#include "command/HexCursor.h"
#include "mapview/MapGeometry.h"
#include "orders/TargetModes.h"
#include "rules/AirUnits.h"
#include "rules/HexGrid.h"
#include "state/Text.h"
#include "state/Vocab.h"
#include "turn/Engineering.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// A window with the training battle under way, shared by the tests below. Dir is declared before
// W, so the window is destroyed before the directory it works in. The battle files are copied
// before the window is made.
struct AirWindow {
  TempAppDir Dir;
  std::unique_ptr<app::TOVMain> W;
  AirWindow() {
    const std::string path = apptest::CopyTrainingBattle(Dir);
    W = MakeWindow(Dir);
    W->Game().View.SoundOn = 0;
    W->Game().Set.MsgDelay = 0;
    // The fixed seed makes the random results repeat from run to run; the expectations below are
    // tied to this start.
    apptest::StartBattleAt(*W, path, 41);
    // Set after the start, so that it replaces whatever weather the new battle began with.
    W->Game().Play.Weather = ov::WxClear;
  }
  ov::Game& G() { return W->Game(); }
  // Searches all hexes for the printed label and gives NoHex when none bears it. Some callers use
  // the result as an index at once, so a label passed here must exist on the map.
  int32_t Hex(const char* label) {
    for (int32_t h = 0; h < G().Hdr.HexCount; ++h) {
      if (ov::HexLabel(G(), h) == label) return h;
    }
    return ov::NoHex;
  }
  // Units are numbered from 1, which leaves 0 free to mean that no unit has the name. With
  // duplicate names the lowest number wins.
  int32_t UnitNamed(const char* name) {
    for (int32_t n = 1; n <= G().UnitCount; ++n) {
      if (ov::TextOf(G().Unit(n).Name) == name) return n;
    }
    return 0;
  }
  // A left click on the hex, brought into view first.
  void Click(int32_t hex) {
    W->CenterOnHex(hex);
    const int c = ov::CurSymCell(G());
    // Half a symbol cell is added both ways, so that the click falls inside the hex's cell: a cell
    // of 50 pixels gives an offset of 25, 25.
    QTest::mouseClick(W->MapWin, Qt::LeftButton, {}, W->HexWindowPos(hex) + QPoint(c / 2, c / 2));
  }
};

// One Soviet side-turn runs through all the missions, and later steps build on earlier ones: the
// bombing leaves one bomber wing flown and one ready, which is what the relocation at the end
// needs.
TEST(AirWarWindow, EachMissionFliesThroughItsCommandAndAClick) {
  AirWindow f;
  ASSERT_EQ(f.G().Play.CurSide, 2);
  ov::Game& g = f.G();
  // Accepts the dialogs that the missions raise, which would otherwise block the test; nullptr
  // means that none is exempted.
  apptest::ModalAnswerer answers(nullptr);

  ASSERT_TRUE(f.W->CommandEnabled(ov::Cmd::AirSuperiority));
  f.W->Action(ov::Cmd::AirSuperiority)->trigger();
  EXPECT_FALSE(f.W->CommandEnabled(ov::Cmd::AirSuperiority)) << "every fighter has flown";
  EXPECT_NE(g.Hex(f.Hex("0713")).AirSupSide, 0);

  // Ground support: the mode, its prompt and range, a click on an own stack.
  f.W->Action(ov::Cmd::AirGroundSupport)->trigger();
  ASSERT_EQ(g.View.EditorMode, ov::ModeGroundSupport);
  EXPECT_EQ(f.W->StatusText(), "Air Support: Select Ground Unit(s) to Support");
  const int32_t tanks = f.Hex("0713");
  // TargetMarks is indexed by hex; a mark other than 0 shows the hex as a target of the current
  // mode.
  EXPECT_NE(g.View.TargetMarks[static_cast<size_t>(tanks)], 0);
  f.W->CenterOnHex(tanks);
  apptest::Screenshot(f.W.get(), "air-support-range");
  f.Click(f.Hex("0101"));  // off the map: refused, the mode stays
  EXPECT_EQ(g.View.EditorMode, ov::ModeGroundSupport);
  f.Click(tanks);
  EXPECT_EQ(g.Record.Orders.back().Kind, ov::OrderKind::GroundSupport);
  EXPECT_EQ(g.Record.Orders.back().Hex, tanks);
  EXPECT_NE(g.View.EditorMode, 0) << "another assault wing is ready";
  // The mode stays on as long as another wing can fly, so it has to be left by hand before the
  // next mission.
  QTest::keyClick(f.W.get(), Qt::Key_Escape);
  EXPECT_EQ(g.View.EditorMode, 0);
  EXPECT_EQ(f.W->StatusText(), "");

  // Bombing Kolno.
  f.W->Action(ov::Cmd::OperationalBombing)->trigger();
  ASSERT_EQ(g.View.EditorMode, ov::ModeBombing);
  const int32_t kolno = f.Hex("0705");
  f.W->CenterOnHex(kolno);
  apptest::Screenshot(f.W.get(), "bombing-range");
  f.Click(kolno);
  EXPECT_EQ(g.Record.Orders.back().Kind, ov::OrderKind::Bombing);
  // Leaves the bombing mode in case it is still on, so that reconnaissance starts from no mode.
  QTest::keyClick(f.W.get(), Qt::Key_Escape);

  // Reconnaissance over the German bridgehead.
  f.W->Action(ov::Cmd::AirRecon)->trigger();
  ASSERT_EQ(g.View.EditorMode, ov::ModeRecon);
  f.Click(f.Hex("0709"));
  EXPECT_EQ(g.Record.Orders.back().Kind, ov::OrderKind::Recon);
  EXPECT_EQ(g.View.EditorMode, 0) << "the only recon wing has flown";
  EXPECT_FALSE(f.W->CommandEnabled(ov::Cmd::AirRecon));

  // Relocation of the bombers' base to the fighters' field: the wings that have not flown go.
  const int32_t b25 = f.UnitNamed("1st Gds Bomber Div.");
  const int32_t tu2 = f.UnitNamed("3rd Bomber Corps");
  // The relocation check needs both cases at one base: a wing that has flown and must stay, and
  // one still ready that can go.
  ASSERT_EQ(g.Unit(b25).AirReady, ov::AirSuccess) << "the last bomber in unit order flew";
  ASSERT_EQ(g.Unit(tu2).AirReady, ov::AirReadyToFly);
  // The ready wing is selected, since the relocation command starts from the selected unit.
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::SelectUnit, tu2}));
  ASSERT_TRUE(f.W->CommandEnabled(ov::Cmd::RelocateAirWing));
  f.W->Action(ov::Cmd::RelocateAirWing)->trigger();
  ASSERT_EQ(g.View.EditorMode, ov::ModeRelocate);
  EXPECT_EQ(f.W->StatusText(), "Select Destination AirField");
  const int32_t field = f.Hex("0516");
  f.W->CenterOnHex(field);
  apptest::Screenshot(f.W.get(), "relocation-airfields");
  // Read before the click, so that the wing that stays can be compared with where it stood.
  const int32_t base = g.Unit(b25).Hex;
  f.Click(field);
  EXPECT_EQ(g.Unit(tu2).Hex, field);
  EXPECT_EQ(g.Unit(b25).Hex, base);
  // The wing left behind is named, with its reason, in the command bar and the log.
  EXPECT_TRUE(f.W->StatusText().contains(" stayed at " + QString::fromStdString(ov::HexLabel(g, base)) + ": "))
      << f.W->StatusText().toStdString();
  EXPECT_EQ(g.View.EditorMode, 0);
  EXPECT_FALSE(f.W->CommandEnabled(ov::Cmd::RelocateAirWing)) << "once per side-turn";
  apptest::Screenshot(f.W.get(), "air-missions-flown");
}

// Changes a wing's mission in the dialog and follows it through to the unit and the recorded
// order. Row count and label are copied out inside the handler and compared after the dialog has
// closed.
TEST(AirWarWindow, AirCommandListsTheWingsAndChangesAMission) {
  AirWindow f;
  ov::Game& g = f.G();
  ASSERT_TRUE(f.W->CommandEnabled(ov::Cmd::AirCommand));
  const int32_t la7 = f.UnitNamed("3rd Fighter Corps");
  ASSERT_EQ(g.Unit(la7).AirMission, ov::MsnSuperiority);
  int rows = 0;
  QString label;
  apptest::OnNextModal([&](QWidget* dialog) {
    auto* air = qobject_cast<app::TAirCom*>(dialog);
    ASSERT_NE(air, nullptr);
    rows = air->OBGrd->rowCount();
    label = air->FacLbl->text();
    // The first wing is chosen as the dialog shows.
    QTRY_COMPARE_WITH_TIMEOUT(air->SelectedUnit(), f.UnitNamed("6th Fighter Corps"), 2000);
    // ClickRow counts from 1 while the table's items count from 0, so row 3 here is the wing read
    // below as item row 2.
    air->ClickRow(3);  // La 7: superiority or ground support
    EXPECT_EQ(air->SelectedUnit(), la7);
    EXPECT_EQ(air->MsnBox->count(), 3);
    EXPECT_TRUE(air->MsnBox->isEnabled());
    apptest::Screenshot(air, "air-command");
    air->MsnBox->setCurrentIndex(2);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the test emits it itself.
    emit air->MsnBox->activated(2);
    EXPECT_EQ(air->OBGrd->item(2, 2)->text(), "GS");
    air->ExitBtn->click();
  });
  // Blocks until the handler has closed the dialog, so the checks that follow see the finished
  // change.
  f.W->Action(ov::Cmd::AirCommand)->trigger();
  EXPECT_EQ(rows, 10);
  EXPECT_EQ(label, "Soviet Air Command ");
  EXPECT_EQ(g.Unit(la7).AirMission, ov::MsnGroundSupport);
  // The whole order is compared: its kind, the wing, 0 for the hex and the new mission.
  EXPECT_EQ(g.Record.Orders.back(), (ov::Order{ov::OrderKind::AirMission, la7, 0, ov::MsnGroundSupport}));
}

TEST(AirWarWindow, AirCommandShowsEachWingsBaseAndRangeAndADoubleClickGoesThere) {
  AirWindow f;
  ov::Game& g = f.G();
  const int32_t la7 = f.UnitNamed("3rd Fighter Corps");
  const int32_t base = g.Unit(la7).Hex;
  // Close up and elsewhere: the double-click must bring the base in.
  for (int i = 0; i < 3; ++i) f.W->RunCommand(ov::Cmd::ZoomIn);
  // The view is centred on a hex 40 steps off in both directions, and the assertion after it makes
  // sure that the base really is out of sight. Otherwise the last check would pass without the
  // double-click doing anything.
  f.W->CenterOnHex(ov::StepHexCursor(g, base, 40, 40));
  ASSERT_FALSE(ov::HexInView(g, base));
  QStringList cells;
  apptest::OnNextModal([&](QWidget* dialog) {
    auto* air = qobject_cast<app::TAirCom*>(dialog);
    ASSERT_NE(air, nullptr);
    // Headings and cells of columns 4 and 5 are taken together, so a shifted column fails the test
    // as well as a wrong value.
    cells = QStringList{air->OBGrd->horizontalHeaderItem(4)->text(), air->OBGrd->item(2, 4)->text(),
                        air->OBGrd->horizontalHeaderItem(5)->text(), air->OBGrd->item(2, 5)->text()};
    emit air->OBGrd->cellDoubleClicked(2, 0);
    air->ExitBtn->click();
  });
  f.W->Action(ov::Cmd::AirCommand)->trigger();
  EXPECT_EQ(cells, (QStringList{"Base", QString::fromStdString(ov::HexLabel(g, base)), "Rng",
                                QString::number(ov::AirRadius(g.Unit(la7)))}));
  EXPECT_TRUE(ov::HexInView(g, base));
}

// Covers a repair, which takes effect only at End Turn, and a demolition, which acts at once. Both
// belong to the German side-turn, so the Soviet one is ended first.
TEST(AirWarWindow, EngineersRepairAndSappersDemolish) {
  AirWindow f;
  ov::Game& g = f.G();
  apptest::ModalAnswerer answers(nullptr);
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::EndTurn}));
  ASSERT_EQ(g.Play.CurSide, 1);

  // A damaged road beside the corps HQ at Zabki.
  const int32_t zabki = f.Hex("1205");
  const int32_t damaged = f.Hex("1005");
  // The damage is put straight into the map after the turn has passed to the Germans, and so is
  // there when the HQ is selected.
  g.Hex(damaged).BombDmg = 1;
  const int32_t hq = f.UnitNamed("XX. Korps");
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::SelectUnit, hq}));
  ASSERT_TRUE(f.W->CommandEnabled(ov::Cmd::Engineering)) << ov::WhyNoTargetMode(g, ov::ModeRepair, zabki);
  f.W->Action(ov::Cmd::Engineering)->trigger();
  EXPECT_EQ(f.W->StatusText(), "Engineering: Select Area to Repair");
  EXPECT_NE(g.View.TargetMarks[static_cast<size_t>(damaged)], 0);
  f.W->CenterOnHex(damaged);
  apptest::Screenshot(f.W.get(), "engineering-targets");
  f.Click(damaged);
  // The click only books the work; the damage itself is checked as gone after the End Turn below.
  EXPECT_EQ(g.Hex(damaged).EngrWork, 1);
  EXPECT_FALSE(f.W->CommandEnabled(ov::Cmd::Engineering)) << "one repair per side-turn";

  // The reserve battalion at 0909 stands on the rail line; it is given charges.
  const int32_t sappers = f.UnitNamed("Res.Gren.Btl. 1");
  g.Unit(sappers).Dmo = 3;
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::SelectUnit, sappers}));
  ASSERT_TRUE(f.W->CommandEnabled(ov::Cmd::Demolitions));
  // Demolition asks for no target: triggering the command spends one charge, 3 down to 2, and
  // three movement points, hence the value kept from before.
  const int32_t mp = g.Unit(sappers).MPLeft;
  f.W->Action(ov::Cmd::Demolitions)->trigger();
  EXPECT_EQ(g.Unit(sappers).Dmo, 2);
  EXPECT_EQ(g.Unit(sappers).MPLeft, mp - 3);

  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::EndTurn}));
  EXPECT_EQ(g.Hex(damaged).BombDmg, 0) << "repaired at the German End Turn";
}

// Engineers greyed beside a damaged hex that the net, fixed at the start of the side-turn,
// does not reach: the menu item's tip and the button's tip say so.
TEST(AirWarWindow, GreyedEngineersSayTheNetIsFixedAtTheStartOfTheSideTurn) {
  AirWindow f;
  ov::Game& g = f.G();
  apptest::ModalAnswerer answers(nullptr);
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::EndTurn}));
  const int32_t damaged = f.Hex("1005");
  g.Hex(damaged).BombDmg = 1;
  // Clears the hex's net mark for side 1, which is to move, so the damaged hex counts as out of
  // reach. This has to follow the End Turn, since the net is set at the start of a side-turn.
  g.Hex(damaged).CSNetMark[0] = 0;
  ASSERT_TRUE(f.W->ApplyOrder({ov::OrderKind::SelectUnit, f.UnitNamed("XX. Korps")}));
  EXPECT_FALSE(f.W->CommandEnabled(ov::Cmd::Engineering));
  // The expected text comes from the rule itself, so the tips are compared with the very reason
  // the rule gives.
  const QString why = QString::fromStdString(ov::WhyNoEngineering(g, g.Play.SelUnitHex));
  EXPECT_TRUE(why.startsWith("The damaged hex 1005 lies outside the command and supply net, which is fixed at the "
                             "start of each side-turn"))
      << why.toStdString();
  EXPECT_EQ(f.W->Action(ov::Cmd::Engineering)->statusTip(), why);
  QAbstractButton* button = f.W->Button(ov::Cmd::Engineering);
  // The button keeps its own tip and adds the reason as a last line, so only the ending is
  // compared.
  EXPECT_TRUE(button->toolTip().endsWith("\n" + why));
  QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), button->toolTip(), button);
  // Qt shows a tool tip as a top-level window of its own, which a grab of the main window would
  // miss; it is looked up by class name and drawn in.
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    if (tip->inherits("QTipLabel") && tip->isVisible()) apptest::ScreenshotWith(f.W.get(), tip, "engineers-greyed-tip");
  }
  QToolTip::hideText();

  // The menu item, hovered, shows the same reason: the window has no status bar.
  QAction* item = f.W->Action(ov::Cmd::Engineering);
  auto* menu = f.W->menuBar()->findChild<QMenu*>("CommandMenu");
  ASSERT_NE(menu, nullptr);
  menu->popup(QPoint(0, 0));
  const QPoint at = menu->actionGeometry(item).center();
  // A help event sent to the menu at the item's centre stands in for the hovering mouse, so the
  // test need not wait for the tip delay.
  QHelpEvent hover(QEvent::ToolTip, at, menu->mapToGlobal(at));
  QApplication::sendEvent(menu, &hover);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), why);
  QToolTip::hideText();
  menu->hide();
}

}  // namespace
