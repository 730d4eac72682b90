#pragma once
// Zones of control: the strength each side projects into the hexes around its units, and
// the odds a moving stack has against it.

#include <cstdint>

#include "state/Game.h"

namespace ov {

// ZocSide values.
enum ZocSides : int32_t { ZocNone = 0, ZocGerman = 1, ZocSoviet = 2, ZocBoth = 3 };

// Rebuilds ZocSide, ZocStrGer and ZocStrSov of every hex from the units in play.
void ComputeZonesOfControl(Game& g);

// The strength unit projects from its hex into the adjacent hex to: its AtkStr, or 0 when it
// projects none there (see the rules in the source).
int32_t UnitZoCStrength(const Game& g, int32_t unit, int32_t from, int32_t to);

// The odds column 1..15 of strength against the zone of control the other side projects
// into hex.
int32_t ZoCOdds(const Game& g, int32_t side, int32_t strength, int32_t hex);

// The extra cost of leaving an enemy zone of control at that odds column.
int32_t ZocExitCost(int32_t column);

}  // namespace ov
