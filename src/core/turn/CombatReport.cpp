/*
 * Words a ground combat's outcome and puts it before the player, either in a box that waits for
 * him or on the status line for the message delay.
 */
#include "turn/CombatReport.h"

#include "reports/Messages.h"
#include "rules/Losses.h"
#include "rules/UnitKinds.h"

namespace ov {

std::string SideAdjective(int32_t side) { return side == SideGerman ? "German" : "Soviet"; }

std::string LossText(int32_t side, int32_t applied, int32_t steps, int32_t total) {
  // The marker for a lost list is tested first, so it is not taken for a step count.
  if (applied == SideDestroyed) return SideAdjective(side) + "s Destroyed!";
  const std::string share = applied == 0 ? "None" : std::to_string(LossPercent(steps, total)) + "%";
  return SideAdjective(side) + " Losses: " + share;
}

void CombatReport(Game& g, Frontend& fe, const std::vector<std::string>& account, const std::string& text) {
  std::string box;
  for (const std::string& l : account) {
    fe.LogLine(l);
    box += l + "\n";
  }
  fe.ShowStatus(text, 0, true, 0);
  if (g.Set.CombatMsgWait != 0) {
    ShowGameMsgBox(fe, 1, MsgCombatReport, box + text);
  } else {
    fe.DelayMs(g.Set.MsgDelay);
  }
  fe.LogLine("");
}

}  // namespace ov
