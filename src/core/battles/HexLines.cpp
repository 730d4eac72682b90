#include "battles/HexLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "rules/HexGrid.h"

namespace ov::src {

namespace {

// Cube coordinates of the grid whose odd rows sit half a hex east.
struct Cube {
  double X, Y, Z;
};

Cube ToCube(const Game& g, int32_t hex) {
  const RowCol rc = HexRowCol(g, hex);
  const double x = rc.Col - (rc.Row - (rc.Row & 1)) / 2;
  const double z = rc.Row;
  return {x, -x - z, z};
}

int32_t FromCube(const Game& g, Cube c) {
  double rx = std::round(c.X), ry = std::round(c.Y), rz = std::round(c.Z);
  const double dx = std::abs(rx - c.X), dy = std::abs(ry - c.Y), dz = std::abs(rz - c.Z);
  if (dx > dy && dx > dz) {
    rx = -ry - rz;
  } else if (dy > dz) {
    ry = -rx - rz;
  } else {
    rz = -rx - ry;
  }
  const auto row = static_cast<int32_t>(rz);
  const auto col = static_cast<int32_t>(rx) + (row - (row & 1)) / 2;
  return row * g.Hdr.MapCols + col;
}

int32_t CubeSteps(Cube a, Cube b) {
  return static_cast<int32_t>(std::max({std::abs(a.X - b.X), std::abs(a.Y - b.Y), std::abs(a.Z - b.Z)}));
}

int32_t Wrap(int32_t d) { return (d - 1 + 12) % 6 + 1; }

}  // namespace

std::vector<int32_t> HexLine(const Game& g, int32_t a, int32_t b) {
  const Cube ca = ToCube(g, a);
  const Cube cb = ToCube(g, b);
  const int32_t n = CubeSteps(ca, cb);
  std::vector<int32_t> line{a};
  // A small nudge keeps points that fall exactly on a hexside from rounding both ways.
  const Cube nudge{-1e-6, -2e-6, 3e-6};
  for (int32_t i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const Cube p{ca.X + (cb.X - ca.X) * t + nudge.X, ca.Y + (cb.Y - ca.Y) * t + nudge.Y,
                 ca.Z + (cb.Z - ca.Z) * t + nudge.Z};
    line.push_back(FromCube(g, p));
  }
  return line;
}

std::vector<int32_t> HexChain(const Game& g, const std::vector<int32_t>& waypoints) {
  std::vector<int32_t> chain;
  for (size_t i = 0; i < waypoints.size(); ++i) {
    if (i == 0) {
      chain.push_back(waypoints[0]);
      continue;
    }
    const std::vector<int32_t> seg = HexLine(g, waypoints[i - 1], waypoints[i]);
    chain.insert(chain.end(), seg.begin() + 1, seg.end());
  }
  return chain;
}

int32_t SideTowards(const Game& g, int32_t from, int32_t to) { return HexDirection(g, from, to).DirFrom; }

void MarkThrough(const Game& g, const std::vector<int32_t>& chain, std::vector<unsigned>& sides) {
  for (size_t i = 1; i < chain.size(); ++i) {
    const int32_t d = SideTowards(g, chain[i - 1], chain[i]);
    if (d == 0) continue;
    sides[static_cast<size_t>(chain[i - 1])] |= SideBit(d);
    sides[static_cast<size_t>(chain[i])] |= SideBit(OppositeDir(d));
  }
}

void MarkBank(const Game& g, const std::vector<int32_t>& chain, Hand hand, std::vector<unsigned>& sides) {
  if (chain.size() < 2) return;
  for (size_t i = 0; i < chain.size(); ++i) {
    const int32_t h = chain[i];
    // The side walked in through and the side walked out through; at the ends, straight on.
    int32_t in = i > 0 ? SideTowards(g, h, chain[i - 1]) : 0;
    int32_t out = i + 1 < chain.size() ? SideTowards(g, h, chain[i + 1]) : 0;
    if (in == 0 && out == 0) continue;
    if (in == 0) in = OppositeDir(out);
    if (out == 0) out = OppositeDir(in);
    // Clockwise from the way out to the way in lies the right hand; the left hand the other way.
    const int32_t from = hand == Hand::Right ? out : in;
    const int32_t to = hand == Hand::Right ? in : out;
    for (int32_t d = Wrap(from + 1); d != to; d = Wrap(d + 1)) {
      sides[static_cast<size_t>(h)] |= SideBit(d);
      const int32_t across = HexNeighbour(g, d, h);
      // At the first and last column the index arithmetic wraps into another row.
      if (across >= 0 && std::abs(HexRowCol(g, across).Col - HexRowCol(g, h).Col) <= 1) {
        sides[static_cast<size_t>(across)] |= SideBit(OppositeDir(d));
      }
    }
  }
}

}  // namespace ov::src
