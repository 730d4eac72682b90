/*
 * Chooses a retreat hex by marking what the stack can reach and then picking among the marked
 * hexes. The range computation must run before either helper, because both read the reached hexes
 * it leaves behind. A city is tried first, then candidates at falling distances, with a random
 * draw among equals.
 */
#include "rules/Retreat.h"

#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/MoveRange.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

// The candidates must not be empty, since the draw is over their number. A draw is made even for a
// single candidate, which moves the random sequence on.
int32_t PickPreferringEmpty(Game& g, const std::vector<int32_t>& candidates) {
  std::vector<int32_t> empty;
  for (int32_t h : candidates) {
    if (g.Hex(h).UnitCnt == 0) empty.push_back(h);
  }
  const std::vector<int32_t>& from = empty.empty() ? candidates : empty;
  return from[static_cast<size_t>(g.Rng.Draw(static_cast<int32_t>(from.size())))];
}

}  // namespace

RetreatResult RetreatHex(Game& g, std::span<const int32_t> list, int32_t distance) {
  RetreatResult result;
  if (list.empty() || !g.ValidUnit(list.front())) return result;
  const UnitRec& lead = g.Unit(list.front());
  const int32_t start = lead.Hex;
  const int32_t side = lead.Side;

  if (!ComputeRetreatRange(g, list)) return result;

  // A city counts as a full retreat (Short 0) even when it is nearer than the distance asked for.
  if (const int32_t city = RetreatCity(g, start, distance); city != 0) return {city, 0};
  // For distance 3 the rings 3, 2 and 1 are tried in turn; a hex found at 2 or 1 is reported as
  // short.
  for (int32_t d = distance; d > 0; --d) {
    const std::vector<int32_t> candidates = RetreatCandidates(g, start, side, d);
    if (candidates.empty()) continue;
    return {PickPreferringEmpty(g, candidates), d == distance ? 0 : 1};
  }
  return result;
}

std::vector<int32_t> RetreatCandidates(const Game& g, int32_t hex, int32_t side, int32_t distance) {
  std::vector<int32_t> candidates;
  if (!g.ValidHex(hex)) return candidates;
  const int32_t startCol = HexRowCol(g, hex).Col;
  for (int32_t h : ReachedHexes(g)) {
    if (HexDistance(g, hex, h) + 1 != distance) continue;
    const int32_t col = HexRowCol(g, h).Col;
    // The comparison is strict, so a hex in the starting column is no candidate for either side.
    if (side == SideGerman ? col < startCol : col > startCol) candidates.push_back(h);
  }
  return candidates;
}

int32_t RetreatCity(const Game& g, int32_t hex, int32_t distance) {
  if (!g.ValidHex(hex)) return 0;
  for (int32_t h : ReachedHexes(g)) {
    if (HexCity(g, h) != 0 && HexDistance(g, hex, h) + 1 <= distance) return h;
  }
  return 0;
}

}  // namespace ov
