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

// Passes the move on from the hand-over file of the link's digest: the link is recorded after the
// orders given so far, the dice are seeded and the next side's turn begins. The dice follow from
// the link's secret and the opponent's: the secret of his side-turn just played, or the
// commitment his file carries where he played from none. Nothing else in his file moves them, so
// orders that change nothing cannot steer them. Where this side committed to no secret (the first
// answer, files of older programs) they follow from the battle's seed and the file's digest.
void PassHandOver(Game& g, Frontend& fe, HandOverLink link);

}  // namespace ov
