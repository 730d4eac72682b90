/*
 * Decides for each unit of a side whether it is in command and supply, and through which source.
 * HQs trace roads, then rails, to the side's own map edges; those that connect spread a net of
 * hexes around them, and units standing in a net of their front draw from the HQ that claimed it.
 * Units outside get other sources, grace turns or a roll. The work rests on breadth-first floods
 * and marks on the hexes, CSNetMark holding one HQ or fortress per level. Zones of control and hex
 * ownership must be current before ComputeCommandSupply runs.
 */
#include "turn/CommandSupply.h"

#include <algorithm>
#include <array>

#include "frontend/Frontend.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "state/Game.h"
#include "state/Text.h"
#include "turn/Progress.h"

namespace ov {

namespace {

constexpr int32_t FrontHQSize = 2;
constexpr int32_t ArmyHQSize = 3;
// Levels 1 to MaxFronts belong to fronts, and the last, NoFrontLevel, stays free for units under
// none.
constexpr int32_t MaxFronts = NoFrontLevel - 1;
constexpr int32_t SupplyFromRoll = 3;  // a second roll above this keeps a cut-off unit supplied
constexpr int32_t PartisanForestReach = 4;
constexpr int32_t TypeGuards = 17;  // types that hold out longer when cut off
constexpr int32_t TypeMountain = 18;

enum RadiusIndex : size_t { GermanRadius = 1, FrontRadius = 2, ArmyRadius = 3 };

// Hexes a flood has reached, without clearing a map-sized table for every flood.
class Visited {
 public:
  explicit Visited(int32_t hexCount) : Stamp(static_cast<size_t>(hexCount), 0) {}
  void Restart() { ++Epoch; }
  bool Seen(int32_t hex) const { return Stamp[static_cast<size_t>(hex)] == Epoch; }
  void Mark(int32_t hex) { Stamp[static_cast<size_t>(hex)] = Epoch; }

