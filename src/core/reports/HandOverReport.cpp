/*
 * Builds the report, file name and closing message of a play-by-e-mail hand-over. The report and
 * the name take CurSide and CurTurn as the side-turn being handed over, so both must be made
 * before the move passes to the other side.
 */
#include "reports/HandOverReport.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "files/DiskFiles.h"
#include "reports/Messages.h"
#include "reports/Victory.h"
#include "rules/LossStats.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"
#include "state/Text.h"

namespace ov {

HandOverReport HandOverReportOf(const Game& g) {
  HandOverReport r;
  r.Title = "PBEM Statistics";
  const std::string_view side = g.Play.CurSide == SideGerman ? TextOf(g.Hdr.Side1Name) : TextOf(g.Hdr.Side2Name);
  r.SideTurn = "The " + std::string(side) + " side-turn of turn " + std::to_string(g.Play.CurTurn);
  r.Status = VictoryStatusText(VerdictOf(g));
  r.Standing = PBEMBattleOver(g) ? StandingFinalText : StandingSoFarText;
  r.Rows = LossRows(g, StatSideTurn, g.Play.SideTurnStartVP);
  r.Note = HandOverNote(g);
  // Added after any note already there, with a blank between the two.
  if (IsNone(g.Record.Commitment)) r.Note += std::string(r.Note.empty() ? "" : " ") + UncommittedDiceText;
  return r;
}

std::string PBEMFileName(const Game& g) {
  std::string battle = FileNamePart(g.ScnPath);
  // Cuts the extension: "Vistula.scn" becomes "Vistula". A name whose only dot comes first is
  // kept, as cutting it would leave nothing.
  if (const size_t dot = battle.find_last_of('.'); dot != std::string::npos && dot > 0) battle.erase(dot);
  const bool german = g.Play.CurSide == 1;
  std::string side(german ? TextOf(g.Hdr.Side1Name) : TextOf(g.Hdr.Side2Name));
  // Names travel by e-mail between systems: only letters, digits, '-' and '_' go into them.
  for (std::string* part : {&battle, &side}) {
    for (char& c : *part) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    }
  }
  char turn[16];
  std::snprintf(turn, sizeof turn, "T%02d", static_cast<int>(g.Play.CurTurn));
  return battle + "-" + turn + "-" + side + ".pbm";
}

std::string PBEMGeneratedText(const std::string& path) {
  return MsgBoxFor(MsgModeOk, MsgPBEMGenerated, "").Text + "\n" + path;
}

// With MaxTurns 12, side 1 in turn 12 gives 13 > 12, so the battle is over; the other side in turn
// 12 does not end it.
bool PBEMBattleOver(const Game& g) { return g.Play.CurSide == 1 && g.Play.CurTurn + 1 > g.Hdr.MaxTurns; }

}  // namespace ov
