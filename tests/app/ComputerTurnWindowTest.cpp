// The computer's side-turn in the window: the window paints between the computer's units and
// hands the move to the player at the end.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "AppFixture.h"
#include "MapWindow.h"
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

namespace {

// Acts from inside the computer's side-turn: a timer that fires while the computer services
// the window's events.
class DuringComputerTurn : public QObject {
 public:
  DuringComputerTurn(app::TOVMain& w, std::function<void(int)> act) : W(w), Act(std::move(act)) {
    connect(&Timer, &QTimer::timeout, this, [this] {
      if (W.Game().Play.AIPlaying == 0) return;
      Act(++Ticks);
    });
    Timer.start(5);
  }
  app::TOVMain& W;
  std::function<void(int)> Act;
  QTimer Timer;
  int Ticks = 0;
};

void ClickMap(app::TOVMain& w) {
  const QPoint at = w.MapWin->rect().center();
  QCoreApplication::postEvent(w.MapWin, new QMouseEvent(QEvent::MouseButtonPress, at, w.MapWin->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w.MapWin, new QMouseEvent(QEvent::MouseButtonRelease, at, w.MapWin->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

TEST(ComputerTurnWindow, InputDuringTheComputersSideTurnIsRefusedAndItsProgressShows) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  ov::BattleChoice choice;
  choice.ComputerSide = ov::SideSoviet;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  QStringList progress;
  bool shot = false;
  bool held = true;
  DuringComputerTurn during(*w, [&](int tick) {
    if (w->ComputerProgress->isVisible()) progress << w->ComputerProgress->text();
    // Every command that could reach the battle is held; leaving and looking are not.
    held = held && !w->CommandEnabled(ov::Cmd::EndTurn) && !w->CommandEnabled(ov::Cmd::NewGame) &&
           !w->CommandEnabled(ov::Cmd::LoadGame) && !w->CommandEnabled(ov::Cmd::NextUnit) &&
           w->CommandEnabled(ov::Cmd::Exit) && w->CommandEnabled(ov::Cmd::ActionLog);
    w->MapWin->repaint();
    ClickMap(*w);
    QCoreApplication::postEvent(w.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n"));
    w->RunCommand(ov::Cmd::EndTurn);
    if (!shot && tick > 3 && w->ComputerProgress->text().contains("of")) {
      apptest::Screenshot(w.get(), "computer-turn-progress");
      shot = true;
    }
  });
  apptest::ModalAnswerer answers(nullptr);
  w->BeginBattle(path, choice);
  EXPECT_GT(during.Ticks, 3);
  EXPECT_TRUE(held);
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const QString& t) { return t.endsWith(" attacks"); }))
      << progress.join("|").toStdString();
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const QString& t) { return t.contains(" of "); }))
      << progress.join("|").toStdString();
  // The computer ended its side-turn; nothing the player sent meanwhile was taken as an order.
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Game().Play.CurSide, ov::SideGerman);
  EXPECT_TRUE(w->Game().Record.Orders.empty());
  EXPECT_FALSE(w->ComputerProgress->isVisible());
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::NewGame));
  EXPECT_TRUE(w->isVisible());
}

TEST(ComputerTurnWindow, ExitOrClosingDuringTheComputersSideTurnStopsItAndClosesTheWindow) {
  for (const bool viaExit : {true, false}) {
    TempAppDir dir;
    const std::string path = apptest::CopyTrainingBattle(dir);
    auto w = MakeWindow(dir);
    // The computer would wait after each move.
    w->Game().View.SoundOn = 1;
    w->Game().Set.MsgDelay = 1000;
    w->show();
    ov::BattleChoice choice;
    choice.ComputerSide = ov::SideSoviet;
    choice.WeatherOn = 0;
    choice.Seed = 23;
    int movedWhenAsked = -1;
    DuringComputerTurn during(*w, [&](int) {
      if (movedWhenAsked >= 0 || !w->ComputerProgress->text().contains(" of ")) return;
      const ov::Game& g = w->Game();
      movedWhenAsked = 0;
      for (int32_t n = 1; n <= g.UnitCount; ++n) movedWhenAsked += g.Unit(n).Moved;
      if (viaExit) w->Action(ov::Cmd::Exit)->trigger();
      else QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
    });
    w->BeginBattle(path, choice);
    ASSERT_GE(movedWhenAsked, 0);
    const ov::Game& g = w->Game();
    int moved = 0;
    for (int32_t n = 1; n <= g.UnitCount; ++n) moved += g.Unit(n).Moved;
    EXPECT_LE(moved, movedWhenAsked + 1) << "the computer stopped at the next unit";
    EXPECT_EQ(g.Play.CurSide, ov::SideSoviet) << "its side-turn was left unfinished";
    EXPECT_EQ(g.Play.AIPlaying, 0);
    for (int i = 0; i < 5 && w->isVisible(); ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible()) << (viaExit ? "Exit" : "closing the window");
  }
}

}  // namespace
