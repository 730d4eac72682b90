/*
 * Checks that the menu item and the button of ResolveAttacks carry out the same attack. A small
 * made-up battle is written straight into the window's game, the die is scripted, and the outcome
 * is read back from the unit records.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include "AppFixture.h"
#include "MapFixture.h"
#include "MapRenderer.h"

namespace {

using app::TOVMain;
using apptest::MakeWindow;
using apptest::TempAppDir;

// A German stack of three next to a lone, weak Soviet unit, the Germans to move.
std::unique_ptr<TOVMain> AttackBattleWindow(const TempAppDir& dir, int32_t& german, int32_t& soviet) {
  auto w = MakeWindow(dir);
  ov::Game& g = w->Game();
  w->Renderer().Sheets = apptest::MakeFixtureSet(g);
  w->Renderer().Glyphs = apptest::MakeFixtureGlyphs();
  apptest::MakeFixtureMap(g, 20, 20);
  const int32_t atkHex = 6 * 20 + 6;
  apptest::StackUnits(g, atkHex, 1, 3, 20);
  apptest::StackUnits(g, atkHex + 1, 2, 1, 30);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    ov::UnitRec& u = g.Unit(n);
    // A CSSrc of 0 would count as cut off from command and supply, so each unit gets its own
    // number.
    u.CSSrc = n;
    u.BaseMP = u.MPAllow = 6;
  }
  // The defender was stacked last, so it has the highest number: three Germans are units 1 to 3,
  // the Soviet is unit 4.
  g.Unit(g.UnitCount).DefStr = 1;
  german = 1;
  soviet = g.UnitCount;
  g.Play.GameActive = 1;
  g.Play.CurSide = 1;
  g.Set.MsgDelay = 0;
  w->MapOpened(true);
  QTest::qWait(10);
  return w;
}

TEST(AttackCommand, TheMenuItemAndTheButtonResolveTheAttacksAtTheThreshold) {
  // Each way gets a fresh battle, since the first attack destroys the defender.
  for (const bool button : {false, true}) {
    TempAppDir dir;
    int32_t german = 0;
    int32_t soviet = 0;
    auto w = AttackBattleWindow(dir, german, soviet);
    ov::Game& g = w->Game();
    ASSERT_TRUE(w->Action(ov::Cmd::ResolveAttacks)->isEnabled());
    g.Rng.Script({11});  // 10/1, row 10: the defender is destroyed
    if (button) {
      w->Button(ov::Cmd::ResolveAttacks)->click();
    } else {
      w->Action(ov::Cmd::ResolveAttacks)->trigger();
    }
    EXPECT_EQ(g.Unit(soviet).Status, ov::StDestroyed) << button;
    EXPECT_EQ(g.Unit(german).Attacked, 1) << button;
    EXPECT_EQ(w->Button(ov::Cmd::ResolveAttacks)->toolTip(), "Resolve attacks at or above threshold");
    apptest::Screenshot(w.get(), button ? "attack-button" : "attack-menu");
  }
}

}  // namespace
