// The key of a greyed play command is not lost in silence: the command bar says why the
// command does nothing now, as a click on its menu item would show in the status tip.

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

#include "OVMain.h"
#include "command/BusyCommands.h"
#include "session/OrderCommands.h"

namespace app {

bool TOVMain::SayWhyGreyed(const QKeyEvent* event) {
  if (CurState != ov::WindowState::Game || Replaying()) return false;
  // While the computer plays, a greyed command's key says that it waits for the computer.
  const bool computerTurn = G.Play.AIPlaying != 0 && G.Play.CurSide == G.Set.ComputerSide;
  if (!computerTurn && (WorkUnderWay() || G.Play.AIPlaying != 0)) return false;
  const QKeySequence pressed(event->keyCombination());
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    const QAction* action = Action(c);
    if (action == nullptr || action->isEnabled() || action->shortcut().isEmpty() || action->shortcut() != pressed) {
      continue;
    }
    const std::string why =
        computerTurn ? std::string(ov::WhyNotDuringComputerTurn(c)) : ov::WhyCommandIdle(G, c);
    if (why.empty()) continue;
    Front.PlaySoundNo(17, ov::SoundMode::Async);
    SetStatus(QString::fromStdString(why), 0);
    return true;
  }
  return false;
}

}  // namespace app