 private:
  std::vector<uint32_t> Stamp;
  // Starts above the zero stamps, so that a new table counts as unseen.
  uint32_t Epoch = 1;
};

bool HeldByOther(const Game& g, int32_t hex, int32_t side) {
  const int32_t owner = HexOwner(g, hex);
  return owner != 0 && owner != side;
}

// A zone of control the side does not hold alone.
bool ForeignZoc(const Game& g, int32_t hex, int32_t side) {
  const int32_t z = g.Hex(hex).ZocSide;
  return z != ZocNone && z != side;
}

bool TraceStepPossible(const Game& g, int32_t side, int32_t mode, int32_t from, int32_t to, int32_t dir) {
  if (!g.ValidHex(to) || HeldByOther(g, to, side)) return false;
  const int32_t back = OppositeDir(dir);
  // Rail needs track on both sides of the hexside and no damage in either hex, but a foreign zone
  // does not stop it.
  if (mode == TraceRail) {
    if (HexRailSides(g, from).Side[static_cast<size_t>(dir)] == 0) return false;
    if (HexRailSides(g, to).Side[static_cast<size_t>(back)] == 0) return false;
    return g.Hex(from).BombDmg == 0 && g.Hex(to).BombDmg == 0;
  }
  // Only the hex entered is tested, so an HQ standing in a foreign zone can still trace out of it
  // by road.
  if (ForeignZoc(g, to, side)) return false;
  if (HexRoadSides(g, from).Side[static_cast<size_t>(dir)] == 0) return false;
  if (HexRoadSides(g, to).Side[static_cast<size_t>(back)] == 0) return false;
  const auto damagedBridge = [&](int32_t h) { return HexBridgeKind(g, h) != 0 && g.Hex(h).BombDmg != 0; };
  return !damagedBridge(from) && !damagedBridge(to);
}

bool NetStepPossible(const Game& g, int32_t side, int32_t to) {
  if (HeldByOther(g, to, side)) return false;
  switch (HexMoveTerrain(g, to)) {
    case TerMapBorder: case TerSwamp: case TerLake: case TerSea: case TerHeavyForest: case -1: return false;
    default: break;
  }
  // A foreign zone stops the net only where the side does not own the hex itself.
  return !ForeignZoc(g, to, side) || HexOwner(g, to) == side;
}

// Every hex reachable from start by steps that step allows, start first, in the order reached.
template <typename StepAllowed>
std::vector<int32_t> Flood(const Game& g, Visited& seen, int32_t start, StepAllowed step) {
  seen.Restart();
  std::vector<int32_t> reached{start};
  seen.Mark(start);
  // The list is its own queue; it is walked by index because push_back may move its storage.
  for (size_t i = 0; i < reached.size(); ++i) {
    const int32_t from = reached[i];
    const NeighbourList around = ListNeighbours(g, from);
    for (int32_t d = 1; d <= 6; ++d) {
      const int32_t to = around[static_cast<size_t>(d)];
      if (to == NoHex || seen.Seen(to) || !step(from, to, d)) continue;
      seen.Mark(to);
      reached.push_back(to);
    }
  }
  return reached;
}

std::vector<int32_t> TraceWith(Game& g, Visited& seen, int32_t hq, int32_t side, int32_t mode) {
  const int32_t start = g.Unit(hq).Hex;
  if (!g.ValidHex(start)) return {};
  std::vector<int32_t> reached = Flood(g, seen, start, [&](int32_t from, int32_t to, int32_t d) {
    return TraceStepPossible(g, side, mode, from, to, d);
  });
  // The marks stay whether or not an edge is reached, and gather over all HQs until the side's
  // next ComputeCommandSupply.
  for (int32_t h : reached) SideMarkOf(g.Hex(h), side) = 1;
  return reached;
}

std::vector<int32_t> FloodWith(const Game& g, Visited& seen, int32_t hex, int32_t radius, int32_t side) {
  if (!g.ValidHex(hex)) return {};
  return Flood(g, seen, hex, [&](int32_t, int32_t to, int32_t) {
    // The radius is measured straight from the centre, not along the path: with radius 4, a hex 3
    // away reached by a detour of 6 steps belongs, if the detour itself stays within 4.
    return HexDistance(g, hex, to, HexDistanceGrid) <= radius && NetStepPossible(g, side, to);
  });
}

bool IsListedHQ(const UnitRec& u, int32_t side) {
  return u.Side == side && InPlay(u) && u.IsHQ != 0 && (side != SideSoviet || u.UnitSize <= ArmyHQSize);
}

int32_t FestungMark(const Game& g, int32_t hex) {
  // Fortress marks are CSFestungBase plus a city number from 1 up, which tells them from HQ unit
  // numbers.
  const int32_t mark = g.Hex(hex).CSNetMark[0];
  return mark > CSFestungBase ? mark : 0;
}

bool PartisanNearForest(const Game& g, int32_t hex) {
  const RowCol at = HexRowCol(g, hex);
  // The square only bounds the search; the distance test decides, letting in forest 3 hexes away
  // but not 4.
  for (int32_t r = at.Row - PartisanForestReach - 1; r <= at.Row + PartisanForestReach + 1; ++r) {
    for (int32_t c = at.Col - PartisanForestReach - 1; c <= at.Col + PartisanForestReach + 1; ++c) {
      if (r < 0 || c < 0 || r >= g.Hdr.MapRows || c >= g.Hdr.MapCols) continue;
      const int32_t h = r * g.Hdr.MapCols + c;
      if (HexDistance(g, hex, h) < PartisanForestReach && !IsOffMap(g, h) && HexHasForest(g, h)) return true;
    }
  }
  return false;
}

// A connected HQ's net claims a hex at its level unless an HQ of the same or a higher
// echelon got there first; Festung nets give way to any HQ.
void ClaimNet(Game& g, const std::vector<int32_t>& net, int32_t hq, int32_t level) {
  const int32_t size = g.Unit(hq).UnitSize;
  for (int32_t h : net) {
    int32_t& mark = g.Hex(h).CSNetMark[static_cast<size_t>(level)];
    // The fortress test comes before the unit lookup. An army HQ's mark, size 3, gives way to a
    // front HQ of size 2; equal sizes keep the first.
    if (mark == 0 || mark > CSFestungBase || (g.ValidUnit(mark) && g.Unit(mark).UnitSize > size)) mark = hq;
  }
}

void CutOff(Game& g, int32_t unit) {
  UnitRec& u = g.Unit(unit);
  if (u.CSWarn == 0) {
    // The first turn cut off is free; CSWarn becomes 1 and the next one rolls.
    u.CSSrc = CSCutOffSupplied;
  } else {
    int32_t r = g.Rng.Draw(6) + 1;
    if (u.UnitType == TypeGuards) ++r;
    if (u.UnitType == TypeMountain) ++r;
    if (u.IsHQ != 0) ++r;
    if (UnitCategory(u) == CatMotorised && u.IsHQ == 0) --r;
    // From the third turn on the unit fails whatever it rolled, but the number is still drawn, so
    // the random sequence advances.
    if (u.CSWarn > 1) r = 0;
    // A 3 for a leg unit of type 17 becomes 4 and holds; a 4 for a motorised unit of neither
    // special type that is no HQ becomes 3 and fails, leaving CSSrc at 0.
    if (r > SupplyFromRoll) u.CSSrc = CSCutOffSupplied;
  }
  ++u.CSWarn;
}

void Supplied(UnitRec& u, int32_t source) {
  u.CSSrc = source;
  // Resets the count of cut-off turns and ends any grace turns left.
  u.CSWarn = 0;
  u.CSAux = 0;
}

}  // namespace

std::vector<int32_t> FrontGroups(const Game& g, int32_t side) {
  std::vector<int32_t> fronts;
  if (side != SideSoviet) return fronts;
  // Unit order fixes the numbering: the first front HQ found has level 1, and fronts beyond
  // MaxFronts are dropped.
  for (int32_t n = 1; n <= g.UnitCount && static_cast<int32_t>(fronts.size()) < MaxFronts; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == SideSoviet && u.IsHQ != 0 && u.UnitSize == FrontHQSize && u.Status >= 0) fronts.push_back(u.Group);
  }
  return fronts;
}

