#pragma once
// The score panel: the victory points each side holds, seen from the side to move.

namespace ov {

struct Game;
class Frontend;

// Keeps the points each side holds now as its score (ScoreTable entries 1 and 2).
void RecordScore(Game& g);

// Records the score and has the window show the balance.
void ShowScore(Game& g, Frontend& fe);

}  // namespace ov
