/*
 * Builds complete games in memory, either random from a seed or as a uniform net of roads and
 * rails. Both start with SetMap, which empties the map, and then let Symbols number the terrain
 * symbols that the hexes refer to. RandomBattle gathers roads, rails and rivers as one bit mask
 * per hex before turning them into symbols, then adds bridges, cities and stacks, and computes
 * zones last. One generator feeds all draws, so adding or moving a draw changes everything after
 * it for the same seed. Hexside d is bit d - 1 in every mask.
 */
#include "BattleGen.h"

#include <map>
#include <random>
#include <utility>

#include "MapBuilder.h"
#include "rules/HexGrid.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {

namespace {

// Gives out one symbol number per pair of type and hexside mask, so that equal hexes share an
// entry. Creating it restarts the numbering at 0, which makes symbol numbers already stored in
// hexes meaningless; it therefore has to follow SetMap and precede any terrain.
class Symbols {
 public:
  explicit Symbols(Game& g) : G(g) { G.TerSymCount = 0; }
  int32_t Get(int32_t type, int32_t mask) {
    const auto key = std::make_pair(type, mask);
    if (auto it = Index.find(key); it != Index.end()) return it->second;
    const int32_t n = G.TerSymCount++;
    TerSymRec& s = G.TerSym(n);
    s = TerSymRec{type, 0, {}};
    // Mask 5 has bits 0 and 2 set, so it flags hexsides 1 and 3 and gives a count of 2.
    for (int32_t d = 1; d <= 6; ++d) {
      s.TerSide[d - 1] = (mask >> (d - 1)) & 1;
      s.TerSideCount += s.TerSide[d - 1];
    }
    Index[key] = n;
    return n;
  }

 private:
  Game& G;
  std::map<std::pair<int32_t, int32_t>, int32_t> Index;
};

void SetMap(Game& g, int32_t cols, int32_t rows) {
  g.Hdr.MapCols = cols;
  g.Hdr.MapRows = rows;
  g.Hdr.HexCount = cols * rows;
  g.HexTable.assign(static_cast<size_t>(g.Hdr.HexCount), HexRec{});
  // Symbol 0 is a real symbol, so a free layer has to be marked with NoHex; PutLayer searches for
  // that mark.
  for (HexRec& h : g.HexTable) {
    for (int32_t& layer : h.TerLayer) layer = NoHex;
  }
  g.CityCount = 0;
  g.UnitCount = 0;
}

int32_t AddCity(Game& g, int32_t kind, int32_t hex, int32_t mask) {
  // Cities are numbered from 1, unlike the symbols.
  const int32_t n = ++g.CityCount;
  CityRec& c = g.City(n);
  c = CityRec{};
  SetText(c.Name, "Place");
  c.CityKind = kind;
  c.CityHex = hex;
  for (int32_t d = 1; d <= 6; ++d) {
    c.CitySide[d - 1] = (mask >> (d - 1)) & 1;
    c.CitySideCount += c.CitySide[d - 1];
  }
  return n;
}

// Puts a symbol into the first free layer of the hex (the table has six).
void PutLayer(HexRec& h, int32_t sym) {
  // A symbol that finds no free layer is dropped. RandomBattle can ask for seven in one hex: one
  // area, two road, two rail and two river symbols.
  for (int32_t& layer : h.TerLayer) {
    if (layer == NoHex) {
      layer = sym;
      return;
    }
  }
}

}  // namespace

int32_t AddUnit(Game& g, int32_t side, int32_t unitType, int32_t hex) {
  const int32_t n = ++g.UnitCount;
  UnitRec& u = g.Unit(n);
  u = DefaultUnit(side);
  ApplyKind(u, unitType);
  // Type 38 projects no zone only together with class 17.
  if (unitType == 38) u.UnitClass = 17;
  u.Hex = u.StartHex = hex;
  HexRec& h = g.Hex(hex);
  // Moves the stack down from its last slot upwards, so that no entry is overwritten before it is
  // copied; slot 1, the top, becomes free. There is no check for room, so the caller keeps the
  // stack within StackUnit.
  for (int32_t k = h.UnitCnt; k >= 1; --k) h.StackUnit[k + 1] = h.StackUnit[k];
  h.StackUnit[1] = n;
  ++h.UnitCnt;
  g.ScnUnitCount = g.UnitCount;
  return n;
}

