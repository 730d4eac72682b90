#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "AppFixture.h"
#include "MapRenderer.h"
#include "MapWindow.h"
#include "command/UnitPanel.h"
#include "files/OpenScenario.h"
#include "mapview/MapGeometry.h"
#include "rules/MoveRange.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"

namespace {

// The program folder the build fills: battles, pictures and sounds.
std::unique_ptr<app::TOVMain> RunFolderWindow() {
  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.AppDir = ORDAVIN_RUN_DIR;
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
  return w.Renderer().HexPixelPos(hex) - w.Renderer().ViewRect().topLeft() + QPoint(c / 2, c / 2);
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

}  // namespace
