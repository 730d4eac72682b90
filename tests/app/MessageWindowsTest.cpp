/*
 * Checks the ways the main window talks to the player: the modal message box, the status line, the
 * turn message, the delay dialog, the action log and the report that the manual will not open. A
 * modal window blocks the call that opens it, so its handler is registered with OnNextModal first,
 * checks the contents and usually closes the window. The checks after the blocking call then see
 * its result. Game state is set directly through w->Game(), and the action log serves as the
 * record of what was shown.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "AboutMBld.h"
#include "ActionLog.h"
#include "AppFixture.h"
#include "FileDialogAnswer.h"
#include "MapWindow.h"
#include "OVMsgBox.h"
#include "SetDelay.h"
#include "TrnMes.h"
#include "reports/Messages.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;

TEST(MessageBox, OkOnlyAndYesNoModes) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  app::TOVMsgBox* box = w->MsgBox;
  OnNextModal([box](QWidget* modal) {
    EXPECT_EQ(modal, box);
    EXPECT_EQ(box->yesbtn->text(), "Ok");
    EXPECT_FALSE(box->nobtn->isVisible());
    EXPECT_FALSE(box->canbtn->isVisible());
    EXPECT_EQ(box->windowTitle(), "PBEM");
    EXPECT_EQ(box->Label1->text(), "Play by E-Mail File Generated.");
    apptest::Screenshot(box, "message-box");
    QTest::mouseClick(box->yesbtn, Qt::LeftButton);
  });
  // The call returns only after the handler above has clicked, so its result reflects that click.
  // Mode 1 leaves one button visible and labels yesbtn "Ok"; mode 2 labels the same button "Yes"
  // and shows nobtn beside it.
  EXPECT_EQ(ov::ShowGameMsgBox(w->Fe(), 1, ov::MsgPBEMGenerated, ""), ov::MsgResult::Ok);

  OnNextModal([box](QWidget*) {
    EXPECT_EQ(box->yesbtn->text(), "Yes");
    EXPECT_TRUE(box->nobtn->isVisible());
    EXPECT_EQ(box->windowTitle(), "Save Changes?");
    QTest::mouseClick(box->nobtn, Qt::LeftButton);
  });
  // Answering No comes back as MsgResult::Cancel, so a caller has to treat Cancel as "do not save"
  // here.
  EXPECT_EQ(ov::ShowGameMsgBox(w->Fe(), 2, ov::MsgSaveChanges, ""), ov::MsgResult::Cancel);

  OnNextModal([box](QWidget*) { QTest::mouseClick(box->yesbtn, Qt::LeftButton); });
  EXPECT_EQ(ov::ShowGameMsgBox(w->Fe(), 2, ov::MsgSaveChanges, ""), ov::MsgResult::Ok);

  // The built kinds reach the action log as well.
  OnNextModal([box](QWidget*) {
    EXPECT_EQ(box->Label1->text(), "Reinforcements have arrived at hex: 0512 ");
    // The box is ended without a button this time; the text reaches the log all the same.
    box->reject();
  });
  ov::ShowGameMsgBox(w->Fe(), 1, ov::MsgReinforcements, ov::ReinforcementsText({"0512"}));
  // The whole log is compared, so this also shows that the three boxes before it wrote nothing
  // there. The trailing space is part of the built text.
  EXPECT_EQ(w->ActionLog->Lines(), QStringList{"Reinforcements have arrived at hex: 0512 "});
}

// The arguments of ShowStatus after the text are the colour kind, whether to log the line, and a
// wait in milliseconds. Kind 3 is green, 6 is orange, and 9 leaves the colour as it was.
TEST(StatusLine, ColourKindsLogAndDelay) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  w->Fe().ShowStatus("Atk/Def Odds: 2/1", 3, false, 0);
  EXPECT_EQ(w->StatusText(), "Atk/Def Odds: 2/1");
  EXPECT_EQ(w->StatusColour(), QColor(0, 255, 0));
  w->Fe().ShowStatus("kept colour", 9, true, 0);
  // Still the green of the kind 3 call. The check would prove nothing if a call with another
  // colour came between.
  EXPECT_EQ(w->StatusColour(), QColor(0, 255, 0));
  w->Fe().ShowStatus("orange", 6, false, 0);
  EXPECT_EQ(w->StatusColour(), QColor(255, 128, 0));
  // Of the three calls only the second passed true for logging, so it alone appears.
  EXPECT_EQ(w->ActionLog->Lines(), QStringList{"kept colour"});

  // A wait holds the caller for its time while the window keeps handling paint events.
  int paints = 0;
  // Declared after w and paints, so it is destroyed before both of the things its lambda uses.
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, [&] {
    ++paints;
    w->MapWin->update();
  });
  repaint.start(10);
  QElapsedTimer clock;
  clock.start();
  w->Fe().ShowStatus("Engineering Status...", 6, true, 120);
  // The limit is 5 ms under the requested 120 ms, to allow for timer rounding.
  EXPECT_GE(clock.elapsed(), 115);
  // The counter rises on timer ticks, which arrive only if the wait runs the event loop. A 120 ms
  // wait has room for about 12 ticks of 10 ms; asking for at least 4 leaves slack for late ones.
  EXPECT_GT(paints, 3);
}

TEST(StatusLine, ProgressBarShowsOnlyWhileATaskRuns) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  // The lookup goes by object name and gives null if the widget is renamed.
  auto* progress = w->findChild<QWidget*>("Progress");
  EXPECT_FALSE(progress->isVisible());
  w->Fe().SetProgress(3, 10);
  EXPECT_TRUE(progress->isVisible());
  // A total of zero is how a finished task hides the bar again.
  w->Fe().SetProgress(0, 0);
  EXPECT_FALSE(progress->isVisible());
}

TEST(TurnMessage, ShowsSideAndTurnAndRestartsTheLog) {
  TempAppDir dir;
  dir.AddPicture("bmps", "ESTTRN.BMP", QSize(130, 130), QColor(180, 0, 0));
  auto w = MakeWindow(dir);
  ov::Game& g = w->Game();
  ov::SetText(g.Hdr.Side2Name, "Soviet");
  g.Hdr.MaxTurns = 12;
  g.Play.CurTurn = 4;
  // Side 2 is to move, so the message must take its name from Side2Name.
  g.Play.CurSide = 2;
  w->LogLine("old line");
  app::TTrnMes* t = w->TrnMes;
  // The handler below closes nothing, so the call can return only through this timeout.
  t->SetTimeoutMs(30);
  QElapsedTimer clock;
  clock.start();
  OnNextModal([t](QWidget* modal) {
    EXPECT_EQ(modal, t);
    EXPECT_EQ(t->SideLbl->text(), "Soviet ");
    EXPECT_EQ(t->TrnLbl->text(), "Turn: 4 of 12 ");
    // The picture file is 130 by 130, so the label holds a version brought to 119 by 119, not the
    // file's own size.
    EXPECT_EQ(t->TrnImg->pixmap().size(), QSize(119, 119));
  });
  w->Fe().ShowTurnMessage();  // closes by itself
  EXPECT_GE(clock.elapsed(), 25);
  // "old line" is gone: the turn message clears the log, then writes the side, the turn and an
  // empty line.
  EXPECT_EQ(w->ActionLog->Lines(), QStringList({"Soviet ", "Turn: 4 of 12 ", ""}));

  // A click closes it at once.
  t->SetTimeoutMs(60000);
  OnNextModal([t](QWidget*) { QTest::mouseClick(t->TrnLbl, Qt::LeftButton); });
  clock.restart();
  w->Fe().ShowTurnMessage();
  EXPECT_LT(clock.elapsed(), 10000);
}

TEST(SetDelay, StepsBetweenZeroAndTenSecondsAndSetsCombatWait) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  ov::Game& g = w->Game();
  g.Set.CombatMsgWait = 1;
  app::TSetDelay* d = w->SetDelay;
  OnNextModal([d, &g](QWidget*) {
    EXPECT_EQ(d->Label1->text(), "Seconds: 2");
    EXPECT_TRUE(d->ComClick->isChecked());
    EXPECT_EQ(g.Set.CombatMsgWait, 1) << "showing the dialog changes nothing";
    // At one second a click, ten clicks from 2 would give 12, but the value stops at 10. The label
    // counts seconds while MsgDelay holds milliseconds, hence 10000.
    for (int i = 0; i < 10; ++i) QTest::mouseClick(d->Up, Qt::LeftButton);
    EXPECT_EQ(d->Label1->text(), "Seconds: 10");
    EXPECT_EQ(g.Set.MsgDelay, 10000);
    QTest::mouseClick(d->Down, Qt::LeftButton);
    EXPECT_EQ(d->Label1->text(), "Seconds: 9");
    d->ComClick->click();
    // Read while the dialog is still open: a change takes effect at once and does not wait for the
    // closing button.
    EXPECT_EQ(g.Set.CombatMsgWait, 0);
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::MessageDelay);
  EXPECT_EQ(g.Set.MsgDelay, 9000);
  EXPECT_FALSE(d->isVisible());
}

// One command both shows and hides the log, so the second run must undo the first.
TEST(ActionLog, ToggledFromTheDisplayMenu) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  EXPECT_FALSE(w->ActionLog->isVisible());
  w->RunCommand(ov::Cmd::ActionLog);
  EXPECT_TRUE(w->ActionLog->isVisible());
  w->RunCommand(ov::Cmd::ActionLog);
  EXPECT_FALSE(w->ActionLog->isVisible());
}

TEST(ActionLog, StaysOutOfTheEditorAndComesBackInPlay) {
  TempAppDir dir;
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->show();
  w->SetProEditor(true);
  apptest::StartNewGame(*w);
  ASSERT_EQ(w->State(), ov::WindowState::Game);
  EXPECT_TRUE(w->ActionLog->isVisible());
  // The answer is queued before the command, because the file dialog blocks just as the other
  // modal windows do.
  apptest::AnswerFileDialog(QString::fromStdString(training));
  w->RunCommand(ov::Cmd::EditScenario);
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  // The log was visible a moment ago in play, so entering the editor is what hid it.
  EXPECT_FALSE(w->ActionLog->isVisible());
  apptest::StartNewGame(*w);
  ASSERT_EQ(w->State(), ov::WindowState::Game);
  EXPECT_TRUE(w->ActionLog->isVisible());
}

TEST(ActionLog, LongLinesWrapInsteadOfRunningOutOfSight) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  w->RunCommand(ov::Cmd::ActionLog);
  // Gives the event loop time to lay out the newly shown log, since wrapping depends on its width.
  QTest::qWait(10);
  const QString line =
      "Attacking Hex: 4129 at 3/1 Odds... Soviet Losses: 12%  German Losses: 40% Retreat 2 hexes; the 8th Gds "
      "Tank Corps advances into Siedlce";
  w->LogLine(line);
  QTest::qWait(10);
  // A scroll bar's maximum is 0 when the contents fit its direction, so no part of the line lies
  // beyond the edge.
  EXPECT_EQ(w->ActionLog->Memo->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways to";
  EXPECT_EQ(w->ActionLog->Lines().back(), line) << "the line itself stays whole";
}

}  // namespace

namespace {

TEST(Help, WhenTheManualCannotBeOpenedAMessageSaysSoAndGivesItsPath) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  const QString manual = dir.Path() + "/Ordavin Docs.pdf";
  QStringList opened;
  bool viewer = false;
  // Replaces the real opener with a recorder, so no viewer is started. It reads viewer by
  // reference, and the assignment further down therefore changes what later calls return.
  w->OpenUrl = [&](const QUrl& url) {
    opened << url.toLocalFile();
    return viewer;
  };
  QStringList messages;
  // Arms a handler for one message only, so it has to be called again before each command that is
  // expected to show one.
  auto answer = [&messages] {
    OnNextModal([&messages](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      messages << box->text();
      box->accept();
    });
  };

  answer();
  w->RunCommand(ov::Cmd::Help);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("missing")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(manual)) << messages[0].toStdString();
  // With no file on disk the opener is not even tried.
  EXPECT_TRUE(opened.isEmpty());

  // Now the file exists but the opener returns false, which leads to a different message.
  QFile pdf(manual);
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  pdf.write("%PDF-1.4\n");
  pdf.close();
  answer();
  w->RunCommand(ov::Cmd::Help);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[1].contains("could not be opened")) << messages[1].toStdString();
  EXPECT_TRUE(messages[1].contains(manual)) << messages[1].toStdString();
  EXPECT_EQ(opened, QStringList{manual});

  // With a viewer the manual opens and nothing is said; the about box links to it too.
  viewer = true;
  w->RunCommand(ov::Cmd::Help);
  // Emitting the signal stands in for a click on the link in the about box.
  emit w->AboutMBld->Label2->linkActivated("manual");
  EXPECT_EQ(messages.size(), 2);
  // Three entries: the attempt that failed, the Help command, and the about box link.
  EXPECT_EQ(opened, (QStringList{manual, manual, manual}));
  EXPECT_FALSE(w->AboutMBld->Label2->text().contains("example")) << "no placeholder address";
}

}  // namespace
