#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <utility>

#include "AppFixture.h"
#include "FileDialogAnswer.h"
#include "HandOverWarningDlg.h"
#include "OVMsgBox.h"
#include "PBEMRpt.h"
#include "TrnMes.h"
#include "files/DiskFiles.h"
#include "files/HandOverIntake.h"
#include "files/SavedGame.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "reports/HandOverReport.h"
#include "reports/Messages.h"
#include "reports/StatusPanels.h"
#include "rules/MoveRange.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "session/Autosave.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"
#include "session/PlayByEmail.h"
#include "state/Game.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;

// The other machine: its own program folder, where the Soviet side moves one stack and hands over.
std::string SovietHandOver(const TempAppDir& folder) {
  const std::string path = apptest::CopyTrainingBattle(folder);
  ov::Game a;
  a.AppDir = folder.PathStd();
  ov::SilentFrontend fe;
  if (!ov::OpenScenario(a, fe, path, true)) {
    ADD_FAILURE() << "the battle does not open";
    return {};
  }
  ov::BattleChoice c;
  c.PBEMGame = 1;
  c.WeatherOn = 0;
  c.Seed = 77;
  ov::StartNewBattle(a, fe, c);
  for (int32_t n = 1; n <= a.UnitCount; ++n) {
    const ov::UnitRec& u = a.Unit(n);
    if (u.Side != a.Play.CurSide || u.Status != ov::StActive || !a.ValidHex(u.Hex)) continue;
    if (!ov::Apply(a, fe, ov::Order{ov::OrderKind::SelectUnit, n})) continue;
    const std::vector<int32_t> reach = ov::ReachedHexes(a);
    if (reach.size() > 1 && ov::Apply(a, fe, ov::Order{ov::OrderKind::Move, n, reach.back()})) break;
  }
  if (!ov::Apply(a, fe, ov::Order{ov::OrderKind::EndTurn})) {
    ADD_FAILURE() << "End Turn: " << ov::WhyNot(a, ov::Order{ov::OrderKind::EndTurn});
    return {};
  }
  if (!ov::HandOverSideTurn(a, fe)) {
    ADD_FAILURE() << "the hand-over file cannot be written to " << ov::PBEMFilePath(a);
    return {};
  }
  return a.SavedGamePath;
}

TEST(PBEMWindow, TheReportThenTheOtherSidesReplayThenEndTurnHandsOver) {
  TempAppDir dir;
  apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);  // the program's tables are built with its window
  TempAppDir other;
  const std::string sent = SovietHandOver(other);
  ASSERT_FALSE(sent.empty());
  QDir().mkpath(dir.Path() + "/Games");
  const QString inbox = dir.Path() + "/Games/OV PBEM.pbm";
  ASSERT_TRUE(QFile::copy(QString::fromStdString(sent), inbox));

  w->Game().Set.MsgDelay = 0;
  ASSERT_TRUE(w->CommandEnabled(ov::Cmd::LoadPBEMGame));
  apptest::ModalAnswerer answers(w->PBEMRpt);
  bool reported = false;
  OnNextModal([&](QWidget* modal) {
    reported = modal == w->PBEMRpt;
    apptest::Screenshot(modal, "pbem-report-loaded");
    QTest::mouseClick(w->PBEMRpt->Button1, Qt::LeftButton);
  });
  w->LoadPBEMGame(inbox.toStdString());
  EXPECT_TRUE(reported);
  EXPECT_TRUE(w->Replaying()) << "the Soviet side-turn is shown first";
  apptest::Screenshot(w.get(), "pbem-replay");
  w->EndReplay();
  ASSERT_FALSE(w->Replaying());
  EXPECT_EQ(w->Game().Play.CurSide, 1) << "the move passed to the German side";
  EXPECT_EQ(w->Game().Play.GameActive, 1);
  ASSERT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));

  // The German side-turn ends in a new hand-over file of its own name and a stopped game.
  w->Action(ov::Cmd::EndTurn)->trigger();
  EXPECT_TRUE(QFile::exists(dir.Path() + "/Games/Training-T01-German.pbm"));
  EXPECT_TRUE(answers.Titles.contains("PBEM")) << answers.Titles.join(", ").toStdString();
  EXPECT_EQ(w->Game().Play.GameActive, 0);
  EXPECT_FALSE(w->CommandEnabled(ov::Cmd::EndTurn));
}

