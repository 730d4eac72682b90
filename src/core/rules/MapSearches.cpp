/*
 * Searches hexes or units for the nearest, the outermost or the sum of something. Most functions
 * scan everything and keep the best value so far, starting from a value that doubles as the answer
 * for nothing found. Ownership comes from HexOwner, and supply from a unit's CSSrc being non-zero.
 * Only AddToHexSet changes the game state.
 */
#include "rules/MapSearches.h"

#include <algorithm>

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

bool OwnedHexMatches(const Game& g, int32_t side, int32_t hex, int32_t kind) {
  const int32_t owner = HexOwner(g, hex);
  // Tested first because it asks for the opposite owner; a hex that nobody holds does not count as
  // enemy.
  if (kind >= OwnedByEnemy) return owner != 0 && owner != side;
  if (owner != side) return false;
  if (kind == OwnedWithHQ) return HexBestHQ(g, hex) != 0;
  if (kind == OwnedInSupply) {
    // Supply is judged by the top land unit alone, so a hex without a land unit fails.
    const int32_t land = HexTopLand(g, hex);
    return land != 0 && g.Unit(land).CSSrc != 0;
  }
  return true;
}

bool SuppliedHQOf(const Game& g, int32_t hq, int32_t side) {
  return hq != 0 && g.Unit(hq).Side == side && g.Unit(hq).CSSrc != 0;
}

}  // namespace

int32_t NearestVPHex(const Game& g, int32_t hex) {
  int32_t best = NoneFound;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    // HexDistance is 0 for the hex itself and for its neighbours, so a result of 0 means on it or
    // next to it.
    if (g.Hex(h).HexVP != 0) best = std::min(best, HexDistance(g, hex, h));
  }
  return best;
}

int32_t NearestOwnedHex(const Game& g, int32_t side, int32_t hex, int32_t kind) {
  int32_t best = NoneFound;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    // The unit count is checked first, which spares empty hexes the ownership and distance work.
    if (g.Hex(h).UnitCnt > 0 && OwnedHexMatches(g, side, h, kind)) best = std::min(best, HexDistance(g, hex, h));
  }
  return best;
}

int32_t SideExtremeCol(const Game& g, int32_t side, int32_t which) {
  // The start value loses to any real column and remains as the answer when the side holds no hex.
  int32_t best = which == 1 ? 999 : -1;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (HexOwner(g, h) != side) continue;
    const int32_t col = HexRowCol(g, h).Col;
    best = which == 1 ? std::min(best, col) : std::max(best, col);
  }
  return best;
}

int32_t NearestHQ(const Game& g, int32_t unit) {
  const int32_t side = g.Unit(unit).Side;
  int32_t best = 0;
  int32_t bestDist = 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.IsHQ == 0 || u.Side != side || !InPlay(u)) continue;
    const int32_t d = UnitDistance(g, unit, n);
    // best == 0 lets the first HQ in, as bestDist means nothing until then. The strict comparison
    // leaves ties with the lower unit number.
    if (best == 0 || d < bestDist) {
      best = n;
      bestDist = d;
    }
  }
  return best;
}

int32_t AdjacentHQ(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  const int32_t own = HexBestHQ(g, u.Hex);
  // The unit's own hex takes precedence over the neighbours. In each hex only the HQ chosen by
  // HexBestHQ is tested; if it is out of supply or of the other side, the search moves on to the
  // next hex.
  if (SuppliedHQOf(g, own, u.Side)) return own;
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = HexNeighbour(g, d, u.Hex);
    if (n < 0) continue;
    const int32_t hq = HexBestHQ(g, n);
    if (SuppliedHQOf(g, hq, u.Side)) return hq;
  }
  return 0;
}

bool SovietNearby(const Game& g, int32_t hex) {
  // HexDistance 5 is six grid steps, so no such hex lies further than six rows or columns away.
  constexpr int32_t Reach = 6;
  if (!g.ValidHex(hex)) return false;
  const RowCol c = HexRowCol(g, hex);
  // Clamping rows and columns to the map keeps the index computed below within the table.
  for (int32_t r = std::max(0, c.Row - Reach); r <= std::min(g.Hdr.MapRows - 1, c.Row + Reach); ++r) {
    for (int32_t k = std::max(0, c.Col - Reach); k <= std::min(g.Hdr.MapCols - 1, c.Col + Reach); ++k) {
      const int32_t h = r * g.Hdr.MapCols + k;
      // The box is wider than the range, so its corners still need the exact distance test.
      if (HexDistance(g, hex, h) > 5 || HexOwner(g, h) != SideSoviet) continue;
      for (int32_t n : StackOf(g, h)) {
        if (!g.ValidUnit(n)) continue;
        const UnitRec& u = g.Unit(n);
        if (u.CSSrc != 0 && u.Status == StActive && !IsPartisan(u)) return true;
      }
    }
  }
  return false;
}

std::array<int32_t, 3> HeldVictoryPoints(const Game& g) {
  std::array<int32_t, 3> total{};
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    const int32_t vp = g.Hex(h).HexVP;
    if (vp == 0) continue;
    const int32_t land = HexTopLand(g, h);
    if (land == 0) continue;
    const int32_t side = g.Unit(land).Side;
    // Besides selecting the two sides, this keeps the index into total within bounds. Hexes
    // without a land unit were passed over above, so air units alone score nothing.
    if (side == SideGerman || side == SideSoviet) total[static_cast<size_t>(side)] += vp;
  }
  return total;
}

int32_t AddToHexSet(Game& g, Frontend& fe, int32_t hex) {
  auto& set = g.Play.ReinfHexList;
  // The duplicate test precedes the capacity test, so adding a hex already in a full list returns
  // 0 without a message.
  if (std::find(set.begin(), set.end(), hex) != set.end()) return 0;
  if (set.size() >= ReinfHexListCapacity) {
    fe.MessageBox("Diagnostic", "List[] Overflow 0 0 0 0 0 0 ");
    return 0;
  }
  set.push_back(hex);
  return hex;
}

}  // namespace ov
