/*
 * Works out which markers a hex shows and which hexes the selected HQ's command net covers.
 * MarkerSide picks the side whose units count, and the bits of View.MapMarkers say which markers
 * are switched on. HexMarkers returns a bit set for one hex; the HQ radius spans many hexes, so it
 * is masked out there and left to HQRadiusHexes.
 */
#include "turn/MapMarks.h"

#include <algorithm>

#include "rules/HexContents.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "turn/CommandSupply.h"

namespace ov {

namespace {

bool Held(const Game& g, int32_t unit) {
  const auto& held = g.Play.HeldUnits;
  return std::find(held.begin(), held.end(), unit) != held.end();
}

}  // namespace

int32_t MarkerOfCommand(Cmd c) {
  switch (c) {
    case Cmd::SupplyMarks: return MarkOutOfSupply;
    case Cmd::MovedMarks: return MarkMoved;
    case Cmd::AttackMarks: return MarkAttacked;
    case Cmd::HoldMarks: return MarkHeld;
    case Cmd::BlownBridgeMarks: return MarkBlownBridge;
    case Cmd::HQRadiusMarks: return MarkHQRadius;
    default: return 0;
  }
}

int32_t MarkerSide(const Game& g) {
  if (g.View.ViewerSide != 0) return g.View.ViewerSide;
  if (g.Set.ComputerSide == SideGerman || g.Set.ComputerSide == SideSoviet) return OtherSide(g.Set.ComputerSide);
  return g.Play.CurSide;
}

int32_t HexMarkers(const Game& g, int32_t hex, int32_t side) {
  const int32_t on = g.View.MapMarkers;
  if (!g.ValidHex(hex) || on == 0) return 0;
  int32_t marks = 0;
  const HexRec& h = g.Hex(hex);
  // Damage belongs to the hex, so this mark does not depend on side as the unit marks below do.
  if (h.BombDmg != 0 && (HexBridgeKind(g, hex) != 0 || HexHasRail(g, hex))) marks |= MarkBlownBridge;
  for (int32_t n : StackOf(g, hex)) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != side || !InPlay(u)) continue;
    if (u.CSSrc == 0 && !IsAirUnit(u)) marks |= MarkOutOfSupply;
    if (u.Attacked != 0) marks |= MarkAttacked;
    // A held unit does not count as moved, but another unit in the stack can still add MarkMoved.
    if (Held(g, n)) {
      marks |= MarkHeld;
    } else if (u.Moved != 0) {
      marks |= MarkMoved;
    }
  }
  return marks & on & ~MarkHQRadius;
}

std::vector<char> HQRadiusHexes(const Game& g) {
  // An empty result means nothing to mark; otherwise there is one entry per hex, so test for empty
  // before indexing.
  std::vector<char> marked;
  const int32_t hq = g.Play.SelUnit;
  if ((g.View.MapMarkers & MarkHQRadius) == 0 || !g.ValidUnit(hq)) return marked;
  const UnitRec& u = g.Unit(hq);
  const int32_t radius = CommandRadius(g, hq);
  if (radius == 0 || u.Side != MarkerSide(g) || !g.ValidHex(u.Hex)) return marked;
  marked.assign(static_cast<size_t>(g.Hdr.HexCount), 0);
  for (int32_t h : CommandFlood(g, u.Hex, radius, u.Side)) marked[static_cast<size_t>(h)] = 1;
  return marked;
}

}  // namespace ov