// Load Game lists hand-over files beside saved games from the start, and receives the one chosen.
TEST(PBEMWindow, LoadGameListsHandOverFilesByDefault) {
  TempAppDir dir;
  apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  TempAppDir other;
  const std::string sent = SovietHandOver(other);
  ASSERT_FALSE(sent.empty());
  w->Game().Set.MsgDelay = 0;
  // Once the file is chosen, the boxes that follow but the report are answered.
  std::optional<apptest::ModalAnswerer> answers;
  bool reported = false;
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    const QString shown = d->selectedNameFilter();
    EXPECT_TRUE(shown.contains("*.pbm") && shown.contains("*.ovg")) << shown.toStdString();
    EXPECT_EQ(d->nameFilters().size(), 3) << "both kinds together, then each alone";
    d->selectFile(QString::fromStdString(sent));
    OnNextModal([&](QWidget* report) {
      reported = report == w->PBEMRpt;
      QTest::mouseClick(w->PBEMRpt->Button1, Qt::LeftButton);
    });
    answers.emplace(w->PBEMRpt);
    static_cast<QDialog*>(d)->accept();
  });
  w->Action(ov::Cmd::LoadGame)->trigger();
  EXPECT_TRUE(reported);
  EXPECT_TRUE(w->Replaying()) << "the hand-over file was received";
}

// One player's program: its own folder and window.
struct PBEMPlayer {
  TempAppDir Dir;
  std::unique_ptr<app::TOVMain> W;
  PBEMPlayer() {
    apptest::CopyTrainingBattle(Dir);
    W = MakeWindow(Dir);
    W->Game().Set.MsgDelay = 0;
  }
  QString Games() const { return Dir.Path() + "/Games"; }
};

// The side to move moves one unit and presses END TURN; the file it wrote.
QString PlayAndSend(PBEMPlayer& p) {
  const int32_t to = apptest::SelectMovableUnit(*p.W);
  EXPECT_NE(to, ov::NoHex);
  if (to != ov::NoHex) {
    EXPECT_TRUE(p.W->ApplyOrder({ov::OrderKind::Move, p.W->Game().Play.SelUnit, to}));
  }
  p.W->Action(ov::Cmd::EndTurn)->trigger();
  return QString::fromStdString(p.W->Game().SavedGamePath);
}

// The turn, score and weather panels show the battle in play.
void ExpectPanelsShowTheBattle(app::TOVMain& w, const char* when) {
  const ov::Game& g = w.Game();
  EXPECT_EQ(w.TrnPnl->text().toStdString(), ov::TurnPanelText(g)) << when;
  EXPECT_EQ(w.ScrPnl->text().toStdString(), ov::ScorePanel(g).Text) << when;
  EXPECT_EQ(w.WthPnl->text().toStdString(), ov::WeatherPanel(g).Text) << when;
}

// The score panel's text for side: its points less the other side's.
std::string ScoreTextFor(const ov::Game& g, int32_t side) {
  const int32_t score = g.Play.ScoreTable[static_cast<size_t>(side)] - g.Play.ScoreTable[static_cast<size_t>(3 - side)];
  return "Score: " + std::string(score > 0 ? "+" : "") + std::to_string(score);
}

// Receiving the Soviet side-turn, the German player sees the battle as the German side: behind
// the report and through the replay, the map hides what it never sighted and the score is its own.
TEST(PBEMWindow, TheReceivingSideSeesItsOwnViewBehindTheReportAndInTheReplay) {
  TempAppDir dir;
  apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  TempAppDir other;
  const std::string sent = SovietHandOver(other);
  ASSERT_FALSE(sent.empty());
  w->Game().Set.MsgDelay = 0;
  apptest::ModalAnswerer answers(w->PBEMRpt);
  bool reported = false;
  OnNextModal([&](QWidget*) {
    reported = true;
    const ov::Game& g = w->Game();
    ASSERT_NE(g.Play.ScoreTable[1], g.Play.ScoreTable[2]) << "a score that differs by side";
    EXPECT_EQ(w->ScrPnl->text().toStdString(), ScoreTextFor(g, ov::SideGerman)) << "behind the report";
    EXPECT_FALSE(g.ValidUnit(g.Play.SelUnit)) << "the sender's selection is not the receiver's";
    EXPECT_FALSE(w->StsPnl->isVisible()) << "no unit panel";
    int hidden = 0;
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const ov::UnitRec& u = g.Unit(n);
      if (u.Side != ov::SideSoviet || !g.ValidHex(u.Hex) || u.VisLevel != ov::VisNotSighted) continue;
      ++hidden;
      EXPECT_EQ(ov::ShownSighting(u, g.View.ViewerSide), 0) << "unit " << n << " was never sighted";
    }
    EXPECT_GT(hidden, 0) << "Soviet units the German side never sighted";
    // The report names the side-turn it covers, and its status is only the standing so far.
    EXPECT_EQ(w->PBEMRpt->FacTxtPnl->text(), "PBEM Statistics");
    EXPECT_EQ(w->PBEMRpt->SideTurnLbl->text(), "The Soviet side-turn of turn 1");
    EXPECT_TRUE(w->PBEMRpt->VicLbl->text().startsWith("Victory Status: "));
    EXPECT_EQ(w->PBEMRpt->StandingLbl->text(), ov::StandingSoFarText);
    apptest::Screenshot(w->PBEMRpt, "pbem-report-side-turn");
    QTest::mouseClick(w->PBEMRpt->Button1, Qt::LeftButton);
  });
  w->LoadPBEMGame(sent);
  ASSERT_TRUE(reported);
  ASSERT_TRUE(w->Replaying());
  const ov::Game& replayed = w->Game();
  EXPECT_EQ(w->ScrPnl->text().toStdString(), ScoreTextFor(replayed, ov::SideGerman)) << "in the replay";
  EXPECT_EQ(w->TrnPnl->text().toStdString(), ov::ReplayTurnPanelText(replayed)) << "the turn replayed, so named";
  EXPECT_EQ(w->TrnPnl->text().left(7), "Replay:");
  w->EndReplay();
  ExpectPanelsShowTheBattle(*w, "after the replay");
}

