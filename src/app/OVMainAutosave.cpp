// The battle kept at the start of each of the player's side-turns, and offered again at the
// next start when the program stopped without leaving it.

#include "OVMain.h"
#include "reports/Messages.h"
#include "session/Autosave.h"

namespace app {

void TOVMain::AutosaveIfSideTurnBegan(int32_t turn, int32_t side) {
  if (Replaying() || G.Play.GameActive == 0 || G.Set.ComputerSide == G.Play.CurSide) return;
  if (G.Play.CurTurn == turn && G.Play.CurSide == side) return;
  if (!ov::WriteAutosave(G)) {
    LogLine(QString::fromStdString("The battle could not be autosaved in " + ov::AutosaveFolder(G) + "."));
  }
}

void TOVMain::OfferInterruptedBattle() {
  const std::optional<ov::InterruptedBattle> interrupted = ov::FindInterruptedBattle(G);
  if (!interrupted) return;
  const ov::MsgResult answer =
      Front.ShowMsgBox(ov::MsgModeYesNo, 0, "Resume Battle", ov::ResumeQuestion(*interrupted));
  if (answer == ov::MsgResult::Ok) {
    LoadGame(interrupted->Path);
    // The battle is in play again, and stays on offer until it is left.
    if (G.SavedGamePath == interrupted->Path) {
      // "Save Game" asks for a name: the autosave is not the player's file.
      Battle.GameTitled = false;
      return;
    }
  }
  // A "No", or a battle that will not load, is not asked again.
  ov::ForgetInterruptedBattle(G);
}

}  // namespace app
