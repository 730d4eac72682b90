/*
 * Finds the cheapest road route with a bucketed shortest-path search, then walks it back from the
 * destination by falling cost. Each hex's road sides are read once per search and kept in scratch
 * storage inside the game, reached through the search cache. Run must precede Trace, which relies
 * on the costs it leaves. The finished route and its marks are stored in the game, and the marked
 * hexes are listed so that the next call can clear them.
 */
#include "rules/RoadRoute.h"

#include <vector>

#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/SearchCache.h"

namespace ov {

namespace {

class RoadSearch {
 public:
  explicit RoadSearch(Game& g) : G(g), S(g.Search) {
    // The cache and the node list are reset together, because a cached slot is an index into
    // S.Road.
    BeginSearchCache(S, g.Hdr.HexCount);
    S.Road.clear();
  }

  // The reference lasts only until the next call that adds a node, since S.Road may then move.
  RoadNode& Node(int32_t hex) {
    int32_t slot = CachedSlot(S, hex);
    if (slot < 0) {
      slot = static_cast<int32_t>(S.Road.size());
      RoadNode node{};
      const LineSides road = HexRoadSides(G, hex);
      for (size_t d = 1; d <= 6; ++d) node.Road[d] = static_cast<uint8_t>(road.Side[d]);
      S.Road.push_back(node);
      SetCachedSlot(S, hex, slot);
    }
    return S.Road[static_cast<size_t>(slot)];
  }

  int32_t Cost(int32_t hex) {
    const RoadNode& n = Node(hex);
    // 0 stands for an unreached hex and also for the start, so callers must tell the two apart.
    return n.Reached ? n.Cost : 0;
  }

  // The step cost from a to its neighbour b in direction e, 0 when no road joins them.
  int32_t StepCost(int32_t a, int32_t b, int32_t e) {
    // Copied as a value, because the second Node call may move the nodes. Both hexes must show a
    // road on their shared side.
    const uint8_t out = Node(a).Road[e];
    const uint8_t in = Node(b).Road[OppositeDir(e)];
    if (out == 0 || in == 0) return 0;
    // The price comes from the road on the side of the hex being entered, so a major step followed
    // by a minor one costs 1 + 2 = 3.
    return in == 1 ? 1 : 2;
  }

  // Cheapest costs from `from`, far enough that every hex cheaper than `to` is final. A
  // step costs 1 or 2, so the open hexes fall into three buckets by cost: the cost being
  // expanded and the next two.
  void Run(int32_t from, int32_t to) {
    for (auto& bucket : S.RoadOpen) bucket.clear();
    Node(from).Reached = true;
    S.RoadOpen[0].push_back(from);
    // Counts the entries in all three buckets, so an empty bucket for one cost does not end the
    // search early.
    int32_t pending = 1;
    for (int32_t cost = 0; pending > 0; ++cost) {
      // Cost 4 uses bucket 1, and its steps go to costs 5 and 6 in buckets 2 and 0. The bucket
      // being emptied therefore never grows during the loop.
      std::vector<int32_t>& bucket = S.RoadOpen[static_cast<size_t>(cost % 3)];
      while (!bucket.empty()) {
        const int32_t x = bucket.back();
        bucket.pop_back();
        --pending;
        if (Node(x).Cost != cost) continue;  // reached more cheaply since
        if (x == to) return;
        for (int32_t e = 1; e <= 6; ++e) {
          const int32_t y = HexNeighbour(G, e, x);
          if (y < 0) continue;
          const int32_t step = StepCost(x, y, e);
          if (step == 0) continue;
          // Fetched after StepCost, which may add nodes; no node is added while this reference is
          // in use.
          RoadNode& ny = Node(y);
          const int32_t t = cost + step;
          if (!ny.Reached || t < ny.Cost) {
            ny.Reached = true;
            ny.Cost = t;
            S.RoadOpen[static_cast<size_t>(t % 3)].push_back(y);
            ++pending;
          }
        }
      }
    }
  }

  // The trace from `to` back to `from`; empty when it fails.
  std::vector<int32_t> Trace(int32_t from, int32_t to) {
    std::vector<int32_t> route{to};
    int32_t cur = to;
    while (cur != from) {
      int32_t next = -1;
      for (int32_t e = 1; e <= 6 && next < 0; ++e) {
        const int32_t n = HexNeighbour(G, e, cur);
        // The start needs its own pass because its cost of 0 would be taken for unreached below.
        if (n == from && StepCost(cur, n, e) != 0) next = n;
      }
      for (int32_t e = 1; e <= 6 && next < 0; ++e) {
        const int32_t n = HexNeighbour(G, e, cur);
        if (n < 0 || StepCost(cur, n, e) == 0) continue;
        const int32_t c = Cost(n);
        // Each step must lower the cost, so the trace cannot circle. The hex taken need not be the
        // one the search came through.
        if (c != 0 && c < Cost(cur)) next = n;
      }
      // Tested before the push, so a route of exactly 150 hexes, both ends included, still passes.
      if (next < 0 || route.size() >= RouteListCapacity) return {};
      route.push_back(next);
      cur = next;
    }
    return route;
  }

 private:
  Game& G;
  SearchScratch& S;
};

bool GeometryReady(const Game& g) {
  return g.Hdr.MapCols > 0 && g.Hdr.HexCount > 0 && g.HexTable.size() >= static_cast<size_t>(g.Hdr.HexCount);
}

}  // namespace

int32_t RoadRoute(Game& g, Frontend& fe, int32_t from, int32_t to) {
  if (!GeometryReady(g)) {
    fe.MessageBox("Error", "ZEM Game System not properly initialized.");
    return 0;
  }
  // The old route and marks go before the hexes are checked, so a call refused for a bad hex
  // leaves no stale route.
  g.Play.RouteList.clear();
  ClearMarkedHexes(g.Search.Path, g.HexTable, [](HexRec& h) { h.PathMark = 0; });
  if (!g.ValidHex(from) || !g.ValidHex(to)) return 0;
  RoadSearch search(g);
  search.Run(from, to);
  // A route from a hex to itself has cost 0 as well, but it succeeds with one hex.
  if (to != from && search.Cost(to) == 0) return 0;
  std::vector<int32_t> route = search.Trace(from, to);
  for (int32_t hex : route) {
    g.Hex(hex).PathMark = search.Cost(hex);
    g.Search.Path.Hexes.push_back(hex);
  }
  g.Play.RouteList = std::move(route);
  return static_cast<int32_t>(g.Play.RouteList.size());
}

}  // namespace ov
