// The computer's side-turn in the window: the window paints between the computer's units and
// hands the move to the player at the end.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>

#include "AppFixture.h"
#include "MapWindow.h"
#include "OVMain.h"
#include "OVMsgBox.h"
#include "session/Autosave.h"
#include "frontend/SilentFrontend.h"
#include "rules/UnitKinds.h"
#include "session/Driver.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"

namespace {

using apptest::MakeWindow;
using apptest::TempAppDir;

// Counts the window's paints while the computer acts.
class ComputerTurnWatch : public QObject {
 public:
  explicit ComputerTurnWatch(const ov::Game& g) : G(g) {}
  // Installed on the application, this sees the events of every object before their receivers do.
  // Returning false lets each event go on to its receiver, so counting the paints does not
  // suppress them.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && G.Play.AIPlaying != 0) ++PaintsWhileComputing;
    return false;
  }
  const ov::Game& G;
  int PaintsWhileComputing = 0;
};

TEST(ComputerTurnWindow, TheWindowPaintsWhileTheComputerPlaysItsSideTurnAndThenThePlayerMoves) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  ASSERT_TRUE(ov::OpenScenario(w->Game(), w->Fe(), path, true));
  ComputerTurnWatch watch(w->Game());
  // The filter can stay in place for the whole start of the battle, because paints count only
  // while AIPlaying is set; those made before or after the computer's side-turn add nothing.
  qApp->installEventFilter(&watch);
  ov::BattleChoice choice;
  choice.ComputerSide = ov::SideSoviet;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  // The call returns only when the computer's side-turn is over, so the checks below can follow at
  // once. It goes to the session rather than through the window's BeginBattle, which is why the
  // play commands are refreshed by hand afterwards.
  ov::BeginBattleSession(w->Game(), w->Fe(), choice);
  w->RefreshPlayCommands();
  EXPECT_EQ(w->Game().Play.CurSide, ov::SideGerman);
  EXPECT_EQ(w->Game().Play.AIPlaying, 0);
  EXPECT_GT(watch.PaintsWhileComputing, 0);
  qApp->removeEventFilter(&watch);
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  apptest::Screenshot(w.get(), "computer-turn");
}

}  // namespace

