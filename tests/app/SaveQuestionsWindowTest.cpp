// The questions asked before a battle is left: the editor's scenario and the game in play are
// asked about in their own words, a "No" drops what it is asked about, and Cancel (or Escape)
// at any step goes back to the battle as it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <optional>

#include "AppFixture.h"
#include "FileDialogAnswer.h"
#include "MapMouse.h"
#include "NewGame.h"
#include "NewMap.h"
#include "OVMsgBox.h"
#include "SelectTer.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;
using ov::Cmd;

const QString ScenarioQuestion = "Save changes to this battle?";
const QString SaveGameQuestion = "Save the game in play before leaving it?";

QByteArray SavedFileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Paints a lake in the editor: an unsaved change.
void PaintLake(app::TOVMain& w) {
  w.Action(Cmd::PlacePrimaryTerrain)->trigger();
  w.SelectTer->TerList->setCurrentRow(apptest::RowNamed(w.SelectTer->TerList, "Lake"));
  apptest::ClickHex(w, 5);
  ASSERT_TRUE(w.Game().View.ScenarioDirty);
}

TEST(SaveQuestionsWindow, PlayingNeverWritesTheBattleIntoItsScenarioFile) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  const QByteArray asShipped = SavedFileBytes(training);
  auto w = MakeWindow(dir);
  w->Game().Set.MsgDelay = 0;
  w->SetProEditor(true);
  OnNextModal([&](QWidget* files) {
    qobject_cast<QFileDialog*>(files)->selectFile(QString::fromStdString(training));
    static_cast<QDialog*>(files)->accept();
  });
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  PaintLake(*w);

  // New Game asks about the scenario; "No" drops the lake.
  QStringList asked;
  std::optional<apptest::ModalAnswerer> answers;
  OnNextModal([&](QWidget*) {
    asked << w->MsgBox->Label1->text();
    OnNextModal([&](QWidget*) {
      w->NewGame->WthrOff->click();
      answers.emplace(w->NewGame);
      QTest::mouseClick(w->NewGame->BeginGme, Qt::LeftButton);
    });
    QTest::mouseClick(w->MsgBox->nobtn, Qt::LeftButton);
  });
  w->Action(Cmd::NewGame)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Game);
  EXPECT_FALSE(w->Game().View.ScenarioDirty) << "No dropped the editor's changes";
  w->Action(Cmd::EndTurn)->trigger();
  w->Action(Cmd::EndTurn)->trigger();
  answers.reset();

  // Back to the editor: one question, about the game; whatever comes after it is answered
  // Yes, as the player who was asked twice did.
  OnNextModal([&](QWidget*) {
    asked << w->MsgBox->Label1->text();
    OnNextModal([&](QWidget* next) {
      if (next == w->MsgBox) {
        asked << w->MsgBox->Label1->text();
        QTest::mouseClick(w->MsgBox->yesbtn, Qt::LeftButton);
      } else {
        static_cast<QDialog*>(next)->reject();
      }
    });
    QTest::mouseClick(w->MsgBox->nobtn, Qt::LeftButton);
  });
  w->Action(Cmd::EditScenario)->trigger();
  EXPECT_EQ(asked, QStringList({ScenarioQuestion, SaveGameQuestion}));
  EXPECT_EQ(SavedFileBytes(training), asShipped) << "the battle in play went into the scenario's file";
}

// A new battle, made and changed in the editor; never saved.
void CreateScenario(app::TOVMain& w) {
  OnNextModal([](QWidget* modal) {
    auto* d = qobject_cast<app::TNewMap*>(modal);
    ASSERT_NE(d, nullptr);
    d->SNam->setText("Bug Crossing");
    d->RowUpDn->setValue(12);
    d->ColUpDn->setValue(14);
    d->OKBtn->click();
  });
  w.Action(Cmd::CreateScenario)->trigger();
  ASSERT_EQ(w.State(), ov::WindowState::Editor);
  PaintLake(w);
}

