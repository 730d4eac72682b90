#pragma once
// The clock of a battle: its start, the end of a side-turn, the passing of the move, the
// start of a side-turn, the weather and the end of the battle.

#include <cstdint>
#include <string>

namespace ov {

struct Game;
class Frontend;

// Starts the battle the tables hold: game turn 1, supply for side 1, the weather, then the
// Soviet side's first side-turn.
void StartBattle(Game& g, Frontend& fe);
// The side to move has finished: repairs, retreats of units out of command and supply, Rabble
// on the run, rail status; then the other side moves.
void EndTurn(Game& g, Frontend& fe);
// Passes the move; after the German side-turn a new game turn begins, and after the last one
// the battle ends.
void NextSide(Game& g, Frontend& fe);
// The start of side's side-turn: reinforcements, zones of control, command and supply,
// visibility, movement allowances, activation and withdrawal, air readiness, reorganisation;
// side 0 only clears the selection.
void BeginSideTurn(Game& g, Frontend& fe, int32_t side);
// Ends play. keepState 0: the battle is over and every unit is revealed.
void StopGame(Game& g, Frontend& fe, int32_t keepState);
// This game turn's weather: 70 % Clear, 10 % each Overcast, Rain and Hvy Rain; always
// Clear with the weather off.
void RollWeather(Game& g, Frontend& fe);
void ShowTurnPanel(Game& g, Frontend& fe);

// The "AI Display Level" item: each click moves the computer's zoom level on, 0..3 round.
void CycleAIZoom(Game& g);
std::string AIDisplayLevelCaption(const Game& g);

}  // namespace ov
