#pragma once
// The report and the names of a play-by-e-mail hand-over: what the receiver is shown of the
// sender's side-turn, what the check of a file found, and how the files are called.

#include <string>
#include <vector>

#include "reports/WarRoom.h"

namespace ov {

struct Game;

// The report of the side-turn a hand-over file brings.
struct HandOverReport {
  std::string Title;            // "PBEM Statistics"
  std::string SideTurn;         // the side-turn reported: "The Soviet side-turn of turn 3"
  std::string Status;           // "Victory Status: ..."
  std::string Standing;         // whether Status is the standing so far or the battle's result
  std::vector<ReportRow> Rows;  // the side names, then losses and points of the side-turn
  std::string Note;             // a remark on how the battle was played; empty for none
};
// Of the battle as the file brought it, before the move passes: the side to move is the sender.
HandOverReport HandOverReportOf(const Game& g);
inline constexpr const char* StandingSoFarText = "The standing so far: the battle goes on.";
inline constexpr const char* StandingFinalText = "The battle is over: this is its result.";
// The note of a file that commits its sender to no secret: an older program wrote it.
inline constexpr const char* UncommittedDiceText =
    "This file's dice were not committed to in advance: an older version of the program wrote it.";

// What the check of a hand-over file found.
struct HandOverWarning {
  std::string Title;               // the finding in a few words
  std::vector<std::string> Lines;  // what differs, one line each
};

// The hand-over file of the side-turn being ended, in the player's games folder, named by
// the battle, the turn and the side that played it ("Vistula-T03-German.pbm"), so that the
// file sent and the file received never share a name.
std::string PBEMFileName(const Game& g);
// The one name every hand-over file had before; such files load as any other.
inline constexpr const char* OldPBEMFileName = "OV PBEM.pbm";

// The message once the file is written: "Play by E-Mail File Generated." and where it is.
std::string PBEMGeneratedText(const std::string& path);

// The side to move next would open a game turn past the last.
bool PBEMBattleOver(const Game& g);

}  // namespace ov
