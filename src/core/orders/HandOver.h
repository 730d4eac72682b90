#pragma once
// The passing of a side-turn between two machines in a play-by-e-mail game: End Turn ends the
// side-turn and leaves the battle waiting for its hand-over file; the machine that loads the
// file passes the move on, with dice that follow from the battle's seed and that file.

#include "files/Digest.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// End Turn of a play-by-e-mail game has ended the side-turn, and its hand-over is still to come.
bool HandOverDue(const Game& g);
inline constexpr const char* HandOverDueText = "The side-turn is over: End Turn writes its hand-over file.";

// Passes the move on from the hand-over file of digest playedFrom: the link is recorded, the
// dice are seeded from the battle's seed and the digest, and the next side's turn begins.
void PassHandOver(Game& g, Frontend& fe, const Digest& playedFrom);

}  // namespace ov
