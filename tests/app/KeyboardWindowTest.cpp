// Every command within reach of the keyboard: each menu item has a letter of its own.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "AppFixture.h"
#include "NewGame.h"
#include "ActionLog.h"
#include "MapWindow.h"
#include "OVMain.h"

namespace {

using apptest::TempAppDir;

// The letter an item's caption marks with "&", or 0.
QChar MarkedLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

void ExpectEveryItemHasALetterOfItsOwn(const app::TOVMain& w, const char* when) {
  for (const QMenu* menu : w.menuBar()->findChildren<QMenu*>()) {
    QString used;
    for (const QAction* a : menu->actions()) {
      if (a->isSeparator() || a->objectName().startsWith("RecentGame")) continue;
      const QChar letter = MarkedLetter(a->text());
      EXPECT_FALSE(letter.isNull()) << when << ": " << a->text().toStdString();
      EXPECT_FALSE(used.contains(letter)) << when << ": " << a->text().toStdString() << " in "
                                          << menu->title().toStdString();
      used += letter;
    }
  }
}

TEST(KeyboardWindow, EveryMenuItemHasALetterOfItsOwnThatOutlivesItsCaption) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  auto w = apptest::MakeWindow(dir);
  ExpectEveryItemHasALetterOfItsOwn(*w, "at start");
  {
    const apptest::ModalAnswerer answers(w->NewGame);
    apptest::StartNewGame(*w);
  }
  for (ov::Cmd c : {ov::Cmd::FormationDisplay, ov::Cmd::Sound, ov::Cmd::CommandMode}) w->RunCommand(c);
  w->ComputerPaceItem()->trigger();
  ExpectEveryItemHasALetterOfItsOwn(*w, "after the switches changed their captions");
}

// A modal dialog closed, the window's shortcuts answer at once: the keyboard comes back to the
// window, with or without a window manager to give it back.
TEST(KeyboardWindow, ShortcutsAnswerAtOnceAfterAModalDialogCloses) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = apptest::MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  {
    const apptest::ModalAnswerer answers(nullptr);
    apptest::StartBattleAt(*w, path, 3);
  }
  for (const ov::Cmd c : {ov::Cmd::MessageDelay, ov::Cmd::About, ov::Cmd::WarRoom}) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get())) << static_cast<int>(c);
    apptest::OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    w->Action(c)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }, 500))
        << static_cast<int>(c) << ": the keyboard stays with "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "nothing");
    // Ctrl+L, sent as a player types it, toggles the action log at once.
    const bool logShown = w->ActionLog->isVisible();
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : w.get(), Qt::Key_L,
                    Qt::ControlModifier);
    EXPECT_NE(w->ActionLog->isVisible(), logShown) << static_cast<int>(c);
  }
  // The windows opened beside the map give the keyboard back to the map when closed.
  for (const ov::Cmd c : {ov::Cmd::BattleEvents, ov::Cmd::CombatResultsTable}) {
    w->Action(c)->trigger();
    QWidget* beside = QApplication::activeWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (beside = QApplication::activeWindow()) != w.get(); }, 500))
        << static_cast<int>(c) << ": the window did not open";
    ASSERT_NE(beside, nullptr);
    beside->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->MapWin; }, 500))
        << static_cast<int>(c) << ": the keyboard stays with "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
  }
}

}  // namespace
