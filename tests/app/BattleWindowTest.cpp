#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "ActionLog.h"
#include "AppFixture.h"
#include "JumpMap.h"
#include "MapRenderer.h"
#include "MapWindow.h"
#include "NewGame.h"
#include "UntInHex.h"
#include "command/UnitPanel.h"
#include "mapview/MapGeometry.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/MoveRange.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "rules/ZonesOfControl.h"
#include "session/OpenScenario.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace {

// The program folder the build fills: battles, pictures and sounds; the player's settings of
// a fresh folder.
std::unique_ptr<app::TOVMain> RunFolderWindow() {
  static const QTemporaryDir userDir;
  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.AppDir = ORDAVIN_RUN_DIR;
  options.UserDir = userDir.path().toStdString();
  auto w = std::make_unique<app::TOVMain>(options);
  w->resize(1280, 800);
  w->show();
  QTest::qWait(20);
  return w;
}

// The first hex, in index order, holding two or more units of the side to move under a
// ground unit.
int32_t FirstOwnStack(const ov::Game& g) {
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    const ov::HexRec& h = g.Hex(hex);
    if (h.UnitCnt < 2) continue;
    const ov::UnitRec& top = g.Unit(h.StackUnit[1]);
    if (top.Side == g.Play.CurSide && top.Status == ov::StActive && !ov::IsAirUnit(top)) return hex;
  }
  return ov::NoHex;
}

QPoint WindowPos(app::TOVMain& w, int32_t hex) {
  const int c = ov::CurSymCell(w.Game());
  return w.HexWindowPos(hex) + QPoint(c / 2, c / 2);
}

TEST(BattleWindow, SelectingAStackOfTheVistulaBattleShowsItsPanelAndReach) {
  auto w = RunFolderWindow();
  ov::Game& g = w->Game();
  ASSERT_TRUE(ov::OpenScenario(g, w->Fe(), std::string(ORDAVIN_RUN_DIR) + "/Battles/Vistula 1944.scn", true));
  // The battle as its first side-turn sees it.
  g.Play.GameActive = 1;
  ov::ComputeZonesOfControl(g);
  ov::ComputeVisibility(g);
  ov::RevealSide(g, g.Play.CurSide);
  QTest::qWait(20);
  const int32_t hex = FirstOwnStack(g);
  ASSERT_NE(hex, ov::NoHex);
  w->CenterOnHex(hex);
  QTest::mouseClick(w->MapWin, Qt::LeftButton, {}, WindowPos(*w, hex));
  QTest::qWait(20);
  const int32_t unit = g.Hex(hex).StackUnit[1];
  ASSERT_EQ(g.Play.SelUnit, unit);
  EXPECT_EQ(w->UntPnl->text().toStdString(), std::string(ov::TextOf(g.Unit(unit).Name)));
  EXPECT_EQ(w->UctPnl->text(), QString("UIH:%1").arg(g.Hex(hex).UnitCnt));
  EXPECT_FALSE(ov::ReachedHexes(g).empty());
  EXPECT_TRUE(w->StsPnl->isVisible());
  apptest::Screenshot(w.get(), "vistula-selected");
  apptest::Screenshot(w->StsPnl, "vistula-unit-panel");

  // Unit mode: the top unit alone, its own values.
  w->RunCommand(ov::Cmd::CommandMode);
  QTest::qWait(20);
  EXPECT_EQ(w->AtkPnl->text(), QString("Atk:%1").arg(g.Unit(unit).AtkStr));
  apptest::Screenshot(w.get(), "vistula-unit-mode");

  // The next unit of the hex comes up and is the selection.
  w->RunCommand(ov::Cmd::NextUnitInHex);
  QTest::qWait(20);
  const int32_t next = g.Hex(hex).StackUnit[1];
  EXPECT_NE(next, unit);
  EXPECT_EQ(g.Play.SelUnit, next);
  EXPECT_EQ(w->UntPnl->text().toStdString(), std::string(ov::TextOf(g.Unit(next).Name)));
  apptest::Screenshot(w->StsPnl, "vistula-next-in-hex");
}