TEST(PBEMWindow, ThreeHandOversBetweenTwoProgramsOneThroughLoadGameAreNeverWarned) {
  PBEMPlayer a, b;
  apptest::ModalAnswerer answers(nullptr);
  {
    const std::string scenario = a.Dir.PathStd() + "/Battles/Training.scn";
    ASSERT_TRUE(ov::OpenScenario(a.W->Game(), a.W->Fe(), scenario, true));
    ov::BattleChoice c;
    c.PBEMGame = 1;
    c.WeatherOn = 1;
    c.Seed = 4242;
    ov::StartNewBattle(a.W->Game(), a.W->Fe(), c);
    a.W->RefreshPlayCommands();
  }
  struct Step {
    PBEMPlayer* From;
    PBEMPlayer* To;
    bool ThroughLoadGame;
    const char* File;
    int32_t SideAfter;
    int32_t TurnAfter;
  };
  const Step steps[] = {
      {&a, &b, false, "Training-T01-Soviet.pbm", 1, 1},
      {&b, &a, true, "Training-T01-German.pbm", 2, 2},
      {&a, &b, false, "Training-T02-Soviet.pbm", 1, 2},
  };
  for (const Step& s : steps) {
    const QString sent = PlayAndSend(*s.From);
    EXPECT_EQ(QFileInfo(sent).fileName().toStdString(), s.File);
    EXPECT_EQ(s.From->W->MsgBox->Label1->text().toStdString(), ov::PBEMGeneratedText(sent.toStdString()))
        << "the message says where the file is";
    const QString inbox = s.To->Games() + "/" + QFileInfo(sent).fileName();
    QDir().mkpath(s.To->Games());
    ASSERT_TRUE(QFile::copy(sent, inbox)) << s.File;
    if (s.ThroughLoadGame) {
      s.To->W->LoadGame(inbox.toStdString());
    } else {
      s.To->W->LoadPBEMGame(inbox.toStdString());
    }
    EXPECT_TRUE(s.To->W->Replaying()) << s.File << ": the other side's side-turn is shown";
    QTRY_VERIFY_WITH_TIMEOUT(!s.To->W->Replaying(), 20000);
    const ov::Game& g = s.To->W->Game();
    EXPECT_EQ(g.Play.CurSide, s.SideAfter) << s.File << ": the move passed on";
    EXPECT_EQ(g.Play.CurTurn, s.TurnAfter) << s.File;
    EXPECT_EQ(g.HandOverWarnings, 0) << s.File;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(ov::AutosaveFolder(g) + "/" + ov::AutosaveFileName(g))))
        << s.File << ": the side-turn begun from the file is autosaved";
    ExpectPanelsShowTheBattle(*s.To->W, s.File);
  }
  EXPECT_FALSE(answers.Titles.contains("PBEM Warning")) << answers.Titles.join(", ").toStdString();
  EXPECT_FALSE(answers.Titles.contains("Warning")) << answers.Titles.join(", ").toStdString();
}