namespace {

// Acts from inside the computer's side-turn: a timer that fires while the computer services
// the window's events.
class DuringComputerTurn : public QObject {
 public:
  // Act runs on the window's own thread, at a moment when the computer lets events through. Ticks
  // outside its side-turn are dropped, so Act first gets 1 and Ticks counts only calls made while
  // the computer was playing. Act may hold references to a test's locals, which must therefore be
  // declared before this object.
  DuringComputerTurn(app::TOVMain& w, std::function<void(int)> act) : W(w), Act(std::move(act)) {
    connect(&Timer, &QTimer::timeout, this, [this] {
      if (W.Game().Play.AIPlaying == 0) return;
      Act(++Ticks);
    });
    Timer.start(5);
  }
  app::TOVMain& W;
  std::function<void(int)> Act;
  QTimer Timer;
  int Ticks = 0;
};

void ClickMap(app::TOVMain& w) {
  const QPoint at = w.MapWin->rect().center();
  // The events are posted, not sent, so they wait in the queue and arrive when events are next
  // serviced, as a real click would. The queue takes ownership of them, so they must come from
  // new.
  QCoreApplication::postEvent(w.MapWin, new QMouseEvent(QEvent::MouseButtonPress, at, w.MapWin->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w.MapWin, new QMouseEvent(QEvent::MouseButtonRelease, at, w.MapWin->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

TEST(ComputerTurnWindow, InputDuringTheComputersSideTurnIsRefusedAndItsProgressShows) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->Game().View.SoundOn = 0;
  w->Game().Set.MsgDelay = 0;
  w->show();
  ov::BattleChoice choice;
  choice.ComputerSide = ov::SideSoviet;
  choice.WeatherOn = 0;
  choice.Seed = 23;
  QStringList progress;
  bool shot = false;
  // Each tick can only turn this false, so a single moment with a command wrongly enabled is
  // remembered to the end. It would also stay true with no tick at all, which is why the number of
  // ticks is checked first.
  bool held = true;
  QString saveRefusal;
  DuringComputerTurn during(*w, [&](int tick) {
    if (w->ComputerProgress->isVisible()) progress << w->ComputerProgress->text();
    // Every command that could reach the battle is held; leaving and looking are not.
    held = held && !w->CommandEnabled(ov::Cmd::EndTurn) && !w->CommandEnabled(ov::Cmd::NewGame) &&
           !w->CommandEnabled(ov::Cmd::LoadGame) && !w->CommandEnabled(ov::Cmd::NextUnit) &&
           w->CommandEnabled(ov::Cmd::Exit) && w->CommandEnabled(ov::Cmd::ActionLog);
    // repaint draws at once, where update would only ask for a later paint, so the map is really
    // drawn in the middle of the computer's side-turn.
    w->MapWin->repaint();
    ClickMap(*w);
    QCoreApplication::postEvent(w.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n"));
    // This calls the command directly and not through its menu action, so it tries more than the
    // disabled menu item.
    w->RunCommand(ov::Cmd::EndTurn);
    // Saving says why it waits rather than doing nothing.
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    // The first status text found is kept; later ticks leave it alone.
    if (saveRefusal.isEmpty()) saveRefusal = w->StatusText();
    if (!shot && tick > 3 && w->ComputerProgress->text().contains("of")) {
      apptest::Screenshot(w.get(), "computer-turn-progress");
      shot = true;
    }
  });
  apptest::ModalAnswerer answers(nullptr);
  // BeginBattle plays the computer's whole side-turn before it returns, so every tick happens
  // inside this call and the results are complete on the next line.
  w->BeginBattle(path, choice);
  EXPECT_GT(during.Ticks, 3);
  EXPECT_TRUE(held);
  EXPECT_EQ(saveRefusal, "The game can be saved when the computer's side-turn is over, or now through Exit.");
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const QString& t) { return t.endsWith(" attacks"); }))
      << progress.join("|").toStdString();
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const QString& t) { return t.contains(" of "); }))
      << progress.join("|").toStdString();
  // The computer ended its side-turn; nothing the player sent meanwhile was taken as an order.
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Game().Play.CurSide, ov::SideGerman);
  // An order taken from the clicks, the key or the End Turn above and recorded for the player's
  // side would show up here.
  for (const ov::Order& o : w->Game().Record.Orders) EXPECT_EQ(o.By, ov::SideSoviet);
  EXPECT_FALSE(w->ComputerProgress->isVisible());
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn));
  EXPECT_TRUE(w->CommandEnabled(ov::Cmd::NewGame));
  EXPECT_TRUE(w->isVisible());
}

// Answers the next file dialog with name, typed as a player would.
void AnswerGameDialog(const QString& name) {
  // This only registers the answer, so it must be called before the step that opens the dialog. A
  // failed ASSERT leaves the lambda alone and not the test, and the dialog then stays unanswered.
  apptest::OnNextModal([name](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    d->selectFile(name);
    // QFileDialog declares accept as protected while QDialog has it public, hence the cast. The
    // call is virtual, so the file dialog's own accept still runs.
    static_cast<QDialog*>(d)->accept();
  });
}

// The player's side-turn has just been autosaved, and it is the battle offered should the
// program stop now.
void ExpectPlayersSideTurnKept(app::TOVMain& w, const std::string& what) {
  const std::optional<ov::InterruptedBattle> offered = ov::FindInterruptedBattle(w.Game());
  ASSERT_TRUE(offered.has_value()) << what << ": nothing to resume";
  // Only the file name is compared, so the check does not depend on the directory the autosave
  // lies in.
  EXPECT_EQ(QFileInfo(QString::fromStdString(offered->Path)).fileName().toStdString(), ov::AutosaveFileName(w.Game()))
      << what;
  EXPECT_EQ(offered->Turn, w.Game().Play.CurTurn) << what;
}

