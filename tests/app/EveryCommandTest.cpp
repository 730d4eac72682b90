// Every command the window offers does something: in each window state, each enabled menu
// item opens a window, sets a mode, or changes the battle or the view.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>

#include "AppFixture.h"
#include "OVMain.h"
#include "files/OpenScenario.h"
#include "orders/StateHash.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;
using ov::Cmd;

// Everything a command might change that the player can tell.
struct Fingerprint {
  uint64_t Battle = 0;
  ov::ViewState View;
  ov::GameSettings Settings;
  int32_t SelUnit = 0, SelUnitHex = 0, CmdMode = 0;
  size_t Orders = 0;
  bool PanelOpen = false, Visible = false, Replaying = false, ProEditor = false;
  QString Status;
  std::set<QWidget*> Windows;
  bool operator==(const Fingerprint&) const = default;
};

Fingerprint Take(app::TOVMain& w) {
  const ov::Game& g = w.Game();
  Fingerprint f;
  f.Battle = ov::StateHash(g);
  f.View = g.View;
  f.Settings = g.Set;
  f.SelUnit = g.Play.SelUnit;
  f.SelUnitHex = g.Play.SelUnitHex;
  f.CmdMode = g.Play.CmdMode;
  f.Orders = g.Record.Orders.size();
  f.PanelOpen = w.CommandPanelOpen();
  f.Visible = w.isVisible();
  f.Replaying = w.Replaying();
  f.ProEditor = w.ProEditor();
  f.Status = w.StatusText();
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (t->isVisible() && t != &w) f.Windows.insert(t);
  }
  return f;
}

// Rejects every modal dialog that opens while alive and remembers that one did.
struct ModalCloser {
  ModalCloser() {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        Opened = true;
        modal->reject();
      }
    });
    Timer.start(5);
  }
  bool Opened = false;
  QTimer Timer;
};

std::string Training;

void StartTraining(app::TOVMain& w) { apptest::StartBattleAt(w, Training, 19); }

using apptest::SelectMovableUnit;

struct WindowState {
  const char* Name;
  std::function<void(app::TOVMain&)> Enter;
};

TEST(EveryCommand, EachEnabledCommandDoesSomethingInEveryWindowState) {
  const WindowState states[] = {
      {"no map", [](app::TOVMain&) {}},
      {"editor", [](app::TOVMain& w) { ASSERT_TRUE(ov::OpenScenario(w.Game(), w.Fe(), Training, false)); }},
      {"battle begun", StartTraining},
      {"unit selected",
       [](app::TOVMain& w) {
         StartTraining(w);
         ASSERT_NE(SelectMovableUnit(w), ov::NoHex);
       }},
      {"unit moved",
       [](app::TOVMain& w) {
         StartTraining(w);
         const int32_t to = SelectMovableUnit(w);
         ASSERT_TRUE(w.ApplyOrder({ov::OrderKind::Move, w.Game().Play.SelUnit, to}));
       }},
      {"next side-turn",
       [](app::TOVMain& w) {
         StartTraining(w);
         const int32_t to = SelectMovableUnit(w);
         ASSERT_TRUE(w.ApplyOrder({ov::OrderKind::Move, w.Game().Play.SelUnit, to}));
         ASSERT_TRUE(w.ApplyOrder({ov::OrderKind::EndTurn}));
       }},
  };
  TempAppDir dir;
  Training = apptest::CopyTrainingBattle(dir);
  for (const WindowState& state : states) {
    // The commands this state enables, found on a window of its own.
    std::vector<Cmd> enabled;
    {
      auto w = MakeWindow(dir);
      ModalCloser closer;
      w->Game().Set.MsgDelay = 0;
      w->Game().View.SoundOn = 0;
      state.Enter(*w);
      for (int i = 0; i < ov::CmdCount; ++i) {
        const auto c = static_cast<Cmd>(i);
        // A submenu's own item opens the submenu; Help hands the manual to the desktop's viewer.
        if (w->CommandEnabled(c) && w->Action(c)->menu() == nullptr && c != Cmd::Help) enabled.push_back(c);
      }
    }
    ASSERT_FALSE(enabled.empty()) << state.Name;
    for (Cmd c : enabled) {
      auto w = MakeWindow(dir);
      ModalCloser closer;
      w->Game().Set.MsgDelay = 0;
      w->Game().View.SoundOn = 0;
      state.Enter(*w);
      ASSERT_TRUE(w->CommandEnabled(c)) << state.Name << ": " << w->Action(c)->text().toStdString();
      const Fingerprint before = Take(*w);
      closer.Opened = false;
      w->Action(c)->trigger();
      QTest::qWait(10);
      const bool changed = closer.Opened || !(Take(*w) == before);
      EXPECT_TRUE(changed) << state.Name << ": \"" << w->Action(c)->text().toStdString()
                           << "\" is enabled and does nothing";
      if (w->Replaying()) w->EndReplay();
    }
  }
}

}  // namespace