// The file one sent oneself, a saved game taken for a hand-over file and another game's file
// are each named for what they are, and the battle waiting for its answer stays as it was.
TEST(PBEMWindow, OwnFileSavedGameAndAnotherGameAreNamedForWhatTheyAre) {
  PBEMPlayer a;
  const std::string scenario = a.Dir.PathStd() + "/Battles/Training.scn";
  ASSERT_TRUE(ov::OpenScenario(a.W->Game(), a.W->Fe(), scenario, true));
  ov::BattleChoice c;
  c.PBEMGame = 1;
  c.Seed = 5;
  {
    const apptest::ModalAnswerer turnMessage(nullptr);
    ov::StartNewBattle(a.W->Game(), a.W->Fe(), c);
  }
  a.W->RefreshPlayCommands();
  OnNextModal([](QWidget* modal) {
    apptest::Screenshot(modal, "pbem-generated");
    static_cast<QDialog*>(modal)->accept();
  });
  const QString sent = PlayAndSend(a);
  const int32_t side = a.W->Game().Play.CurSide;
  QString said;
  OnNextModal([&](QWidget* modal) {
    said = modal->findChild<QLabel*>("qt_msgbox_label")->text();
    apptest::Screenshot(modal, "pbem-own-file");
    static_cast<QDialog*>(modal)->accept();
  });
  a.W->LoadPBEMGame(sent.toStdString());
  EXPECT_EQ(said.toStdString(), ov::OwnFileText);

  const QString saved = a.Games() + "/saved.ovg";
  ASSERT_TRUE(ov::WriteFileAtomic(saved.toStdString(), ov::EncodeSavedGame(a.W->Game())));
  OnNextModal([&](QWidget* modal) {
    said = modal->findChild<QLabel*>("qt_msgbox_label")->text();
    apptest::Screenshot(modal, "pbem-not-a-hand-over-file");
    static_cast<QDialog*>(modal)->accept();
  });
  a.W->LoadPBEMGame(saved.toStdString());
  EXPECT_EQ(said.toStdString(), ov::NotHandOverText);

  TempAppDir otherFolder;
  const std::string another = SovietHandOver(otherFolder);
  ASSERT_FALSE(another.empty());
  OnNextModal([&](QWidget* modal) {
    said = a.W->MsgBox->Label1->text();
    apptest::Screenshot(modal, "pbem-another-game");
    QTest::mouseClick(a.W->MsgBox->nobtn, Qt::LeftButton);
  });
  a.W->LoadPBEMGame(another);
  EXPECT_NE(said.indexOf("another game"), -1) << said.toStdString();
  EXPECT_NE(said.indexOf("seed 77"), -1) << said.toStdString();

  EXPECT_FALSE(a.W->Replaying());
  EXPECT_EQ(a.W->Game().Play.CurSide, side) << "the battle waits for the answer as before";
  EXPECT_EQ(a.W->Game().Record.Seed, 5u);
  EXPECT_FALSE(a.W->CommandEnabled(ov::Cmd::EndTurn)) << "nothing to be sent again";
}

// What a window shows, in order: each modal dialog as it opens (answered at once, the save
// question by Question), marked when a replay was running then, and the notes of the test.
class ShownInOrder {
 public:
  explicit ShownInOrder(app::TOVMain& w, std::function<void(app::TOVMain&)> question = nullptr)
      : W(w), Question(std::move(question)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (modal == nullptr || !modal->isVisible() || modal == Answering) return;
      QString name = modal == W.PBEMRpt ? "report" : modal == W.TrnMes ? "turn message" : modal->windowTitle();
      Shown << name + (W.Replaying() ? " during the replay" : "");
      if (modal == W.MsgBox && W.MsgBox->canbtn->isVisible() && Question) {
        Answering = modal;
        Question(W);
        Answering = nullptr;
        return;
      }
      if (qobject_cast<QFileDialog*>(modal) == nullptr) modal->accept();
    });
    Timer.start(2);
  }
  void Note(const QString& what) { Shown << what; }
  QStringList Shown;

 private:
  app::TOVMain& W;
  std::function<void(app::TOVMain&)> Question;
  QWidget* Answering = nullptr;
  QTimer Timer;
};

