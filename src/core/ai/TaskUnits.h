#pragma once
// The computer moves a side's units in tasks, one kind of unit at a time, each unit to one of
// the hexes its reach allows.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

enum AITask : int32_t {
  TaskHQ = 1,
  TaskLine = 2,      // fighting units
  TaskPartisan = 3,
  TaskNaval = 4,
  TaskMarch = 5,     // reinforcements on their way to an objective
  TaskSupport = 6,
};

// Whether the unit moves in the task: a unit of the side to move, not an air unit, active,
// in command and supply, activated, not yet moved, and of the task's kind.
bool IsTaskUnit(const Game& g, int32_t unit, int32_t task);

// The side's units in its command order (HQs each followed by their units).
std::vector<int32_t> SideUnitOrder(const Game& g, int32_t side);

// The hexes the selected unit may end its move in, in index order: reached by its reach
// search (which must be the unit's own) and with stacking room for it; never its own hex.
std::vector<int32_t> CandidateHexes(const Game& g, int32_t unit);

// The march of a reinforcement towards its objective: the candidate nearest to it, a road
// and a rail line each worth one hex; -1 when there is no candidate.
int32_t MarchMove(const Game& g, int32_t unit);

}  // namespace ov
