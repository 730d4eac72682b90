#pragma once
// Play by e-mail: a side-turn ends by writing the hand-over file and stopping; the other
// machine loads it, checks that it follows from the file it sent by the rules and the dice,
// reports the side-turn and plays the next one.

#include <string>

#include "files/Digest.h"

namespace ov {

struct Game;
class Frontend;

// The hand-over file of the side-turn being ended, in the player's games folder (PBEMFileName).
std::string PBEMFilePath(const Game& g);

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
