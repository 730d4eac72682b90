#include "rules/MoveRange.h"

#include <algorithm>
#include <bit>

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

constexpr int32_t NotLookedUp = -2;
constexpr int32_t NotWorkedOut = 0;  // a step's cost is never 0: it is positive or a refusal

// One search: the waves, and the hexes and steps it has read, each read once.
class ReachSearch {
 public:
  ReachSearch(Game& g, const Mover& m) : G(g), S(g.Search), M(m) {
    BeginSearchCache(S, g.Hdr.HexCount);
    S.Hexes.clear();
    S.Info.clear();
    S.Edges.clear();
    S.Marks.clear();
    const size_t words = (static_cast<size_t>(g.Hdr.HexCount) + 63) / 64;
    if (S.Open.size() != words) S.Open.assign(words, 0);
    for (int32_t c = 1; c <= RailMoveClass; ++c) {
      if (g.Play.ClassPresent[static_cast<size_t>(c)]) Classes[ClassCount++] = c;
    }
  }

  // Seeds wave d from the unit's hex and expands it; true when the seed was taken.
  bool Wave(int32_t d) {
    const ReachEdge& seed = Edge(Slot(M.UnitHex), d);
    if (seed.Result < 1 || !Affords(seed.Cost.data(), nullptr)) return false;
    OpenHex(seed.Next, d, seed.Cost[static_cast<size_t>(M.Gov)], nullptr, seed.Cost.data());
    for (int32_t x; (x = PopLowestOpen()) >= 0;) Expand(CachedSlot(S, x), d);
    return true;
  }

  // Writes the marks of every hex reached into the hex table.
  void Publish() {
    for (size_t slot = 0; slot < S.Marks.size(); ++slot) {
      const ReachMark& m = S.Marks[slot];
      if (m.Dir == 0) continue;
      const int32_t hex = S.Hexes[slot];
      HexRec& h = G.Hex(hex);
      h.FloodDir = m.Dir;
      h.FloodCost = m.Cost;
      for (size_t i = 0; i < 7; ++i) h.ClassCost[i] = m.ClassCost[i];
      S.Flood.Hexes.push_back(hex);
    }
  }

 private:
  void Expand(int32_t sx, int32_t d) {
    S.Marks[static_cast<size_t>(sx)].Dir = d;
    for (int32_t e = 1; e <= 6; ++e) {
      const ReachEdge& step = Edge(sx, e);  // valid until the next Edge
      const ReachMark& mx = S.Marks[static_cast<size_t>(sx)];
      if (step.Result <= 0 || !Affords(step.Cost.data(), mx.ClassCost.data())) continue;
      const int32_t t = mx.Cost + step.Cost[static_cast<size_t>(M.Gov)];
      const ReachMark& my = S.Marks[static_cast<size_t>(step.Next)];
      if (my.Dir == 0 || t < my.Cost) OpenHex(step.Next, d, t, mx.ClassCost.data(), step.Cost.data());
    }
  }

  // Every class present can still pay its cost of the step from what it has spent so far.
  bool Affords(const int32_t* step, const int32_t* spent) const {
    for (int32_t k = 0; k < ClassCount; ++k) {
      const int32_t c = Classes[k];
      if (G.Play.ClassMP[static_cast<size_t>(c)] - (spent ? spent[c] : 0) < step[c]) return false;
    }
    return true;
  }

  void OpenHex(int32_t sy, int32_t d, int32_t cost, const int32_t* base, const int32_t* step) {
    ReachMark& my = S.Marks[static_cast<size_t>(sy)];
    const bool wasOpen = my.Dir == -d;
    my.Dir = -d;
    my.Cost = cost;
    for (size_t i = 0; i < 7; ++i) my.ClassCost[i] = (base ? base[i] : 0) + step[i];
    // Hex 0 stays open: the search never expands it.
    const int32_t y = S.Hexes[static_cast<size_t>(sy)];
    if (!wasOpen && y != 0) {
      const size_t word = static_cast<size_t>(y) / 64;
      S.Open[word] |= uint64_t{1} << (y % 64);
      LowWord = OpenCount == 0 ? word : std::min(LowWord, word);
      ++OpenCount;
    }
  }

