#pragma once
// The score panel: the victory points each side holds, seen from the side to move.

namespace ov {

struct Game;
class Frontend;

// Records the score and has the window show the balance.
void ShowScore(Game& g, Frontend& fe);

}  // namespace ov
