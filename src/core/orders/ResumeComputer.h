#pragma once
// The computer's side-turn taken up again after it was stopped part way (the player asked to
// leave and then stayed, or a game saved in it was loaded).

namespace ov {

struct Game;
class Frontend;

// Whether the side the computer plays is to move in a battle in play while nobody acts.
bool ComputerTurnPending(const Game& g);

// Plays the rest of the computer's side-turn when it is pending; the battle's record then
// holds the player's side-turn that follows as its start, as after a whole computer turn.
void ResumeComputerTurn(Game& g, Frontend& fe);

}  // namespace ov
