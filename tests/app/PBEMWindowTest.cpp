#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "PBEMRpt.h"
#include "files/DiskFiles.h"
#include "files/OpenScenario.h"
#include "frontend/SilentFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "reports/PlayByEmail.h"
#include "rules/MoveRange.h"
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
  return ov::PBEMFilePath(a);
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

  // The German side-turn ends in a new hand-over file and a stopped game.
  QFile::remove(inbox);
  w->Action(ov::Cmd::EndTurn)->trigger();
  EXPECT_TRUE(QFile::exists(inbox));
  EXPECT_TRUE(answers.Titles.contains("PBEM")) << answers.Titles.join(", ").toStdString();
  EXPECT_EQ(w->Game().Play.GameActive, 0);
  EXPECT_FALSE(w->CommandEnabled(ov::Cmd::EndTurn));
}

}  // namespace
