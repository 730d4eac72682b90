// The main window while an order, a battle's start or the computer's side-turn is at work:
// it paints and reads input, holds back the commands that would change the battle under
// the work, shows what the computer is doing, and closes once the work has stopped.

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "OVMain.h"
#include "command/BusyCommands.h"
#include "session/Driver.h"

namespace app {

TOVMain::WorkScope::~WorkScope() {
  if (--W.WorkDepth == 0) W.EndWork();
}

void TOVMain::HoldCommandsForWork() {
  if (WorkLocked) return;
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    EnabledBeforeWork[static_cast<size_t>(i)] = CommandEnabled(c);
    if (!ov::AnswersWhileBusy(c)) SetCommandEnabled(c, false);
  }
  // Set last: until now SetCommandEnabled changed the items themselves.
  WorkLocked = true;
}

void TOVMain::EndWork() {
  ShowComputerProgress(QString(), 0, 0);
  if (WorkLocked) {
    WorkLocked = false;
    for (int i = 0; i < ov::CmdCount; ++i) {
      SetCommandEnabled(static_cast<ov::Cmd>(i), EnabledBeforeWork[static_cast<size_t>(i)]);
    }
    RefreshPlayCommands();
  }
  if (ReplayEndAsked) EndReplay();
  // The work stopped because the window was closed: closing now asks about the battle.
  if (AbandonAsked) QTimer::singleShot(0, this, [this] { close(); });
}

void TOVMain::ResumeComputer() {
  if (WorkDepth > 0 || !ov::ComputerTurnPending(G)) return;
  const int32_t turn = G.Play.CurTurn;
  const int32_t side = G.Play.CurSide;
  {
    const WorkScope work(*this);
    ov::ResumeComputerTurn(Battle, Front);
  }
  // The player's side-turn it hands over is kept like any other.
  AutosaveIfSideTurnBegan(turn, side);
  RefreshPlayCommands();
}

void TOVMain::ShowComputerProgress(const QString& text, int done, int total) {
  ComputerProgress->setVisible(!text.isEmpty());
  ComputerProgress->setText(text);
  SetProgress(done, text.isEmpty() ? 0 : total);
}

}  // namespace app
