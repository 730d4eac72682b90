#pragma once
// Searches over the whole map or all units; ties go to the lowest hex or unit number.

#include <array>
#include <cstdint>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

inline constexpr int32_t NoneFound = 999;
inline constexpr size_t ReinfHexListCapacity = 24;

// What NearestOwnedHex looks for.
enum OwnedHexKind : int32_t { OwnedAny = 0, OwnedWithHQ = 1, OwnedInSupply = 2, OwnedByEnemy = 10 };

// The smallest HexDistance from hex to a hex with victory points; NoneFound when none.
int32_t NearestVPHex(const Game& g, int32_t hex);

// The smallest HexDistance from hex to a hex held by side (kind 0), one that also holds
// an HQ (1), one whose top land unit is in command and supply (2), or for kind >= 10 one
// held by the other side; NoneFound when none.
int32_t NearestOwnedHex(const Game& g, int32_t side, int32_t hex, int32_t kind);

// Over the hexes side holds: the smallest column (which 1, 999 when none) or the
// largest (which 2, -1 when none).
int32_t SideExtremeCol(const Game& g, int32_t side, int32_t which);

// The nearest HQ in play of the unit's side; 0 when none.
int32_t NearestHQ(const Game& g, int32_t unit);

// The best HQ of the unit's hex, else of its neighbours in direction order, that is of
// the unit's side and in command and supply; 0 when none.
int32_t AdjacentHQ(const Game& g, int32_t unit);

// A Soviet-held hex within HexDistance 5 holds an active, supplied unit that is not a partisan.
bool SovietNearby(const Game& g, int32_t hex);

// Victory points of the hexes each side holds with a land unit, by side (entry 0 unused).
std::array<int32_t, 3> HeldVictoryPoints(const Game& g);

// Adds hex to ReinfHexList unless it is there; returns hex when added, else 0. A full
// list is reported in a "Diagnostic" box.
int32_t AddToHexSet(Game& g, Frontend& fe, int32_t hex);

}  // namespace ov
