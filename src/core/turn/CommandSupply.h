#pragma once
// Command and supply: which units of a side are in command and supply (CSSrc), which HQs are
// connected to their side's supply edge (CSState), the command nets of the connected HQs and
// German Festung cities (CSNetMark) and the side's road and rail supply network (SideMark).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/SupplySources.h"

namespace ov {

struct Game;
class Frontend;

// Net levels of CSNetMark: 0 German (and the merged Soviet result), 1..10 the Soviet fronts in
// the order of FrontGroups, 11 Soviet units of no front.
inline constexpr int32_t NetLevels = 12;
inline constexpr int32_t NoFrontLevel = 11;

enum TraceMode : int32_t { TraceRoad = 1, TraceRail = 2 };

// The group of every Soviet front HQ (UnitSize 2, not destroyed), in unit order; at most
// the ten fronts that have a net level. Empty for the German side.
std::vector<int32_t> FrontGroups(const Game& g, int32_t side);
// 0 for German units; for Soviet units the position (1..) in fronts of their group, its
// parent or its grandparent (the first position that matches), else NoFrontLevel.
int32_t NetLevel(const Game& g, std::span<const int32_t> fronts, int32_t unit);
int32_t NetLevel(const Game& g, int32_t unit);

// Follows roads (mode 1) or rails (mode 2) from the HQ's hex as far as they lead for side:
// never into a hex held by the other side, by road never into a zone of control that is not
// the side's alone nor across a damaged bridge hex, by rail never through damage. Every hex
// entered gets the side's SideMark. Returns the hexes reached, the HQ's own first.
std::vector<int32_t> SupplyTrace(Game& g, int32_t hq, int32_t side, int32_t mode);
// The reached hex on a supply edge of the HQ's side nearest to the HQ (the first in index
// order on ties, north before south, east and west): the edge's CSSrc code, or 0.
int32_t ConnectSource(const Game& g, int32_t hq, std::span<const int32_t> reached);
// The command net around hex: the hexes within radius (rows plus columns) that side reaches
// from hex step by step, never into a hex held by the other side, into border, swamp, lake,
// sea or heavy forest, nor into a zone of control not the side's own where none of its units
// stand. hex itself first.
std::vector<int32_t> CommandFlood(const Game& g, int32_t hex, int32_t radius, int32_t side);

// The radius of the command net an HQ spreads: the German radius, or the Soviet front's
// or army's; 0 for a unit that spreads none (not an HQ, a Soviet HQ below army).
int32_t CommandRadius(const Game& g, int32_t hq);

// A warning when unit, an HQ that spreads a command net, stands where it can trace no supply
// (no road or rail, no German Festung): its units would be cut off from the next side-turn.
// Empty otherwise.
std::string HQOffRoadWarning(const Game& g, int32_t unit);

// The whole determination for side. A progress step above 100 shows the progress bar from
// 10 and advances it by step - 100 per phase; a smaller step advances the bar already shown.
void ComputeCommandSupply(Game& g, Frontend& fe, int32_t side, int32_t progressStep);

}  // namespace ov
