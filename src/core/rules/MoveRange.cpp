#include "rules/MoveRange.h"

#include <algorithm>
#include <functional>

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/MoveCost.h"
#include "rules/MoveStep.h"
#include "rules/SearchCache.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

void ClearFloodOf(HexRec& h) {
  h.FloodDir = 0;
  h.FloodCost = 0;
  for (int32_t& c : h.ClassCost) c = 0;
}

class ReachSearch {
 public:
  ReachSearch(Game& g, const Mover& m) : G(g), S(g.Search), M(m) {
    BeginSearchCache(S, g.Hdr.HexCount);
    S.Info.clear();
    S.Open.clear();
    for (int32_t c = 1; c <= RailMoveClass; ++c) {
      if (g.Play.ClassPresent[static_cast<size_t>(c)]) Classes.push_back(c);
    }
  }

  // Seeds wave d from the unit's hex and expands it; true when the seed was taken.
  bool Wave(int32_t d) {
    const int32_t h = M.UnitHex;
    const int32_t n = HexNeighbour(G, d, h);
    ClassCosts step{};
    if (StepFrom(h, n, d, step) < 1 || !Affords(step, nullptr)) return false;
    Open(n, d, step[static_cast<size_t>(M.Gov)], nullptr, step);
    while (!S.Open.empty()) {
      std::pop_heap(S.Open.begin(), S.Open.end(), std::greater<>());
      const int32_t x = S.Open.back();
      S.Open.pop_back();
      Expand(x, d);
    }
    return true;
  }

 private:
  void Expand(int32_t x, int32_t d) {
    HexRec& hx = G.Hex(x);
    hx.FloodDir = d;
    for (int32_t e = 1; e <= 6; ++e) {
      const int32_t y = HexNeighbour(G, e, x);
      ClassCosts step{};
      if (StepFrom(x, y, e, step) <= 0 || !Affords(step, hx.ClassCost)) continue;
      const int32_t t = hx.FloodCost + step[static_cast<size_t>(M.Gov)];
      const HexRec& hy = G.Hex(y);
      if (hy.FloodDir == 0 || t < hy.FloodCost) Open(y, d, t, hx.ClassCost, step);
    }
  }

  // Every class present can still pay its cost of the step from what it has spent so far.
  bool Affords(const ClassCosts& step, const int32_t* spent) const {
    for (int32_t c : Classes) {
      const size_t i = static_cast<size_t>(c);
      if (G.Play.ClassMP[i] - (spent ? spent[i] : 0) < step[i]) return false;
    }
    return true;
  }

  void Open(int32_t y, int32_t d, int32_t cost, const int32_t* base, const ClassCosts& step) {
    HexRec& hy = G.Hex(y);
    if (hy.FloodDir == 0) S.Flood.Hexes.push_back(y);
    const bool wasOpen = hy.FloodDir == -d;
    hy.FloodDir = -d;
    hy.FloodCost = cost;
    for (size_t i = 0; i < step.size(); ++i) hy.ClassCost[i] = (base ? base[i] : 0) + step[i];
    // Hex 0 stays open: the search never expands it.
    if (!wasOpen && y != 0) {
      S.Open.push_back(y);
      std::push_heap(S.Open.begin(), S.Open.end(), std::greater<>());
    }
  }

  int32_t StepFrom(int32_t from, int32_t to, int32_t dir, ClassCosts& step) {
    if (to < 0) {
      step.fill(0);
      return MoveBlocked;
    }
    const int32_t fs = Slot(from);
    const int32_t ts = Slot(to);
    return StepCost(M, S.Info[static_cast<size_t>(fs)], S.Info[static_cast<size_t>(ts)], to, dir, step);
  }

  int32_t Slot(int32_t hex) {
    int32_t slot = CachedSlot(S, hex);
    if (slot < 0) {
      slot = static_cast<int32_t>(S.Info.size());
      S.Info.push_back(ReadStepInfo(G, M, hex));
      SetCachedSlot(S, hex, slot);
    }
    return slot;
  }

  Game& G;
  SearchScratch& S;
  const Mover& M;
  std::vector<int32_t> Classes;
};

// Airfields of the unit's side within half its points, for a relocation.
void MarkRelocationTargets(Game& g, const UnitRec& u) {
  if (u.AirReady >= 2) return;
  const int32_t range = u.MPLeft / 2;
  if (range <= 0) return;
  const RowCol c = HexRowCol(g, u.Hex);
  for (int32_t r = std::max(0, c.Row - range); r <= std::min(g.Hdr.MapRows - 1, c.Row + range); ++r) {
    for (int32_t k = std::max(0, c.Col - range); k <= std::min(g.Hdr.MapCols - 1, c.Col + range); ++k) {
      const int32_t hex = r * g.Hdr.MapCols + k;
      const int32_t dist = HexDistance(g, u.Hex, hex) + 1;
      if (dist > range || g.Hex(hex).AirField == 0 || HexOwner(g, hex) != u.Side) continue;
      HexRec& h = g.Hex(hex);
      if (h.FloodDir == 0) g.Search.Flood.Hexes.push_back(hex);
      h.FloodDir = 1;
      h.FloodCost = dist;
    }
  }
}

}  // namespace

void ClearFloodMarks(Game& g) { ClearMarkedHexes(g.Search.Flood, g.HexTable, ClearFloodOf); }

void InvalidateFloodMarks(Game& g) { g.Search.Flood.Unknown = true; }

std::vector<int32_t> ReachedHexes(const Game& g) {
  const MarkedHexes& marks = g.Search.Flood;
  std::vector<int32_t> out;
  if (!marks.Unknown && marks.Table == g.HexTable.data() && marks.TableSize == g.HexTable.size()) {
    for (int32_t h : marks.Hexes) {
      if (g.Hex(h).FloodDir != 0) out.push_back(h);
    }
    std::sort(out.begin(), out.end());
  } else {
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      if (g.Hex(h).FloodDir != 0) out.push_back(h);
    }
  }
  return out;
}

bool ComputeMoveRange(Game& g, std::span<const int32_t> list) {
  ClearFloodMarks(g);
  if (list.empty() || !g.ValidUnit(list.front())) return false;
  const int32_t unit = list.front();
  const UnitRec& u = g.Unit(unit);
  const bool air = IsAirUnit(u);
  if (!g.ValidHex(u.Hex) || (!air && IsOffMap(g, u.Hex))) return false;
  if (!g.Play.ForceMove && u.CSSrc == 0 && u.IsHQ == 0) return false;

  const bool retreat = g.Play.RetreatMode;
  const int32_t points = StackMoveClass(g, list, !retreat && u.OnRail != 0, retreat);
  g.Play.MoverAtk = 0;
  for (int32_t n : list) {
    if (g.ValidUnit(n)) g.Play.MoverAtk += g.Unit(n).AtkStr;
  }
  if (points == 0) return false;
  if (g.Play.GovClass == CatAir) {
    MarkRelocationTargets(g, u);
    return false;
  }

  const Mover m = MoverOf(g, unit, list);
  ReachSearch search(g, m);
  bool seeded = false;
  for (int32_t d = 1; d <= 6; ++d) seeded = search.Wave(d) || seeded;
  return seeded;
}

}  // namespace ov