// Whichever command opens the file, the receiver sees the report, then the sender's side-turn
// replayed, and only then his own side-turn: its turn message, then his reinforcements.
TEST(PBEMWindow, ReceivingShowsTheReportThenTheReplayThenTheOwnSideTurn) {
  PBEMPlayer a, b;
  {
    const apptest::ModalAnswerer start(nullptr);
    ASSERT_TRUE(ov::OpenScenario(a.W->Game(), a.W->Fe(), a.Dir.PathStd() + "/Battles/Training.scn", true));
    ov::BattleChoice c;
    c.PBEMGame = 1;
    c.WeatherOn = 0;
    c.Seed = 31;
    ov::StartNewBattle(a.W->Game(), a.W->Fe(), c);
    a.W->RefreshPlayCommands();
  }
  const struct {
    PBEMPlayer* From;
    PBEMPlayer* To;
    bool ThroughLoadGame;
    QStringList Expected;
  } steps[] = {
      // The German side has nothing arriving on turn 1; the Soviets' tank corps enters on turn 2.
      {&a, &b, true, {"report", "replay", "turn message"}},
      {&b, &a, false, {"report", "replay", "turn message", "Reinforcements"}},
  };
  for (const auto& s : steps) {
    QString sent;
    {
      const apptest::ModalAnswerer sending(nullptr);
      sent = PlayAndSend(*s.From);
    }
    const QString inbox = s.To->Games() + "/" + QFileInfo(sent).fileName();
    QDir().mkpath(s.To->Games());
    ASSERT_TRUE(QFile::copy(sent, inbox));
    s.To->W->Game().Set.MsgDelay = 20;
    ShownInOrder shown(*s.To->W);
    if (s.ThroughLoadGame) {
      s.To->W->LoadGame(inbox.toStdString());
    } else {
      s.To->W->LoadPBEMGame(inbox.toStdString());
    }
    if (s.To->W->Replaying()) shown.Note("replay");
    QTRY_VERIFY_WITH_TIMEOUT(!s.To->W->Replaying(), 20000);
    EXPECT_EQ(shown.Shown, s.Expected) << shown.Shown.join(", ").toStdString();
    EXPECT_EQ(s.To->W->Game().Play.CurSide, s.From == &a ? ov::SideGerman : ov::SideSoviet);
    ExpectPanelsShowTheBattle(*s.To->W, "after the replay");
  }
}

// Closing the window while the sender's side-turn is replayed stops the replay, passes the
// move and asks about the battle at once: Cancel plays on with nothing lost, the new side-turn's
// turn message coming only then; Yes saves the battle received, which loads as it was.
TEST(PBEMWindow, ClosingDuringTheReplayAsksAtOnceAndCancelPlaysOnWithNothingLost) {
  TempAppDir dir;
  apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->show();
  TempAppDir other;
  const std::string sent = SovietHandOver(other);
  ASSERT_FALSE(sent.empty());
  w->Game().Set.MsgDelay = 200;
  const QString saved = dir.Path() + "/Games/received.ovg";
  int asked = 0;
  ShownInOrder shown(*w, [&](app::TOVMain& win) {
    if (++asked == 1) {
      QTest::mouseClick(win.MsgBox->canbtn, Qt::LeftButton);
      return;
    }
    apptest::AnswerFileDialog(saved);
    QTest::mouseClick(win.MsgBox->yesbtn, Qt::LeftButton);
  });
  w->LoadPBEMGame(sent);
  ASSERT_TRUE(w->Replaying());
  w->Action(ov::Cmd::Exit)->trigger();
  EXPECT_EQ(shown.Shown, QStringList({"report", "Save Game?", "turn message"})) << shown.Shown.join(", ").toStdString();
  EXPECT_TRUE(w->isVisible()) << "Cancel stays";
  EXPECT_FALSE(w->Replaying());
  const ov::Game& g = w->Game();
  EXPECT_EQ(g.Play.CurSide, ov::SideGerman) << "the move passed as after a whole replay";
  EXPECT_EQ(g.Play.GameActive, 1);
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  const uint64_t received = ov::StateHash(g);

  w->Action(ov::Cmd::Exit)->trigger();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(w->isVisible()) << "saved and closed";
  ov::Game loaded = w->Game();
  ov::SilentFrontend fe;
  ASSERT_TRUE(ov::LoadGameFile(loaded, fe, saved.toStdString()));
  EXPECT_EQ(ov::StateHash(loaded), received);
}

// "No" to the question asked during the replay leaves at once: the turn message that would
// have opened the side-turn is never shown.
TEST(PBEMWindow, LeavingDuringTheReplayShowsNothingOfTheNewSideTurn) {
  TempAppDir dir;
  apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->show();
  TempAppDir other;
  const std::string sent = SovietHandOver(other);
  ASSERT_FALSE(sent.empty());
  w->Game().Set.MsgDelay = 200;
  ShownInOrder shown(*w, [](app::TOVMain& win) { QTest::mouseClick(win.MsgBox->nobtn, Qt::LeftButton); });
  w->LoadPBEMGame(sent);
  ASSERT_TRUE(w->Replaying());
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(shown.Shown, QStringList({"report", "Save Game?"})) << shown.Shown.join(", ").toStdString();
}

}  // namespace
