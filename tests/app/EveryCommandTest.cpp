// Every command the window offers does something: in each window state, each enabled command
// is within the user's reach (a visible button, a menu item on a shown menu, or a key), and
// used that way it opens a window, sets a mode, or changes the battle or the view.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "AppFixture.h"
#include "OVMain.h"
#include "orders/StateHash.h"
#include "session/OpenScenario.h"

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

// The shown menu of the menu bar that holds a, with the submenu on the way; nothing when a
// is on no menu the user can open.
struct MenuPath {
  QMenu* Top = nullptr;
  QMenu* Sub = nullptr;
};
std::optional<MenuPath> ShownMenuOf(app::TOVMain& w, QAction* a) {
  if (!a->isVisible()) return std::nullopt;
  for (QAction* title : w.menuBar()->actions()) {
    QMenu* top = title->menu();
    if (top == nullptr || !title->isVisible() || !title->isEnabled()) continue;
    if (top->actions().contains(a)) return MenuPath{top, nullptr};
    for (QAction* item : top->actions()) {
      QMenu* sub = item->menu();
      if (sub != nullptr && item->isVisible() && item->isEnabled() && sub->actions().contains(a)) {
        return MenuPath{top, sub};
      }
    }
  }
  return std::nullopt;
}

void ClickItem(QMenu* menu, QAction* a) {
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
}

// Uses command c as a user can: its button, its menu item, or its key. False when none of
// them is in reach.
bool UseAsAUserCan(app::TOVMain& w, Cmd c) {
  QAction* a = w.Action(c);
  if (QAbstractButton* b = w.Button(c); b != nullptr && b->isVisible() && b->isEnabled()) {
    b->click();
    return true;
  }
  if (const auto path = ShownMenuOf(w, a)) {
    path->Top->popup(w.mapToGlobal(QPoint(0, 0)));
    if (path->Sub != nullptr) {
      ClickItem(path->Top, path->Sub->menuAction());
      if (!path->Sub->isVisible()) path->Sub->popup(path->Top->pos());
      ClickItem(path->Sub, a);
    } else {
      ClickItem(path->Top, a);
    }
    return true;
  }
  if (!a->shortcut().isEmpty()) {
    w.activateWindow();
    QTest::keySequence(&w, a->shortcut());
    return true;
  }
  return false;
}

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
      {"full editor",
       [](app::TOVMain& w) {
         w.SetProEditor(true);
         ASSERT_TRUE(ov::OpenScenario(w.Game(), w.Fe(), Training, false));
       }},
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
      if (!UseAsAUserCan(*w, c)) {
        ADD_FAILURE() << state.Name << ": \"" << w->Action(c)->text().toStdString()
                      << "\" is enabled and out of the user's reach";
        continue;
      }
      QTest::qWait(10);
      // A menu left open by a click that chose nothing must not count as a window the command opened.
      for (QWidget* t : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(t) != nullptr) t->hide();
      }
      const bool changed = closer.Opened || !(Take(*w) == before);
      EXPECT_TRUE(changed) << state.Name << ": \"" << w->Action(c)->text().toStdString()
                           << "\" is enabled and does nothing";
      if (w->Replaying()) w->EndReplay();
    }
  }
}

}  // namespace