// True when a unit of the selection with attack strength has moves left after entering dest:
// a unit that spent them all cannot attack.
bool AttackLeftAfterMoveTo(const ov::Game& g, int32_t dest) {
  for (const int32_t unit : g.Play.MovingList) {
    const ov::UnitRec& u = g.Unit(unit);
    const int32_t category = ov::UnitCategory(u);
    if (u.AtkStr > 0 && category >= 0 && category <= ov::RailMoveClass &&
        g.Hex(dest).ClassCost[category] < u.MPLeft) {
      return true;
    }
  }
  return false;
}

// An empty hex of the selection's reach next to a hex of the other side, from where the
// selection can still attack, or NoHex.
struct Approach {
  int32_t Dest = ov::NoHex;
  int32_t Enemy = ov::NoHex;
};
Approach ApproachToEnemy(const ov::Game& g) {
  const int32_t other = 3 - g.Play.CurSide;
  for (const int32_t dest : ov::ReachedHexes(g)) {
    if (g.Hex(dest).UnitCnt != 0 || !AttackLeftAfterMoveTo(g, dest)) continue;
    for (const int32_t next : ov::ListNeighbours(g, dest)) {
      if (next != ov::NoHex && g.Hex(next).UnitCnt > 0 && ov::HexOwner(g, next) == other) return {dest, next};
    }
  }
  return {};
}

void ClickBattleHex(app::TOVMain& w, int32_t hex) {
  w.CenterOnHex(hex);
  QTest::qWait(10);
  QTest::mouseClick(w.MapWin, Qt::LeftButton, {}, WindowPos(w, hex));
  QTest::qWait(10);
}