int32_t NetLevel(const Game& g, std::span<const int32_t> fronts, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  if (u.Side != SideSoviet) return 0;
  const auto parentOf = [&](int32_t group) {
    return group >= 0 && group < MaxGroups ? g.Group(group).ParentGroup : 0;
  };
  const int32_t parent = parentOf(u.Group);
  // The unit's own group, its parent and the parent's parent; a front higher up is not found.
  const std::array<int32_t, 3> chain{u.Group, parent, parentOf(parent)};
  for (size_t i = 0; i < fronts.size(); ++i) {
    if (std::find(chain.begin(), chain.end(), fronts[i]) != chain.end()) return static_cast<int32_t>(i) + 1;
  }
  return NoFrontLevel;
}

int32_t NetLevel(const Game& g, int32_t unit) { return NetLevel(g, FrontGroups(g, g.Unit(unit).Side), unit); }

std::vector<int32_t> SupplyTrace(Game& g, int32_t hq, int32_t side, int32_t mode) {
  Visited seen(g.Hdr.HexCount);
  return TraceWith(g, seen, hq, side, mode);
}

int32_t ConnectSource(const Game& g, int32_t hq, std::span<const int32_t> reached) {
  // Which side draws supply from the north, south, east and west edge lines.
  constexpr std::array<int32_t, 4> EdgeSide{SideSoviet, SideSoviet, SideSoviet, SideGerman};
  constexpr std::array<int32_t, 4> EdgeCode{CSEdgeNorth, CSEdgeSouth, CSEdgeEast, CSEdgeWest};
  const int32_t side = g.Unit(hq).Side;
  const int32_t from = g.Unit(hq).Hex;
  int32_t best = 0;
  int32_t bestDist = 0;
  for (int32_t h : reached) {
    const RowCol rc = HexRowCol(g, h);
    // The edge lines lie two hexes in: on a map of 50 rows they are rows 2 and 47.
    const std::array<bool, 4> onEdge{rc.Row == 2, rc.Row == g.Hdr.MapRows - 3, rc.Col == g.Hdr.MapCols - 3,
                                     rc.Col == 2};
    for (size_t e = 0; e < onEdge.size(); ++e) {
      if (!onEdge[e] || EdgeSide[e] != side) continue;
      const int32_t dist = HexDistance(g, from, h);
      // Strictly nearer only, so on a tie the first edge found stays.
      if (best == 0 || dist < bestDist) {
        best = EdgeCode[e];
        bestDist = dist;
      }
    }
  }
  return best;
}

