// The computer's side-turn in the window: the window paints between the computer's units and
// hands the move to the player at the end.

#include <gtest/gtest.h>

#include <QApplication>

#include "AppFixture.h"
#include "OVMain.h"
#include "files/OpenScenario.h"
#include "orders/BattleStart.h"
#include "rules/UnitKinds.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// Counts the window's paints while the computer acts.
class ComputerTurnWatch : public QObject {
 public:
  explicit ComputerTurnWatch(const ov::Game& g) : G(g) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && G.Play.AIPlaying != 0) ++PaintsWhileComputing;
    return false;
  }
  const ov::Game& G;
  int PaintsWhileComputing = 0;
};

TEST(ComputerTurnWindow, TheWindowPaintsWhileTheComputerPlaysItsSideTurnAndThenThePlayerMoves) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  ASSERT_TRUE(ov::OpenScenario(w->Game(), w->Fe(), path, true));
  ComputerTurnWatch watch(w->Game());
  qApp->installEventFilter(&watch);
  ov::BattleChoice choice;
  choice.ComputerSide = ov::SideSoviet;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  ov::StartNewBattle(w->Game(), w->Fe(), choice);
  w->RefreshPlayCommands();
  EXPECT_EQ(w->Game().Play.CurSide, ov::SideGerman);
  EXPECT_EQ(w->Game().Play.AIPlaying, 0);
  EXPECT_GT(watch.PaintsWhileComputing, 0);
  qApp->removeEventFilter(&watch);
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  apptest::Screenshot(w.get(), "computer-turn");
}

}  // namespace
