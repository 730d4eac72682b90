/*
 * Kills a running game and checks that the next start offers its battle and restores it exactly.
 * The test starts its own program a second time as a child, which runs PlayUntilKilled and leaves
 * two files in the shared folder: the state's hash with the turn, and then a sign that it is
 * ready. The parent waits for that sign, kills the child, opens a window on the same folder,
 * accepts the offer and compares hash and turn.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "OVMsgBox.h"
#include "PlayUntilKilled.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "rules/MoveRange.h"

namespace apptest {

namespace {

void WriteText(const QString& path, const QString& text) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
}

// Moves the first unit of the side to move that can go somewhere.
void MoveOneUnit(app::TOVMain& w) {
  // This call also selects the unit, so SelUnit is read after it. When nothing can move it returns
  // NoHex and no order is given.
  const int32_t hex = SelectMovableUnit(w);
  if (hex != ov::NoHex) w.ApplyOrder({ov::OrderKind::Move, w.Game().Play.SelUnit, hex});
}

}  // namespace

// Runs in the child process and never returns: it ends when the parent kills it.
int PlayUntilKilled(const QString& folder) {
  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.AppDir = folder.toStdString();
  app::TOVMain w(options);
  w.show();
  const ModalAnswerer answer(nullptr);
  ov::BattleChoice choice;
  choice.Seed = 11;
  choice.WeatherOn = 0;
  w.BeginBattle(folder.toStdString() + "/Battles/Training.scn", choice);
  MoveOneUnit(w);
  w.RunCommand(ov::Cmd::EndTurn);
  const ov::Game& g = w.Game();
  // Taken right after the side-turn ended and before the next move, because this is the state the
  // resumed battle should have. The hash and the turn are parted by one space, where the parent
  // splits them.
  WriteText(folder + "/" + KeptHashFile, QString("%1 %2").arg(ov::StateHash(g)).arg(g.Play.CurTurn));
  // What is played after the side-turn began is lost with the program.
  MoveOneUnit(w);
  // Written last, so once the parent sees it the hash file is complete and the extra move has been
  // made.
  WriteText(folder + "/" + ReadyFile, "");
  for (;;) QTest::qWait(1000);
}

TEST(ResumeAfterKill, AProgramKilledDuringPlayOffersItsBattleAtTheNextStartRestoredToItsHash) {
  const TempAppDir dir;
  CopyTrainingBattle(dir);
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QString(PlayUntilKilledOption) + dir.Path()});
  ASSERT_TRUE(child.waitForStarted());
  const QString ready = dir.Path() + "/" + ReadyFile;
  // Looks every 100 ms for up to two minutes, and gives up early if the child has ended by itself.
  for (int waited = 0; !QFileInfo::exists(ready) && waited < 120000 && child.state() == QProcess::Running;
       waited += 100) {
    QTest::qWait(100);
  }
  ASSERT_TRUE(QFileInfo::exists(ready)) << "the battle was not played";
  child.kill();  // SIGKILL: nothing of the program's own leaving runs
  ASSERT_TRUE(child.waitForFinished());
  // A child that had left by itself in the normal way would report NormalExit, and the test would
  // then say nothing about a kill.
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

  QFile kept(dir.Path() + "/" + KeptHashFile);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  const QStringList hashAndTurn = QString::fromUtf8(kept.readAll()).split(' ');
  ASSERT_EQ(hashAndTurn.size(), 2);

  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.OfferInterrupted = true;
  options.AppDir = dir.PathStd();
  app::TOVMain w(options);
  QString question;
  // Set before the window is shown, as the offer may come at any time after that. Another kind of
  // dialog leaves the question empty, which fails the comparison below.
  OnNextModal([&question](QWidget* modal) {
    auto* box = qobject_cast<app::TOVMsgBox*>(modal);
    if (box == nullptr) return;
    question = box->Label1->text();
    box->yesbtn->click();
  });
  w.show();
  // Waits first for the offer or a running battle, then separately for the battle, so restoring it
  // has its own ten seconds after the answer.
  QTRY_VERIFY_WITH_TIMEOUT(w.Game().Play.GameActive != 0 || !question.isEmpty(), 10000);
  QTRY_VERIFY_WITH_TIMEOUT(w.Game().Play.GameActive != 0, 10000);
  EXPECT_EQ(question, "Resume the battle interrupted at turn " + hashAndTurn[1] + "?");
  // Compared as decimal text, the form in which the child wrote it. The move made after the hash
  // was taken must not be in the restored battle, or the two would differ.
  EXPECT_EQ(QString::number(ov::StateHash(w.Game())), hashAndTurn[0]);
  EXPECT_TRUE(w.Game().Record.FromStart) << "rebuilt from its order log";
  EXPECT_FALSE(w.Game().GameTitled) << "Save Game asks for the player's own file";
}

}  // namespace apptest
