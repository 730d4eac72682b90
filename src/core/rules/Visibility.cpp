#include "rules/Visibility.h"

#include <algorithm>
#include <vector>

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

bool Sighted(const UnitRec& u) { return InPlay(u) && (u.Side == SideGerman || u.Side == SideSoviet); }

// Seen at distance d: a nearer sighting replaces a farther one. A unit always seen stays so
// (the player's own units keep showing in full when an enemy sights them).
void SeenAt(UnitRec& u, int32_t d) {
  if (d < u.VisLevel) {
    u.VisLevel = d;
    if (u.VisFlag != VisAlwaysSeen) u.VisFlag = 1;
  }
}

}  // namespace

int32_t SightRange(const Game& g) {
  switch (g.Play.Weather) {
    case WxRain: return 2;
    case WxHeavyRain: return 1;
    default: return 3;
  }
}

bool AreaContact(Game& g, int32_t unit) {
  UnitRec& u = g.Unit(unit);
  if (u.VisLevel <= 3 || u.VisFlag == VisAlwaysSeen) return false;
  const int32_t other = OtherSide(u.Side);
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = HexNeighbour(g, d, u.Hex);
    if (n >= 0 && SideMarkOf(g.Hex(n), other) != 0) {
      u.VisLevel = 3;
      u.VisFlag = 1;
      return true;
    }
  }
  return false;
}

void ComputeVisibility(Game& g) {
  const bool always = g.Set.VisAlways != 0;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (!InPlay(u)) continue;
    if (always) {
      u.VisLevel = 1;
      u.VisFlag = 1;
    } else {
      u.VisLevel = VisNotSighted;
      u.VisFlag = 0;
      AreaContact(g, n);
    }
  }
  if (always) return;

  // Sighting is mutual, so each unit takes the distance to the nearest enemy within range;
  // the enemies are found through the hexes around it rather than by pairing every unit.
  const int32_t range = SightRange(g);
  std::vector<uint8_t> held(static_cast<size_t>(std::max(g.Hdr.HexCount, 0)), 0);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (Sighted(u) && g.ValidHex(u.Hex)) held[static_cast<size_t>(u.Hex)] |= static_cast<uint8_t>(u.Side);
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (!Sighted(u) || !g.ValidHex(u.Hex)) continue;
    const uint8_t enemy = static_cast<uint8_t>(OtherSide(u.Side));
    const RowCol c = HexRowCol(g, u.Hex);
    for (int32_t r = std::max(0, c.Row - range); r <= std::min(g.Hdr.MapRows - 1, c.Row + range); ++r) {
      for (int32_t k = std::max(0, c.Col - range); k <= std::min(g.Hdr.MapCols - 1, c.Col + range); ++k) {
        const int32_t hex = r * g.Hdr.MapCols + k;
        if ((held[static_cast<size_t>(hex)] & enemy) == 0) continue;
        const int32_t d = HexDistance(g, u.Hex, hex) + 1;
        if (d <= range) SeenAt(u, d);
      }
    }
  }
}

void SightWhereItStands(Game& g, int32_t unit) {
  if (g.Set.VisAlways != 0) return;
  UnitRec& u = g.Unit(unit);
  // A sighting stays where it was made: a unit that moves on out of sight is lost again.
  if (u.VisFlag != VisAlwaysSeen) {
    u.VisLevel = VisNotSighted;
    u.VisFlag = 0;
  }
  AreaContact(g, unit);
  const int32_t range = SightRange(g);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& e = g.Unit(n);
    if (!InPlay(e) || e.Side == u.Side || !g.ValidHex(e.Hex)) continue;
    const int32_t d = HexDistance(g, u.Hex, e.Hex) + 1;
    if (d <= range) SeenAt(u, d);
  }
}

void UnitSighting(Game& g, int32_t unit) {
  if (g.Set.VisAlways != 0) return;
  const int32_t range = SightRange(g);
  SightWhereItStands(g, unit);
  UnitRec& u = g.Unit(unit);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& e = g.Unit(n);
    if (!InPlay(e) || e.Side == u.Side || !g.ValidHex(e.Hex)) continue;
    const int32_t d = HexDistance(g, u.Hex, e.Hex) + 1;
    if (d <= range) SeenAt(e, d);
  }
  for (int32_t n : StackOf(g, u.Hex)) {
    if (!g.ValidUnit(n)) continue;
    g.Unit(n).VisFlag = u.VisFlag;
    g.Unit(n).VisLevel = u.VisLevel;
  }
}

void RevealSide(Game& g, int32_t side) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (InPlay(u) && u.Side == side) u.VisFlag = VisAlwaysSeen;
  }
}

void RevealAllUnits(Game& g) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    u.VisLevel = 1;
    u.VisFlag = VisAlwaysSeen;
  }
}

bool SeenBySide(const UnitRec& u, int32_t side) {
  if (u.Side == side) return true;
  // The side to move sees all of its own units (VisAlwaysSeen); its enemy sees those it sighted.
  return u.VisFlag != 0 && u.VisLevel < VisNotSighted;
}

int32_t ShownSighting(const UnitRec& u, int32_t viewer) {
  if (viewer != 0 && u.Side == viewer) return 1;
  if (viewer == 0) {
    if (u.VisFlag == 0) return 0;
    if (u.VisFlag == VisAlwaysSeen) return 1;
  }
  // Sighting is mutual: the distance to the nearest enemy is how near the viewer saw it.
  return u.VisLevel < VisNotSighted ? std::max(u.VisLevel, 1) : 0;
}

int32_t WatchingSide(const Game& g) {
  if (g.Set.ComputerSide == SideGerman) return SideSoviet;
  if (g.Set.ComputerSide == SideSoviet) return SideGerman;
  if (g.View.ViewerSide != 0) return g.View.ViewerSide;
  return g.Play.CurSide;
}

bool StackHiddenFrom(const Game& g, int32_t hex, int32_t viewer) {
  if (!g.ValidHex(hex)) return false;
  const HexRec& h = g.Hex(hex);
  return h.UnitCnt > 0 && g.ValidUnit(h.StackUnit[1]) && ShownSighting(g.Unit(h.StackUnit[1]), viewer) == 0;
}

}  // namespace ov
