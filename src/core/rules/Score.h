#pragma once
// The score: the victory points each side holds, kept where the panels and the log read it.

namespace ov {

struct Game;

// Keeps the points each side holds now as its score (ScoreTable entries 1 and 2).
void RecordScore(Game& g);

}  // namespace ov