TEST(ComputerTurnWindow, ExitOrClosingDuringTheComputersSideTurnStopsItThenAsksAsAtAnyOtherTime) {
  enum class Answer { Yes, No, Cancel };
  struct Case {
    bool ViaExit;
    Answer Given;
  };
  // Yes is tried through Exit only, No through closing only, and Cancel through both. Each case
  // gets its own directory and window, so no autosave of an earlier case can be found by a later
  // one.
  for (const Case c : {Case{true, Answer::Yes}, Case{false, Answer::No}, Case{false, Answer::Cancel},
                       Case{true, Answer::Cancel}}) {
    const std::string what = std::string(c.ViaExit ? "Exit" : "closing the window") + ", answer " +
                             std::to_string(static_cast<int>(c.Given));
    TempAppDir dir;
    const std::string path = apptest::CopyTrainingBattle(dir);
    auto w = MakeWindow(dir);
    // The computer would wait after each move.
    w->Game().View.SoundOn = 1;
    w->Game().Set.MsgDelay = 1000;
    w->show();
    ov::BattleChoice choice;
    choice.ComputerSide = ov::SideSoviet;
    choice.WeatherOn = 0;
    choice.Seed = 23;
    // A value of -1 means the computer has not been interrupted yet. Afterwards it holds the sum
    // of the Moved marks at that moment, and being 0 or more it also keeps later ticks from
    // interrupting a second time.
    int movedWhenAsked = -1;
    DuringComputerTurn during(*w, [&](int) {
      // Waiting for a progress text with " of " in it puts the interruption among the computer's
      // units, not before it has begun on them.
      if (movedWhenAsked >= 0 || !w->ComputerProgress->text().contains(" of ")) return;
      const ov::Game& g = w->Game();
      movedWhenAsked = 0;
      for (int32_t n = 1; n <= g.UnitCount; ++n) movedWhenAsked += g.Unit(n).Moved;
      // The close event goes to the native window's object, the way the window system delivers it,
      // and is handled only after this tick has returned.
      if (c.ViaExit) w->Action(ov::Cmd::Exit)->trigger();
      else QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
    });
    w->BeginBattle(path, choice);
    ASSERT_GE(movedWhenAsked, 0) << what;
    const ov::Game& g = w->Game();
    int moved = 0;
    for (int32_t n = 1; n <= g.UnitCount; ++n) moved += g.Unit(n).Moved;
    // The unit under way may still finish, hence the one extra: if the marks added up to 3 at the
    // interruption, 4 is accepted and 5 is not.
    EXPECT_LE(moved, movedWhenAsked + 1) << what << ": the computer stopped at the next unit";
    EXPECT_EQ(g.Play.CurSide, ov::SideSoviet) << what << ": its side-turn was left unfinished";
    EXPECT_EQ(g.Play.AIPlaying, 0) << what;

    // Then the question comes, about the battle as it stands.
    QString asked;
    // A full copy of the battle, taken as the question appears, because the live game may go on
    // changing after the answer. The loaded file is compared with this copy.
    std::optional<ov::Game> whenAsked;
    std::optional<apptest::ModalAnswerer> later;
    // BeginBattle has already returned when this is registered. The question comes up later,
    // inside the waiting loop below, and the locals captured by reference are still alive there.
    apptest::OnNextModal([&](QWidget* modal) {
      ASSERT_EQ(modal, w->MsgBox) << what << ": " << modal->objectName().toStdString();
      asked = w->MsgBox->Label1->text();
      whenAsked.emplace(g);
      // From here on the long delay would only slow the test, as a cancelled exit lets the
      // computer play the rest of its side-turn.
      w->Game().Set.MsgDelay = 0;
      // The answer to the file dialog must be ready before the click, since choosing Yes is what
      // brings that dialog up.
      if (c.Given == Answer::Yes) AnswerGameDialog("mid-turn");
      // The answerer is held outside the lambda so that it outlives the click and covers the rest
      // of the computer's side-turn.
      if (c.Given == Answer::Cancel) later.emplace(nullptr);
      QTest::mouseClick(c.Given == Answer::Yes  ? w->MsgBox->yesbtn
                        : c.Given == Answer::No ? w->MsgBox->nobtn
                                                : w->MsgBox->canbtn,
                        Qt::LeftButton);
    });
    // The wait ends when the window closes or the player has the move. The 100 rounds of 20 ms
    // give up after about two seconds of idle waiting, so a hang fails the checks below instead of
    // stopping the run.
    for (int i = 0; i < 100 && w->isVisible() && g.Play.CurSide != ov::SideGerman; ++i) QTest::qWait(20);
    EXPECT_EQ(asked, "Save the game in play before leaving it?") << what;
    if (c.Given == Answer::Cancel) {
      EXPECT_TRUE(w->isVisible()) << what;
      EXPECT_EQ(g.Play.CurSide, ov::SideGerman) << what << ": the computer finished its side-turn";
      EXPECT_TRUE(w->CommandEnabled(ov::Cmd::EndTurn)) << what;
      ExpectPlayersSideTurnKept(*w, what);
      // The player gets his side-turn in the mode it began with, not the computer's.
      EXPECT_EQ(g.Play.CmdMode, ov::CmdStack) << what;
      EXPECT_EQ(w->CmMdePnl->text(), "Mode:Stack") << what;
      // A move taken back goes back to this side-turn's start, not into the computer's.
      const int32_t to = apptest::SelectMovableUnit(*w);
      ASSERT_NE(to, ov::NoHex) << what;
      const int32_t unit = g.Play.SelUnit;
      // The starting hex is noted before the move, as the undo has to bring the unit back exactly
      // there while the side to move stays the same.
      const int32_t from = g.Unit(unit).Hex;
      ASSERT_TRUE(w->ApplyOrder({ov::OrderKind::Move, unit, to})) << what;
      w->UndoClick();
      EXPECT_EQ(g.Play.CurSide, ov::SideGerman) << what;
      EXPECT_EQ(g.Unit(unit).Hex, from) << what;
      continue;
    }
    EXPECT_FALSE(w->isVisible()) << what;
    if (c.Given == Answer::Yes) {
      // Saved mid-side-turn, the battle loads as it stood.
      ov::Game loaded = w->Game();
      ov::SilentFrontend fe;
      ASSERT_TRUE(ov::LoadGameFile(loaded, fe, dir.PathStd() + "/Games/mid-turn.ovg")) << what;
      ASSERT_TRUE(whenAsked.has_value());
      EXPECT_EQ(loaded.Play.CurSide, ov::SideSoviet) << what;
      EXPECT_EQ(loaded.Play.CurTurn, whenAsked->Play.CurTurn) << what;
      EXPECT_EQ(loaded.Play.ScoreTable, whenAsked->Play.ScoreTable) << what;
      // Hex, movement left and the Moved mark together show how far the side-turn had come, so a
      // save that restarted it would differ in one of them. Units are numbered from 1.
      for (int32_t n = 1; n <= g.UnitCount; ++n) {
        EXPECT_EQ(loaded.Unit(n).Hex, whenAsked->Unit(n).Hex) << what << ", unit " << n;
        EXPECT_EQ(loaded.Unit(n).MPLeft, whenAsked->Unit(n).MPLeft) << what << ", unit " << n;
        EXPECT_EQ(loaded.Unit(n).Moved, whenAsked->Unit(n).Moved) << what << ", unit " << n;
      }
      // Loaded in the window, the computer plays on, and the player's side-turns are kept
      // from the first, this one and the next.
      auto again = MakeWindow(dir);
      again->Game().Set.MsgDelay = 0;
      again->show();
      {
        // The answerer lives only for the load, during which the computer finishes the saved
        // side-turn.
        const apptest::ModalAnswerer answers(nullptr);
        again->LoadGame(dir.PathStd() + "/Games/mid-turn.ovg");
      }
      ASSERT_EQ(again->Game().Play.CurSide, ov::SideGerman) << what;
      ExpectPlayersSideTurnKept(*again, what);
      {
        const apptest::ModalAnswerer answers(nullptr);
        // This one order covers the end of the player's side-turn and the computer's whole next
        // one, so the move is back with the player when it returns.
        ASSERT_TRUE(again->ApplyOrder({ov::OrderKind::EndTurn})) << what;
      }
      ASSERT_EQ(again->Game().Play.CurSide, ov::SideGerman) << what;
      ExpectPlayersSideTurnKept(*again, what + ", the next side-turn");
    }
  }
}

}  // namespace
