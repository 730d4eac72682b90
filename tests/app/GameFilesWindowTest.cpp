#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ActionLog.h"
#include "AppFixture.h"
#include "NewGame.h"
#include "OVMsgBox.h"
#include "reports/Messages.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// Answers the next file dialog with name, typed as a player would.
void AnswerLoadDialog(const QString& name) {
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

  // The battle's name is offered for its file.
  QString offered;
  apptest::OnNextModal([&offered](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    offered = QFileInfo(d->selectedFiles().value(0)).fileName();
    d->selectFile("kharkov");
    static_cast<QDialog*>(d)->accept();
  });
  w->Action(ov::Cmd::SaveGame)->trigger();
  EXPECT_EQ(offered, "Vistula Test.ovg");
  const QString saved = dir.Path() + "/Games/kharkov.ovg";
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(w->StatusText(), "Game saved: kharkov.ovg");
  EXPECT_EQ(w->windowTitle(), "Vistula Test - kharkov.ovg");
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::SaveGame));
  ASSERT_TRUE(w->RecentGameItem(0)->isVisible());
  EXPECT_EQ(w->RecentGameItem(0)->text(), saved);
  EXPECT_FALSE(w->RecentGameItem(1)->isVisible());
  const int32_t turn = g.Play.CurTurn;
  const int32_t side = g.Play.CurSide;

  // The dialogs name the program's own kinds of file.
  QString kind;
  apptest::OnNextModal([&kind, &saved](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    kind = d->iconProvider()->type(QFileInfo(saved));
    d->reject();
  });
  w->Action(ov::Cmd::LoadGame)->trigger();
  EXPECT_EQ(kind, "Ordavin Saved Game");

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
  EXPECT_EQ(asked, "Save the game in play before leaving it?");
  EXPECT_EQ(g.Play.CurTurn, turn);
  EXPECT_EQ(g.Play.CurSide, side);
  EXPECT_EQ(g.Play.GameActive, 1);
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  EXPECT_EQ(w->windowTitle(), "Vistula Test - kharkov.ovg");
  // The log starts again with the loaded battle; nothing of the turns left behind stays.
  const ov::TurnMessage loaded = ov::TurnMessageFor(g);
  EXPECT_EQ(w->ActionLog->Lines().mid(0, 3),
            QStringList({QString::fromStdString(loaded.SideText), QString::fromStdString(loaded.TurnText),
                         "Game loaded: kharkov.ovg"}));
  apptest::Screenshot(w.get(), "game-loaded");

  // The next start of the program offers it too; once the file is gone, it drops out.
  {
    // Loaded as the program starts, the log is shown with the battle in it.
    auto atStart = MakeWindow(dir);
    atStart->LoadGame(saved.toStdString());
    EXPECT_TRUE(atStart->ActionLog->isVisible());
    EXPECT_TRUE(atStart->ActionLog->Lines().contains("Game loaded: kharkov.ovg"));
  }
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
    AnswerLoadDialog("before-leaving");
    QTest::mouseClick(box->yesbtn, Qt::LeftButton);
  });
  w->Action(ov::Cmd::Exit)->trigger();
  EXPECT_TRUE(QFileInfo::exists(dir.Path() + "/Games/before-leaving.ovg"));
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
