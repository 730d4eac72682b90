#pragma once
// Play by e-mail: a side-turn ends by writing the hand-over file and stopping; the other
// machine loads it, checks that it follows from the file it sent by the rules and the dice,
// reports the side-turn and plays the next one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/Digest.h"
#include "reports/WarRoom.h"

namespace ov {

struct Game;
class Frontend;

// The report of the side-turn a hand-over file brings.
struct HandOverReport {
  std::string Title;              // "PBEM Statistics"
  std::string SideTurn;           // the side-turn reported: "The Soviet side-turn of turn 3"
  std::string Status;             // "Victory Status: ..."
  std::string Standing;           // whether Status is the standing so far or the battle's result
  std::vector<ReportRow> Rows;    // the side names, then losses and points of the side-turn
  std::string Note;               // a remark on how the battle was played; empty for none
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
std::string PBEMFilePath(const Game& g);
// The one name every hand-over file had before; such files load as any other.
inline constexpr const char* OldPBEMFileName = "OV PBEM.pbm";

// The message once the file is written: "Play by E-Mail File Generated." and where it is.
std::string PBEMGeneratedText(const std::string& path);

// The side to move next would open a game turn past the last.
bool PBEMBattleOver(const Game& g);

// Writes the hand-over file of the battle as it stands (never a recent game, never titled) and
// keeps a copy in the battle's folder of sent files. False after "Could not write save game
// file!" when it cannot be written.
bool WritePBEMFile(Game& g, Frontend& fe);

// The end of a side-turn in a play-by-e-mail game, once End Turn has run: the file is written
// and announced, then the victory screen when the battle is over, and the game stops. When the
// file cannot be written the side-turn stays over but in play, so that End Turn can write it
// again (false).
bool HandOverSideTurn(Game& g, Frontend& fe);

// A hand-over file has been loaded and accepted: its report, then the victory screen when the
// battle is over, else the move passes on with dice that follow from the file's digest.
void ReceiveHandOver(Game& g, Frontend& fe, const Digest& received);

// The two halves of ReceiveHandOver, for a window that shows the sender's side-turn between
// them. The report, and the victory screen when the battle is over; whether the move is still
// to pass.
bool ReportHandOver(Game& g, Frontend& fe);
// The move passes to the receiving side, whose side-turn begins.
void PassReceivedHandOver(Game& g, Frontend& fe, const Digest& received);

}  // namespace ov