  // The lowest-indexed open hex, taken out of the open set; -1 when none is open.
  int32_t PopLowestOpen() {
    if (OpenCount == 0) return -1;
    while (S.Open[LowWord] == 0) ++LowWord;
    uint64_t& bits = S.Open[LowWord];
    const int32_t bit = std::countr_zero(bits);
    bits &= bits - 1;
    --OpenCount;
    return static_cast<int32_t>(LowWord * 64) + bit;
  }

  // The step from the hex of slot sx in direction e, worked out on first use.
  const ReachEdge& Edge(int32_t sx, int32_t e) {
    const size_t i = static_cast<size_t>(sx) * 6 + static_cast<size_t>(e - 1);
    if (S.Edges[i].Next == NotLookedUp) {
      const int32_t y = HexNeighbour(G, e, S.Hexes[static_cast<size_t>(sx)]);
      const int32_t sy = y < 0 ? -1 : Slot(y);  // may grow the tables
      S.Edges[i].Next = sy;
    }
    ReachEdge& edge = S.Edges[i];
    if (edge.Result == NotWorkedOut) {
      if (edge.Next < 0) {
        edge.Result = MoveBlocked;
      } else {
        const size_t sy = static_cast<size_t>(edge.Next);
        edge.Result = StepCost(M, S.Info[static_cast<size_t>(sx)], S.Info[sy], S.Hexes[sy], e, edge.Cost);
      }
    }
    return edge;
  }

  int32_t Slot(int32_t hex) {
    int32_t slot = CachedSlot(S, hex);
    if (slot < 0) {
      slot = static_cast<int32_t>(S.Hexes.size());
      S.Hexes.push_back(hex);
      ReadStepInfo(G, M, hex, S.Info.emplace_back());
      S.Edges.resize(S.Edges.size() + 6, ReachEdge{NotLookedUp, NotWorkedOut, {}});
      S.Marks.push_back(ReachMark{});
      SetCachedSlot(S, hex, slot);
    }
    return slot;
  }

  Game& G;
  SearchScratch& S;
  const Mover& M;
  int32_t Classes[RailMoveClass] = {};  // the classes present
  int32_t ClassCount = 0;
  size_t LowWord = 0;  // no open hex lies below this word of the open set
  int32_t OpenCount = 0;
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

bool MarkReach(Game& g, std::span<const int32_t> list, bool retreat) {
  ClearFloodMarks(g);
  g.Search.ReachUnit = 0;
  if (list.empty() || !g.ValidUnit(list.front())) return false;
  const int32_t unit = list.front();
  const UnitRec& u = g.Unit(unit);
  const bool air = IsAirUnit(u);
  if (!g.ValidHex(u.Hex) || (!air && IsOffMap(g, u.Hex))) return false;
  if (!g.Play.ForceMove && u.CSSrc == 0 && u.IsHQ == 0) return false;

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

  const Mover m = MoverOf(g, unit, list, retreat);
  ReachSearch search(g, m);
  bool seeded = false;
  for (int32_t d = 1; d <= 6; ++d) seeded = search.Wave(d) || seeded;
  search.Publish();
  return seeded;
}

}  // namespace

void ClearFloodMarks(Game& g) { ClearMarkedHexes(g.Search.Flood, g.HexTable, ClearFloodOf); }

void InvalidateFloodMarks(Game& g) {
  g.Search.Flood.Unknown = true;
  g.Search.ReachUnit = 0;
}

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

bool ComputeMoveRange(Game& g, std::span<const int32_t> list) { return MarkReach(g, list, false); }

bool ComputeRetreatRange(Game& g, std::span<const int32_t> list) { return MarkReach(g, list, true); }

}  // namespace ov