TEST(SaveQuestionsWindow, CancelAtAnyStepOfTheQuestionKeepsANewScenarioAndTheProgramOpen) {
  TempAppDir dir;
  apptest::AddDefaultSet(dir);
  auto w = MakeWindow(dir, QSize(1100, 760));
  w->show();
  w->SetProEditor(true);
  CreateScenario(*w);
  const ov::Game& g = w->Game();
  const int32_t lake = g.Hex(5).TerPrime;

  // Exit, Yes, then Cancel in the file dialog.
  bool offered = false;
  OnNextModal([&](QWidget*) {
    offered = w->MsgBox->canbtn->isVisible() && w->MsgBox->Label1->text() == ScenarioQuestion;
    OnNextModal([](QWidget* files) { static_cast<QDialog*>(files)->reject(); });
    QTest::mouseClick(w->MsgBox->yesbtn, Qt::LeftButton);
  });
  w->Action(Cmd::Exit)->trigger();
  EXPECT_TRUE(offered);
  EXPECT_TRUE(w->isVisible()) << "the program quit";
  EXPECT_TRUE(g.View.ScenarioDirty);

  // Escape at the question before each way out goes back: nothing else opens.
  for (const Cmd c : {Cmd::Exit, Cmd::EditScenario, Cmd::CreateScenario, Cmd::NewGame, Cmd::LoadGame}) {
    apptest::ModalAnswerer after(w->MsgBox);
    bool withCancel = false;
    OnNextModal([&](QWidget*) {
      withCancel = w->MsgBox->canbtn->isVisible();
      QTest::keyClick(w->MsgBox, Qt::Key_Escape);
    });
    w->Action(c)->trigger();
    EXPECT_TRUE(withCancel) << static_cast<int>(c);
    EXPECT_TRUE(after.Titles.isEmpty()) << static_cast<int>(c) << ": " << after.Titles.join(", ").toStdString();
    EXPECT_TRUE(w->isVisible()) << static_cast<int>(c);
    EXPECT_EQ(w->State(), ov::WindowState::Editor) << static_cast<int>(c);
    EXPECT_TRUE(g.View.ScenarioDirty) << static_cast<int>(c);
    EXPECT_EQ(g.Hex(5).TerPrime, lake) << static_cast<int>(c);
  }
}

TEST(SaveQuestionsWindow, ABattleThatCameWithTheProgramIsSavedAsAFileOfThePlayersOwn) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  {
    QFile list(dir.Path() + "/Battles/bundled.lst");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Training.scn\n");
  }
  const QByteArray asShipped = SavedFileBytes(training);
  auto w = MakeWindow(dir);
  w->show();
  w->SetProEditor(true);
  apptest::AnswerFileDialog(QString::fromStdString(training));
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  PaintLake(*w);
  const QString battleName = QString::fromLatin1(ov::TextOf(w->Game().Hdr.ScenarioName)).trimmed();

  // Save Scenario and Exit's Yes both ask for a file; Cancel goes back with nothing lost.
  QStringList offered;
  auto cancelFileDialog = [&](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(files, nullptr);
    offered << QFileInfo(files->selectedFiles().value(0)).fileName();
    EXPECT_EQ(QFileInfo(files->directory().path()).canonicalFilePath(),
              QFileInfo(dir.Path() + "/Battles").canonicalFilePath());
    files->reject();
  };
  OnNextModal(cancelFileDialog);
  w->Action(Cmd::SaveScenario)->trigger();
  OnNextModal([&](QWidget*) {
    OnNextModal(cancelFileDialog);
    QTest::mouseClick(w->MsgBox->yesbtn, Qt::LeftButton);
  });
  w->Action(Cmd::Exit)->trigger();
  ASSERT_EQ(offered.size(), 2);
  for (const QString& name : offered) {
    EXPECT_TRUE(name.startsWith(battleName)) << name.toStdString();
    EXPECT_NE(name, "Training.scn");
  }
  EXPECT_TRUE(w->isVisible()) << "the program quit";
  EXPECT_TRUE(w->Game().View.ScenarioDirty);
  EXPECT_EQ(SavedFileBytes(training), asShipped);

  // A name of the player's own takes the battle, and the program's file stays as shipped.
  const QString mine = dir.Path() + "/Battles/My Training.scn";
  OnNextModal([&](QWidget*) {
    apptest::AnswerFileDialog(mine);
    QTest::mouseClick(w->MsgBox->yesbtn, Qt::LeftButton);
  });
  w->Action(Cmd::Exit)->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(SavedFileBytes(training), asShipped);
  EXPECT_TRUE(QFileInfo::exists(mine));
}

}  // namespace
