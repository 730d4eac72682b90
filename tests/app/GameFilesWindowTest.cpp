#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "NewGame.h"
#include "OVMsgBox.h"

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
  // A new game has no file yet: "Save Game" asks for one as "Save Game As..." does.
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::SaveGame));
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::SaveGameAs));

  AnswerFileDialog("kharkov");
  w->Action(ov::Cmd::SaveGame)->trigger();
  const QString saved = dir.Path() + "/Games/kharkov.ovg";
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(w->StatusText(), "Game saved: kharkov.ovg");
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
  // The turns played since are not saved: the game asks first, and No leaves them.
  answers.Leave(w->MsgBox);
  QString asked;
  apptest::OnNextModal([&asked, box = w->MsgBox](QWidget* modal) {
    ASSERT_EQ(modal, box);
    asked = box->Label1->text();
    QTest::mouseClick(box->nobtn, Qt::LeftButton);
  });
  w->RecentGameItem(0)->trigger();
  EXPECT_EQ(asked, "Save changes to this battle?");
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

TEST(GameFilesWindow, TurnsPlayedSinceTheLastSaveAreNotThrownAwayWithoutAQuestion) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  auto w = MakeWindow(dir);
  ov::Game& g = w->Game();
  g.Set.MsgDelay = 0;
  apptest::ModalAnswerer answers(w->NewGame);
  apptest::StartNewGame(*w);
  w->Action(ov::Cmd::EndTurn)->trigger();
  const auto where = std::make_pair(g.Play.CurTurn, g.Play.CurSide);
  answers.Leave(w->MsgBox);

  // Cancel leaves the battle as it is, whatever asked.
  for (ov::Cmd c : {ov::Cmd::NewGame, ov::Cmd::LoadGame, ov::Cmd::Exit}) {
    bool offered = false;
    apptest::OnNextModal([&offered, box = w->MsgBox](QWidget* modal) {
      ASSERT_EQ(modal, box);
      offered = box->yesbtn->isVisible() && box->nobtn->isVisible() && box->canbtn->isVisible();
      QTest::mouseClick(box->canbtn, Qt::LeftButton);
    });
    w->Action(c)->trigger();
    EXPECT_TRUE(offered) << "Yes, No and Cancel for " << static_cast<int>(c);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(std::make_pair(g.Play.CurTurn, g.Play.CurSide), where);
    EXPECT_EQ(g.Play.GameActive, 1);
  }

  // Yes on Exit saves the untitled game under the name asked for, then the window closes.
  apptest::OnNextModal([box = w->MsgBox](QWidget*) {
    AnswerFileDialog("before-leaving");
    QTest::mouseClick(box->yesbtn, Qt::LeftButton);
  });
  w->Action(ov::Cmd::Exit)->trigger();
  EXPECT_TRUE(QFileInfo::exists(dir.Path() + "/Games/before-leaving.ovg"));
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
