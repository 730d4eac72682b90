#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>

#include "AppFixture.h"
#include "NewGame.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// Answers the next file dialog with name, typed as a player would.
void AnswerFileDialog(const QString& name) {
  apptest::OnNextModal([name](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    d->selectFile(name);
    static_cast<QDialog*>(d)->accept();
  });
}

TEST(GameFilesWindow, ASavedGameIsOfferedInTheFileMenuAndLoadsFromThere) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  auto w = MakeWindow(dir);
  ov::Game& g = w->Game();
  g.Set.MsgDelay = 0;
  EXPECT_FALSE(w->RecentGameItem(0)->isVisible()) << "no game has been saved yet";
  apptest::ModalAnswerer answers(w->NewGame);
  apptest::StartNewGame(*w);
  ASSERT_EQ(g.Play.GameActive, 1);
  EXPECT_FALSE(w->CommandEnabled(ov::Cmd::SaveGame)) << "a new game has no file yet";
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::SaveGameAs));

  AnswerFileDialog("kharkov");
  w->Action(ov::Cmd::SaveGameAs)->trigger();
  const QString saved = dir.Path() + "/Games/kharkov.ovg";
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::SaveGame));
  ASSERT_TRUE(w->RecentGameItem(0)->isVisible());
  EXPECT_EQ(w->RecentGameItem(0)->text(), saved);
  EXPECT_FALSE(w->RecentGameItem(1)->isVisible());
  const int32_t turn = g.Play.CurTurn;
  const int32_t side = g.Play.CurSide;

  // Play on, then go back to the saved position from the menu.
  w->Action(ov::Cmd::EndTurn)->trigger();
  w->Action(ov::Cmd::EndTurn)->trigger();
  ASSERT_NE(std::make_pair(g.Play.CurTurn, g.Play.CurSide), std::make_pair(turn, side));
  w->RecentGameItem(0)->trigger();
  EXPECT_EQ(g.Play.CurTurn, turn);
  EXPECT_EQ(g.Play.CurSide, side);
  EXPECT_EQ(g.Play.GameActive, 1);
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  EXPECT_TRUE(w->windowTitle().endsWith(" "));
  apptest::Screenshot(w.get(), "game-loaded");

  // The next start of the program offers it too; once the file is gone, it drops out.
  auto again = MakeWindow(dir);
  EXPECT_TRUE(again->RecentGameItem(0)->isVisible());
  QFile::remove(saved);
  apptest::ModalAnswerer boxes(nullptr);
  again->RecentGameItem(0)->trigger();
  EXPECT_FALSE(again->RecentGameItem(0)->isVisible());
  EXPECT_FALSE(again->Game().View.MapLoaded) << "nothing was loaded";
}

}  // namespace
