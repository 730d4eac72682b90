#pragma once
// Where the computer's units are headed: the objectives of the Soviet Front and Army HQs, the
// HQ that commands a unit, and the march objective of an arriving reinforcement.

#include <cstdint>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The first active HQ of side whose formation is group; 0 when none.
int32_t GroupHQ(const Game& g, int32_t side, int32_t group);

// The HQ a unit answers to: of its formation, else the formation above, else the one above
// that (with no formation the nearest HQ in command and supply). An HQ answers to the HQ of
// the highest of those levels, else to itself. 0 when none.
int32_t CommandingHQ(const Game& g, int32_t unit);

// Over the hexes of the unit's side, the best HQ of each that is in command and supply without
// a warning, the nearest to the unit (on the map); 0 when none.
int32_t NearestCSHQ(const Game& g, int32_t unit);

// The Soviet HQs of that size (2 Front, 3 Army) each get the nearest victory-point hex not
// held by the Soviet side as AITarget (-1 when none); Front HQs share small objectives with no
// other Front HQ. ObjectivesFor finds them, AssignObjectives writes them, and GiveObjectives
// gives them as the computer's Plan orders.
struct HQObjective {
  int32_t HQ = 0;
  int32_t Target = -1;
};
std::vector<HQObjective> ObjectivesFor(const Game& g, Frontend& fe, int32_t size);
void AssignObjectives(Game& g, Frontend& fe, int32_t size);
void GiveObjectives(Game& g, Frontend& fe, int32_t size);

// The march objective of an arriving reinforcement: a Soviet unit heads for the nearest HQ in
// command and supply; a German one for the easternmost quiet German objective east of it,
// else the nearest victory-point hex. -1 when none.
int32_t ReinforcementObjective(const Game& g, int32_t unit);

// Whether a road route leads from the HQ to its objective; the route's hexes are marked in
// PathMark. False when the HQ stands off the road or has no objective.
bool HQRoadPath(Game& g, Frontend& fe, int32_t hq);

}  // namespace ov