std::vector<int32_t> CommandFlood(const Game& g, int32_t hex, int32_t radius, int32_t side) {
  Visited seen(g.Hdr.HexCount);
  return FloodWith(g, seen, hex, radius, side);
}

int32_t CommandRadius(const Game& g, int32_t hq) {
  if (!g.ValidUnit(hq)) return 0;
  const UnitRec& u = g.Unit(hq);
  // Zero also serves HQOffRoadWarning as the sign of a unit that casts no net.
  if (!IsListedHQ(u, u.Side)) return 0;
  const auto& radii = g.Set.CSRadius;
  if (u.Side == SideGerman) return radii[GermanRadius];
  return u.UnitSize == FrontHQSize ? radii[FrontRadius] : radii[ArmyRadius];
}

std::string HQOffRoadWarning(const Game& g, int32_t unit) {
  if (CommandRadius(g, unit) == 0 || !g.ValidHex(g.Unit(unit).Hex)) return {};
  const UnitRec& u = g.Unit(unit);
  if (IsOffMap(g, u.Hex) || HexHasRoad(g, u.Hex) || HexHasRail(g, u.Hex)) return {};
  if (u.Side == SideGerman && FestungMark(g, u.Hex) != 0) return {};
  return "Warning: " + std::string(TextOf(u.Name)) +
         " is off road and rail and can trace no supply: its units will be out of command and supply from the next "
         "side-turn.";
}

