#pragma once
// Carrying out a move: which units go, what the player sees and hears of it, and what the
// move costs the units in movement points and efficiency.

#include <cstdint>
#include <vector>

#include "frontend/Outcome.h"
#include "state/Game.h"

namespace ov {

// Who moves with a selected unit.
enum class MovingListKind {
  Player,      // Stack mode: the hex's units that are not air, not Rabble, have not attacked, and supplied or HQs
  Computer,    // the same, leaving out units that have moved
  AttackScan,  // every non-air unit of the hex that has not attacked, in either mode
};

// The units that move with unit, in stack order. In Unit mode, or for an air unit, unit alone.
std::vector<int32_t> BuildMovingList(const Game& g, int32_t unit, MovingListKind kind);

// A move carried out or refused, and what the player sees and hears of it.
struct MoveResult {
  bool Moved = false;
  Outcome Shown;
};

// Moves the selected unit (Stack mode: the moving list) to dest, a hex of the reach: refused
// with sound 17 when the stacking does not allow it. Pays the movement or rail points, marks
// the units as moved, updates sighting and rebuilds the zones of control. Shown is the walk,
// unit by unit (hex by hex with DetailMove) as far as the units can be seen, with the move's
// sound. The caller then reselects the unit, refreshes the score and marks the formation.
MoveResult MoveStackTo(Game& g, int32_t unit, int32_t dest);

// Puts unit on top of hex and takes it out of its old one; when the unit can be seen, shown
// gets a redraw of both hexes and a 50 ms wait. False when hex is not on the table, is the
// unit's own hex or holds 20 units already.
bool MoveUnitTo(Game& g, int32_t unit, int32_t hex, Outcome& shown);

// The sound a move of unit plays.
int32_t MoveSoundNo(const Game& g, int32_t unit);

// Pays the unit's class cost of reaching dest from MPLeft; a move beyond three quarters of
// the allowance costs efficiency once a turn. Returns the points used this turn.
int32_t ApplyMoveFatigue(Game& g, int32_t unit, int32_t dest);

// The movement points shown for the selection: an air unit's MPLeft; in Stack mode the
// fewest among the hex's non-air units (99 when none), in Unit mode the top unit's; rail
// points with rail.
int32_t ShownMovePoints(const Game& g, int32_t hex, int32_t unit, bool rail);
// Marks the classes whose points ShownMovePoints reads as present (ClassPresent), as the
// rail command does for the path traced next.
void MarkShownClassesPresent(Game& g, int32_t hex, int32_t unit);

}  // namespace ov
