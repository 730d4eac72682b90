// A battle played to its end: what the window still shows and offers afterwards.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <optional>

#include "AppFixture.h"
#include "orders/StateHash.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;
using ov::Cmd;

TEST(BattleEndWindow, AnEndedBattleKeepsItsScoreItsPreferencesAndCanBeSavedAndLoadedEnded) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  ov::Game& g = w->Game();
  g.Set.MsgDelay = 0;
  // Held in an optional so that the answering can be stopped halfway through the test, before the
  // save dialog is handled by hand.
  std::optional<apptest::ModalAnswerer> answers(std::in_place, nullptr);
  apptest::StartBattleAt(*w, apptest::CopyTrainingBattle(dir), 12345);
  // A game turn has two side-turns, so 2 * MaxTurns orders should do; the limit of twice that lets
  // a battle that never ends fail the next assertion instead of looping forever.
  for (int n = 0; g.Play.GameActive != 0 && n < 4 * g.Hdr.MaxTurns; ++n) w->Action(Cmd::EndTurn)->trigger();
  ASSERT_EQ(g.Play.GameActive, 0);
  ASSERT_EQ(g.Play.CurSide, 0);

  // It says that it is over, and that its score is final.
  EXPECT_TRUE(w->ScrPnl->text().startsWith("Final Score: ")) << w->ScrPnl->text().toStdString();
  EXPECT_TRUE(w->windowTitle().endsWith("[Battle Over]")) << w->windowTitle().toStdString();
  for (const Cmd c : {Cmd::MessageDelay, Cmd::DetailMove, Cmd::SaveGame, Cmd::SaveGameAs}) {
    EXPECT_TRUE(w->CommandEnabled(c)) << static_cast<int>(c);
  }
  EXPECT_FALSE(w->CommandEnabled(Cmd::EndTurn));

  answers.reset();
  apptest::OnNextModal([](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    d->selectFile("ended");
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call through
    // the base still runs the file dialog's own version.
    static_cast<QDialog*>(d)->accept();
  });
  // The battle has no file yet, so saving asks for a name; the one typed has no extension, and
  // .ovg is added.
  w->Action(Cmd::SaveGame)->trigger();
  const std::string saved = dir.PathStd() + "/Games/ended.ovg";
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(saved)));

  // Loaded again, it is the same battle, ended.
  auto again = MakeWindow(dir);
  again->LoadGame(saved);
  const ov::Game& loaded = again->Game();
  EXPECT_TRUE(loaded.View.MapLoaded);
  EXPECT_EQ(loaded.Play.GameActive, 0);
  // The first window is still alive, so g is the ended battle to compare with.
  EXPECT_EQ(ov::StateHash(loaded), ov::StateHash(g));
  EXPECT_FALSE(again->CommandEnabled(Cmd::EndTurn));
  EXPECT_EQ(again->ScrPnl->text(), w->ScrPnl->text());
  EXPECT_TRUE(again->windowTitle().endsWith("[Battle Over]")) << again->windowTitle().toStdString();
  EXPECT_EQ(again->StatusText(), "The battle is over.");
}

}  // namespace