void ComputeCommandSupply(Game& g, Frontend& fe, int32_t side, int32_t progressStep) {
  if (side != SideGerman && side != SideSoviet) return;
  int32_t step = progressStep;
  if (step > ProgressFull) {
    step -= ProgressFull;
    ShowProgressAt(g, fe, 10);
  }
  Visited seen(g.Hdr.HexCount);

  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != side || !InPlay(u)) continue;
    // CSWarn and CSAux are kept, since they count over several turns.
    u.CSSrc = 0;
    u.CSState = 0;
    if (u.NoGroup != 0) u.Group = 0;
  }
  for (HexRec& h : g.HexTable) {
    SideMarkOf(h, side) = 0;
    // The net marks are shared by both sides, so they show the side computed last.
    std::fill(std::begin(h.CSNetMark), std::end(h.CSNetMark), 0);
  }
  const std::vector<int32_t> fronts = FrontGroups(g, side);
  const auto& radii = g.Set.CSRadius;

  if (side == SideGerman) {
    for (int32_t c = 1; c <= g.CityCount; ++c) {
      const CityRec& city = g.City(c);
      if (city.Festung == 0 || !g.ValidHex(city.CityHex) || HexOwner(g, city.CityHex) == SideSoviet) continue;
      // Where two fortress nets overlap, the city with the higher number stays.
      for (int32_t h : FloodWith(g, seen, city.CityHex, radii[GermanRadius], side)) {
        if (h != 0) g.Hex(h).CSNetMark[0] = CSFestungBase + c;
      }
    }
  }

  // The HQs that can be traced, highest echelon (smallest size) first.
  std::vector<int32_t> hqs;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (!IsListedHQ(u, side) || !g.ValidHex(u.Hex)) continue;
    if (IsOffMap(g, u.Hex)) {
      // An HQ off the map is supplied at once, but CSState stays 0: without a traced source it
      // casts no net.
      u.CSSrc = CSBorderHQ;
      u.CSWarn = 0;
    }
    const bool festung = side == SideGerman && FestungMark(g, u.Hex) != 0;
    if (HexHasRoad(g, u.Hex) || HexHasRail(g, u.Hex) || festung) hqs.push_back(n);
  }
  // Highest echelon first by a selection pass: each place takes the first smallest of the
  // rest by a swap, so HQs of one size need not keep their unit order. The first HQ to reach
  // a hex of its level claims it against HQs of its size.
  for (size_t i = 0; i + 1 < hqs.size(); ++i) {
    size_t best = i;
    for (size_t k = i + 1; k < hqs.size(); ++k) {
      if (g.Unit(hqs[k]).UnitSize < g.Unit(hqs[best]).UnitSize) best = k;
    }
    std::swap(hqs[i], hqs[best]);
  }

  for (int32_t hq : hqs) {
    UnitRec& u = g.Unit(hq);
    int32_t v = 0;
    if (HexHasRoad(g, u.Hex)) v = ConnectSource(g, hq, TraceWith(g, seen, hq, side, TraceRoad));
    if (v == 0 && HexHasRail(g, u.Hex)) v = ConnectSource(g, hq, TraceWith(g, seen, hq, side, TraceRail));
    if (v == 0 && side == SideGerman && FestungMark(g, u.Hex) != 0) {
      // Run for its marks on the hexes; the supply comes from the fortress itself.
      TraceWith(g, seen, hq, side, TraceRail);
      v = FestungMark(g, u.Hex);
    }
    if (v != 0) {
      u.CSSrc = v;
      u.CSState = 1;
      u.CSWarn = 0;
    }
  }
  StepProgress(g, fe, step);

  int32_t radius = side == SideGerman ? radii[GermanRadius] : radii[FrontRadius];
  for (int32_t hq : hqs) {
    const UnitRec& u = g.Unit(hq);
    if (u.CSState == 0) continue;
    if (side == SideSoviet && u.UnitSize == FrontHQSize) radius = radii[FrontRadius];
    if (side == SideSoviet && u.UnitSize == ArmyHQSize) radius = radii[ArmyRadius];
    ClaimNet(g, FloodWith(g, seen, u.Hex, radius, side), hq, NetLevel(g, fronts, hq));
  }
  StepProgress(g, fe, step);

  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != side || !InPlay(u) || u.CSSrc != 0 || !g.ValidHex(u.Hex)) continue;
    const int32_t net = IsOffMap(g, u.Hex) ? CSBorderUnit
                                           : g.Hex(u.Hex).CSNetMark[static_cast<size_t>(NetLevel(g, fronts, n))];
    // First match wins: net or map border, forest for partisans, grace turns, then the cut-off
    // count from turn 2 on.
    if (net != 0) {
      Supplied(u, net);
    } else if (IsPartisan(u)) {
      if (PartisanNearForest(g, u.Hex)) Supplied(u, CSPartisanForest);
    } else if (u.CSAux > 0) {
      u.CSSrc = CSGrace;
      u.CSWarn = 0;
      // Too late for a net this turn, as the nets are already laid.
      if (u.IsHQ != 0) u.CSState = 1;
      --u.CSAux;
    } else if (g.Play.CurTurn >= 2) {
      CutOff(g, n);
    }
  }
  StepProgress(g, fe, step);

  // In the first turn whoever is left without a source gets grace instead of being cut off.
  if (g.Play.CurTurn == 1) {
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      UnitRec& u = g.Unit(n);
      if (u.Side == side && InPlay(u) && u.CSSrc == 0) u.CSSrc = CSGrace;
    }
  }
  if (!fronts.empty()) {
    for (HexRec& h : g.HexTable) {
      // The lowest front level wins: marks at levels 2 and 3 leave level 2's HQ in level 0, which
      // the loop below reads.
      for (size_t level = 1; level <= fronts.size(); ++level) {
        if (h.CSNetMark[level] != 0) {
          h.CSNetMark[0] = h.CSNetMark[level];
          break;
        }
      }
    }
  }
  // Units of no fixed formation join the formation of the HQ whose net they stand in.
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side != side || !InPlay(u) || u.NoGroup != 1 || !g.ValidHex(u.Hex)) continue;
    const int32_t hq = g.Hex(u.Hex).CSNetMark[0];
    // Zero is no net and fortress marks are no unit, so neither has a formation to give.
    if (hq <= 0 || hq >= CSFestungBase || !g.ValidUnit(hq)) continue;
    u.Group = g.Unit(hq).Group;
    // Also lifts a cut-off made above, when the unit still had group 0.
    Supplied(u, hq);
  }
  StepProgress(g, fe, step);
}

}  // namespace ov