// What a player does on the first side-turn of the Vistula battle, through the window alone:
// New Game, a click on a stack, a click on a hex next to the enemy, the odds under the mouse,
// a click to attack, End Turn.
TEST(BattleWindow, APlayerSelectsMovesSeesTheOddsAttacksAndEndsTheTurn) {
  auto w = RunFolderWindow();
  ov::Game& g = w->Game();
  g.Set.MsgDelay = 0;
  apptest::ModalAnswerer answers(w->NewGame);
  app::TNewGame* d = w->NewGame;
  apptest::OnNextModal([d](QWidget*) {
    for (int row = 0; row < d->BtlGrid->rowCount(); ++row) {
      if (d->BtlGrid->item(row, 0)->toolTip() == "Vistula 1944.scn") d->BtlGrid->selectRow(row);
    }
    d->CmpNone->click();
    d->FogOff->click();
    d->WthrOff->click();
    apptest::Screenshot(d, "play-new-game");
    QTest::mouseClick(d->BeginGme, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::NewGame);
  ASSERT_EQ(g.Play.GameActive, 1);
  ASSERT_EQ(ov::TextOf(g.Hdr.ScenarioName), std::string("Vistula 1944"));
  const int32_t side = g.Play.CurSide;
  apptest::Screenshot(w.get(), "play-1-started");

  // The first stack of the side to move, in hex order, that can reach a hex next to the enemy.
  Approach way;
  int32_t from = ov::NoHex;
  for (int32_t hex = 0; hex < g.Hdr.HexCount && way.Dest == ov::NoHex; ++hex) {
    const ov::HexRec& h = g.Hex(hex);
    if (h.UnitCnt == 0 || ov::HexOwner(g, hex) != side || ov::IsAirUnit(g.Unit(h.StackUnit[1]))) continue;
    ClickBattleHex(*w, hex);
    if (g.Play.SelUnitHex != hex || g.Play.SelAtkStr == 0) continue;
    way = ApproachToEnemy(g);
    from = hex;
  }
  ASSERT_NE(way.Dest, ov::NoHex) << "no stack of the side to move can reach the enemy";
  const int32_t unit = g.Play.SelUnit;
  const int32_t moving = g.Hex(from).UnitCnt;
  EXPECT_EQ(w->UntPnl->text().toStdString(), std::string(ov::TextOf(g.Unit(unit).Name)));
  apptest::Screenshot(w.get(), "play-2-selected");

  ClickBattleHex(*w, way.Dest);
  EXPECT_EQ(g.Unit(unit).Hex, way.Dest);
  EXPECT_EQ(g.Play.SelUnitHex, way.Dest);
  EXPECT_EQ(g.Hex(way.Dest).UnitCnt + g.Hex(from).UnitCnt, moving) << "the stack moves, nothing is lost";
  apptest::Screenshot(w.get(), "play-3-moved");

  w->MapMouseMove(WindowPos(*w, way.Enemy));
  ASSERT_EQ(g.View.OddsHex, way.Enemy) << "attack strength " << g.Play.SelAtkStr;
  EXPECT_TRUE(w->StatusText().startsWith("Atk/Def Odds: ")) << w->StatusText().toStdString();
  EXPECT_EQ(w->MapWin->cursor().shape(), Qt::CrossCursor);
  apptest::Screenshot(w.get(), "play-4-odds");

  const int32_t defender = g.Hex(way.Enemy).StackUnit[1];
  const int32_t combats = g.Unit(defender).CombatsTotal;
  QTest::mouseClick(w->MapWin, Qt::LeftButton, {}, WindowPos(*w, way.Enemy));
  QTest::qWait(10);
  EXPECT_EQ(g.Unit(unit).Attacked, 1);
  EXPECT_EQ(g.Unit(defender).CombatsTotal, combats + 1);
  apptest::Screenshot(w.get(), "play-5-attacked");

  QTest::mouseClick(w->Button(ov::Cmd::EndTurn), Qt::LeftButton);
  EXPECT_EQ(g.Play.CurSide, 3 - side);
  EXPECT_EQ(g.Play.GameActive, 1);
  apptest::Screenshot(w.get(), "play-6-turn-ended");
}

// Three game turns of the Vistula battle as a new player plays them, looking at every place
// that tells the player something: the selection through a zoom, the list of a stack beside
// it, the jump map, saving, the turns, the action log and the help without a PDF viewer.
TEST(BattleWindow, ThreeTurnsOfTheVistulaBattleKeepThePlayerInformed) {
  auto w = RunFolderWindow();
  ov::Game& g = w->Game();
  g.Set.MsgDelay = 0;
  auto answers = std::make_unique<apptest::ModalAnswerer>(w->NewGame);
  app::TNewGame* d = w->NewGame;
  apptest::OnNextModal([d](QWidget*) {
    for (int row = 0; row < d->BtlGrid->rowCount(); ++row) {
      if (d->BtlGrid->item(row, 0)->toolTip() == "Vistula 1944.scn") d->BtlGrid->selectRow(row);
    }
    d->CmpNone->click();
    d->WthrOff->click();
    QTest::mouseClick(d->BeginGme, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::NewGame);
  ASSERT_EQ(g.Play.GameActive, 1);
  answers.reset();  // the dialogs below are answered one by one

  // The 8th Guards Tank Corps, or the first stack of the side to move.
  int32_t hex = FirstOwnStack(g);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const ov::UnitRec& u = g.Unit(n);
    if (u.Side == g.Play.CurSide && u.Status == ov::StActive && ov::TextOf(u.Name).find("8th Gds Tank") == 0) {
      hex = u.Hex;
    }
  }
  ASSERT_NE(hex, ov::NoHex);
  ClickBattleHex(*w, hex);
  ASSERT_EQ(g.Play.SelUnitHex, hex);
  apptest::Screenshot(w.get(), "vistula-1-selected");
  auto inView = [&g](int32_t h) {
    const int32_t c = ov::HexCol(g, h) - ov::HexCol(g, g.View.TopLeftHex);
    const int32_t r = ov::HexRow(g, h) - ov::HexRow(g, g.View.TopLeftHex);
    return c >= 0 && c < g.View.VisCols && r >= 0 && r < g.View.VisRows;
  };
  w->RunCommand(ov::Cmd::ZoomIn);
  EXPECT_TRUE(inView(hex)) << "zoom keeps the selection in view";
  apptest::Screenshot(w.get(), "vistula-2-zoomed-in");
  w->RunCommand(ov::Cmd::ZoomOut);
  w->RunCommand(ov::Cmd::ZoomOut);
  EXPECT_TRUE(inView(hex));
  w->RunCommand(ov::Cmd::ZoomIn);

  // The units of the stack, beside it.
  QTest::mouseClick(w->MapWin, Qt::RightButton, {}, WindowPos(*w, hex));
  QTest::qWait(10);
  ASSERT_TRUE(w->UntInHex->isVisible());
  const QRect cell(w->MapWin->mapToGlobal(w->HexWindowPos(hex)), QSize(ov::CurSymCell(g), ov::CurSymCell(g)));
  EXPECT_LE(std::abs(w->UntInHex->frameGeometry().center().y() - cell.center().y()),
            w->UntInHex->height() / 2 + cell.height());
  apptest::ScreenshotWith(w.get(), w->UntInHex, "vistula-3-units-in-hex");
  QTest::keyClick(w->MapWin, Qt::Key_Escape);
  EXPECT_FALSE(w->UntInHex->isVisible());

  apptest::OnNextModal([jump = w->JumpMap](QWidget*) {
    apptest::Screenshot(jump, "vistula-4-jump-map");
    jump->reject();
  });
  w->RunCommand(ov::Cmd::JumpMap);

  // Ctrl+S on a game without a file asks for one; the player's files go to a folder of the test.
  apptest::TempAppDir own;
  g.AppDir = own.PathStd();
  g.UserDir = own.PathStd();
  apptest::OnNextModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile("vistula-three-turns");
    static_cast<QDialog*>(dialog)->accept();
  });
  w->Action(ov::Cmd::SaveGame)->trigger();
  EXPECT_EQ(w->StatusText(), "Game saved: vistula-three-turns.ovg");
  EXPECT_TRUE(QFile::exists(own.Path() + "/Games/vistula-three-turns.ovg"));
  apptest::Screenshot(w.get(), "vistula-5-saved");

  const int32_t firstTurn = g.Play.CurTurn;
  answers = std::make_unique<apptest::ModalAnswerer>(nullptr);  // turn messages and reinforcements
  for (int i = 0; i < 6 && g.Play.GameActive == 1; ++i) w->Action(ov::Cmd::EndTurn)->trigger();
  EXPECT_EQ(g.Play.CurTurn, firstTurn + 3);
  apptest::Screenshot(w.get(), "vistula-6-three-turns-later");
  w->ActionLog->resize(420, 240);
  apptest::Screenshot(w->ActionLog, "vistula-7-action-log");
  EXPECT_EQ(w->ActionLog->Memo->horizontalScrollBar()->maximum(), 0) << "long lines wrap";

  // Help without a PDF viewer says where the manual is.
  answers.reset();
  g.AppDir = ORDAVIN_RUN_DIR;
  w->OpenUrl = [](const QUrl&) { return false; };
  QString help;
  apptest::OnNextModal([&help](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    help = box->text();
    apptest::Screenshot(box, "vistula-8-help");
    box->accept();
  });
  w->RunCommand(ov::Cmd::Help);
  EXPECT_TRUE(help.contains("could not be opened")) << help.toStdString();
  EXPECT_TRUE(help.contains(QString(ORDAVIN_RUN_DIR) + "/Ordavin Docs.pdf")) << help.toStdString();
}

}  // namespace