Game RandomBattle(uint32_t seed) {
  std::mt19937 rng(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };

  Game g;
  SetMap(g, pick(8, 26), pick(8, 26));
  Symbols sym(g);
  const int32_t count = g.Hdr.HexCount;

  // Area terrain, mostly passable; "None" symbols and hexes without any terrain too.
  const std::vector<std::pair<int32_t, int32_t>> areas = {
      {TerClear, 40}, {TerRough, 10}, {TerMarsh, 6}, {TerSwamp, 3},       {TerLake, 3},
      {TerSea, 2},    {TerHeavyForest, 8}, {TerLightForest, 8}, {TerMapBorder, 2}, {TerNone, 2},
  };
  int32_t weightSum = 0;
  for (const auto& a : areas) weightSum += a.second;
  auto area = [&]() {
    // Weighted draw: the weights add up to 84, so r is 0 to 83. With r = 45, taking off 40 leaves
    // 5, and taking off 10 more goes below zero, which picks TerRough.
    int32_t r = pick(0, weightSum - 1);
    for (const auto& a : areas) {
      if ((r -= a.second) < 0) return a.first;
    }
    return static_cast<int32_t>(TerClear);
  };
  for (int32_t hex = 0; hex < count; ++hex) {
    HexRec& h = g.Hex(hex);
    h.TerPrime = chance(0.02) ? NoHex : sym.Get(area(), 0);
    if (chance(0.1)) PutLayer(h, sym.Get(area(), 0));
  }

  // Roads and rails along hexsides, each hexside once; rivers on hexsides, marked in one
  // hex or both.
  std::vector<int32_t> road(static_cast<size_t>(count)), rail(road), major(road), minor(road);
  for (int32_t hex = 0; hex < count; ++hex) {
    // Three directions are enough, since the other three hexsides are met from the neighbour's
    // side.
    for (int32_t d = 3; d <= 5; ++d) {
      const int32_t n = HexNeighbour(g, d, hex);
      if (n < 0) continue;
      const int32_t here = 1 << (d - 1);
      const int32_t there = 1 << (OppositeDir(d) - 1);
      auto line = [&](std::vector<int32_t>& mask, double p) {
        if (!chance(p)) return;
        // 0 flags this hex only, 1 the neighbour only, 2 both. A line flagged once is no
        // connection, because moving along it needs the flag in both hexes.
        const int32_t where = chance(0.05) ? pick(0, 1) : 2;  // now and then flagged on one side only
        if (where != 1) mask[static_cast<size_t>(hex)] |= here;
        if (where != 0) mask[static_cast<size_t>(n)] |= there;
      };
      line(road, 0.35);
      line(rail, 0.25);
      if (chance(0.12)) {
        std::vector<int32_t>& river = chance(0.5) ? major : minor;
        // Same code as for lines, but with equal odds: a river hinders the crossing even when just
        // one of the hexes marks it.
        const int32_t where = pick(0, 2);
        if (where != 1) river[static_cast<size_t>(hex)] |= here;
        if (where != 0) river[static_cast<size_t>(n)] |= there;
      }
    }
  }
  for (int32_t hex = 0; hex < count; ++hex) {
    HexRec& h = g.Hex(hex);
    const size_t i = static_cast<size_t>(hex);
    auto lineSymbols = [&](int32_t mask, int32_t majorType, int32_t minorType) {
      if (mask == 0) return;
      const bool majorKind = chance(0.5);
      PutLayer(h, sym.Get(majorKind ? majorType : minorType, mask));
      // The second symbol is of the other kind and covers a random part of the same hexsides,
      // possibly none: mask 9 with a draw of 3 leaves 1.
      if (chance(0.1)) PutLayer(h, sym.Get(majorKind ? minorType : majorType, mask & pick(0, 63)));
    };
    lineSymbols(road[i], TerMajorRoad, TerMinorRoad);
    lineSymbols(rail[i], TerHeavyRail, TerLightRail);
    if (major[i]) PutLayer(h, sym.Get(TerMajorRiver, major[i]));
    if (minor[i]) PutLayer(h, sym.Get(TerMinorRiver, minor[i]));
    const int32_t rivers = major[i] | minor[i];
    // One bridge in five gets random hexsides, which may miss the river altogether.
    if (rivers && chance(0.3)) h.Bridge = AddCity(g, 3, hex, chance(0.8) ? rivers : pick(0, 63));
    if (rivers && chance(0.2)) h.RailBridge = AddCity(g, 4, hex, chance(0.8) ? rivers : pick(0, 63));
    if (chance(0.05)) {
      h.CityIdx = AddCity(g, pick(1, 2), hex, 0);
      g.City(h.CityIdx).CityDmg = chance(0.3) ? 1 : 0;
    }
    h.BombDmg = chance(0.05) ? 1 : 0;
    h.AirField = chance(0.1) ? 1 : 0;
  }

  // Stacks: one side per hex, every kind of unit, some beyond the limits.
  const int32_t types[] = {1, 2, 2, 6, 14, 15, 17, 30, 34, 38, 26, 48};
  for (int32_t hex = 0; hex < count; ++hex) {
    if (!chance(0.12)) continue;
    const int32_t side = pick(1, 2);
    const int32_t units = chance(0.1) ? pick(5, 10) : pick(1, 4);
    for (int32_t k = 0; k < units; ++k) {
      // Type 2 is listed twice among the twelve entries and so comes up twice as often as the
      // others.
      const int32_t n = AddUnit(g, side, types[pick(0, static_cast<int32_t>(std::size(types)) - 1)], hex);
      UnitRec& u = g.Unit(n);
      // Also replaces the class 17 that AddUnit gave to type 38.
      if (chance(0.05)) u.UnitClass = side == 1 ? 9 : 19;  // marines and riverine units are naval
      u.Status = chance(0.9) ? StActive : StRabble;
      u.CSSrc = chance(0.15) ? 0 : 7000;
      u.AtkStr = pick(0, 9);
      u.ZocLost = chance(0.1) ? 1 : 0;
      u.OnRail = chance(0.15) ? 1 : 0;
      u.MPLeft = pick(0, 12);
      u.RailMP = chance(0.1) ? 0 : pick(1, 20);
      // Leaving an enemy zone costs extra only away from the start hex, so some units need a
      // different one.
      u.StartHex = chance(0.7) ? hex : pick(0, count - 1);
      u.AirReady = pick(0, 2);
      u.UnitSize = pick(4, 10);
    }
  }

  // Has to wait until strength, status, rail and zone flags of the units are final, since they
  // decide what is projected.
  ComputeZonesOfControl(g);
  for (HexRec& h : g.HexTable) {
    if (!chance(0.05)) continue;
    // Side and strengths are drawn separately and need not agree with each other or with the units
    // nearby.
    h.ZocSide = pick(0, 3);
    h.ZocStrGer = pick(0, 10);
    h.ZocStrSov = pick(0, 10);
  }
  g.Play.Weather = pick(1, 4);
  g.Play.RetreatMode = chance(0.1);
  g.Play.ForceMove = chance(0.1);
  return g;
}

void RoadRailMap(Game& g, int32_t cols, int32_t rows) {
  SetMap(g, cols, rows);
  Symbols sym(g);
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    HexRec& h = g.Hex(hex);
    h.TerPrime = sym.Get(TerClear, 0);
    // Along every hexside between true neighbours (not across the wrap at the first and
    // last columns, where index arithmetic joins the ends of two rows).
    int32_t mask = 0;
    for (int32_t d = 1; d <= 6; ++d) {
      const int32_t n = HexNeighbour(g, d, hex);
      if (n >= 0 && HexNeighbour(g, OppositeDir(d), n) == hex) mask |= 1 << (d - 1);
    }
    // Writes the layers directly, as SetMap has just freed them all.
    h.TerLayer[0] = sym.Get(TerMajorRoad, mask);
    h.TerLayer[1] = sym.Get(TerHeavyRail, mask);
  }
}

}  // namespace ov
