#pragma once
// Units of the other side are hidden until sighted. VisLevel is the sighting distance to
// the nearest enemy within sight (1 known in full, 2 partly, 3 present only, 99 not
// sighted); VisFlag 0 unseen, 1 sighted, 100 always seen.

#include <cstdint>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t VisNotSighted = 99;
inline constexpr int32_t VisAlwaysSeen = 100;

// Sight range by weather: 3 clear or overcast, 2 rain, 1 heavy rain.
int32_t SightRange(const Game& g);

// Recomputes VisLevel and VisFlag of every unit in play.
void ComputeVisibility(Game& g);

// After unit moved: it and the enemies within sight see each other, and its hex's units
// take over its sighting.
void UnitSighting(Game& g, int32_t unit);

// Every unit of side in play is always seen.
void RevealSide(Game& g, int32_t side);

// Every unit of the battle, on the map or still to come, is known in full: the designer's view.
void RevealAllUnits(Game& g);

// Next to a hex marked for the other side an unsighted unit shows as present (level 3).
bool AreaContact(Game& g, int32_t unit);

// Whether side can see u now: its own units, and the other side's once sighted.
bool SeenBySide(const UnitRec& u, int32_t side);

// How the map shows u to viewer: 0 not at all, else the sighting level 1..3 (1 in full).
// Viewer 0 is the side the battle's marks were made for; another viewer (one watching the
// other side's side-turn) sees its own units in full and the other side's as far as sighted.
int32_t ShownSighting(const UnitRec& u, int32_t viewer);

// The side whose view the window shows, the player at this program: against the computer
// always the player's side, so the computer's side-turn never shows what the player has not
// sighted; otherwise the view's watching side when one is set (an e-mail player waiting for or
// receiving a file, a replay); otherwise the side to move.
int32_t WatchingSide(const Game& g);

// Measures again how well unit is seen where it stands now (a unit always seen stays so and
// only comes nearer); the enemies it passes learn nothing from it.
void SightWhereItStands(Game& g, int32_t unit);

// Whether hex holds units the map does not show to viewer: no mark may be drawn there.
bool StackHiddenFrom(const Game& g, int32_t hex, int32_t viewer);

}  // namespace ov
