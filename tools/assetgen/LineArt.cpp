// Roads and rails run from the hex centre out through the middle of each flagged hexside;
// rivers run along the flagged hexsides. Each hex draws only its own half of a line, so that
// two hexes that both flag a shared hexside show one continuous line, whatever order they
// are drawn in.

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "TerrainArt.h"

namespace assetgen {

using ov::defsym::LineKind;
using ov::defsym::SideBit;

namespace {

QPointF Unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }

// The paths a road or rail takes through the hex: a smooth curve when it passes through two
// hexsides, otherwise a spoke from the centre to each hexside.
std::vector<QPainterPath> Routes(const ZoomGeometry& g, unsigned sides, bool extend) {
  std::vector<int> dirs;
  for (int d = 1; d <= 6; ++d)
    if (sides & SideBit(d)) dirs.push_back(d);
  const QPointF c = g.Centre();
  // The extension carries the round cap a quarter of a cell past the hexside, where clipping
  // removes it, so the line meets the edge at full width.
  const double ext = extend ? 0.25 * g.Cell : 0.0;
  auto outside = [&](int d) { return g.EdgeMid(d) + Unit(g.EdgeMid(d) - c) * ext; };
  std::vector<QPainterPath> routes;
  // The centre is the control point of the curve. Opposite hexsides therefore give a straight line
  // through the centre, while neighbouring ones give a bend that stays clear of it.
  if (dirs.size() == 2) {
    QPainterPath path(outside(dirs[0]));
    path.lineTo(g.EdgeMid(dirs[0]));
    path.quadTo(c, g.EdgeMid(dirs[1]));
    path.lineTo(outside(dirs[1]));
    routes.push_back(path);
    return routes;
  }
  for (int d : dirs) {
    QPainterPath path(outside(d));
    path.lineTo(c);
    routes.push_back(path);
  }
  return routes;
}

// Sleepers across a rail, spaced from each hexside inwards so that neighbouring hexes keep the
// same rhythm across their common side.
void Sleepers(QPainter& p, const ZoomGeometry& g, unsigned sides, double spacing, double length) {
  const std::vector<QPainterPath> routes = Routes(g, sides, false);
  // A single hexside also makes one route. Clearing the lowest set bit tells the cases apart:
  // something remains only when at least two are flagged.
  const bool curve = routes.size() == 1 && (sides & (sides - 1)) != 0;
  for (const QPainterPath& route : routes) {
    const double len = route.length();
    std::vector<double> at;
    // The first sleeper lies half a spacing from the hexside, so the gap to the neighbour's first
    // is a full one. A curve is filled in mirrored pairs from both ends, a spoke from the hexside
    // to just short of the centre. At zoom 2 a heavy rail's eastward spoke is 24 long with spacing
    // 5, giving 2.5, 7.5, 12.5 and 17.5; 22.5 misses the limit of 22.
    for (double t = spacing / 2; t < (curve ? len / 2 : len - spacing * 0.4); t += spacing) {
      at.push_back(t);
      if (curve) at.push_back(len - t);
    }
    for (double t : at) {
      const double pc = route.percentAtLength(t);
      const QPointF pt = route.pointAtPercent(pc);
      // Qt measures path angles anticlockwise while painter y grows downwards, hence the sign. On
      // a route running right, a is 0 and n points straight down, half a sleeper long.
      const double a = -route.angleAtPercent(pc) * M_PI / 180.0;
      const QPointF n(-std::sin(a) * length / 2, std::cos(a) * length / 2);
      p.drawLine(pt - n, pt + n);
    }
  }
}

void DrawRoutes(QPainter& p, const ZoomGeometry& g, unsigned sides, const QPen& pen) {
  p.setPen(pen);
  // With a brush set, Qt would also fill the area between a curved route and its chord.
  p.setBrush(Qt::NoBrush);
  for (const QPainterPath& route : Routes(g, sides, true)) p.drawPath(route);
}

bool DeadEnd(unsigned sides) { return sides != 0 && (sides & (sides - 1)) == 0; }

void Road(QPainter& p, const ZoomGeometry& g, unsigned sides, bool major) {
  const double s = g.Scale();
  const double fill = major ? std::max(1.6, 3.6 * s) : std::max(1.1, 2.2 * s);
  const double edge = major ? std::max(0.7, 1.1 * s) : std::max(0.5, 0.8 * s);
  const QColor inner = major ? QColor(214, 70, 40) : QColor(238, 200, 100);
  const QColor outer = major ? QColor(92, 34, 22) : QColor(116, 84, 40);
  // All routes are drawn in the dark colour before any in the light one, so at a junction no
  // spoke's border crosses another's fill. A major road at zoom 2 is 3.6 + 2 * 1.1 = 5.8 wide with
  // its borders.
  DrawRoutes(p, g, sides, QPen(outer, fill + 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  DrawRoutes(p, g, sides, QPen(inner, fill, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Rail(QPainter& p, const ZoomGeometry& g, unsigned sides, bool heavy) {
  const double s = g.Scale();
  const QColor colour = heavy ? QColor(24, 24, 26) : QColor(70, 64, 60);
  const double line = heavy ? std::max(1.8, 2.2 * s) : std::max(1.5, 1.4 * s);
  // Sleepers use the pen set here and must come before the rail, which covers their middles. The
  // smallest zoom, with a cell of 22, gets none.
  if (g.Cell >= 30) {
    p.setPen(QPen(colour, heavy ? std::max(0.8, 1.3 * s) : std::max(0.7, 1.0 * s), Qt::SolidLine, Qt::FlatCap));
    Sleepers(p, g, sides, heavy ? 5.0 * s : 7.0 * s, heavy ? 7.5 * s : 5.5 * s);
  }
  DrawRoutes(p, g, sides, QPen(colour, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (DeadEnd(sides)) {  // buffer stop at the centre
    int d = 1;
    while ((sides & SideBit(d)) == 0) ++d;
    const QPointF c = g.Centre();
    const QPointF u = Unit(g.EdgeMid(d) - c);
    const QPointF n(-u.y() * 4 * s, u.x() * 4 * s);
    p.setPen(QPen(colour, std::max(1.0, 2.0 * s), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - n, c + n);
  }
}

void River(QPainter& p, const ZoomGeometry& g, unsigned sides, bool major) {
  const double s = g.Scale();
  const double half = major ? std::max(1.6, 4.2 * s) : std::max(1.0, 2.4 * s);
  const QColor colour = major ? QColor(48, 100, 196) : QColor(86, 150, 226);
  // The pen is centred on the hexside and clipping keeps the inner half: a major river at zoom 2
  // is 8.4 wide, 4.2 in each hex that flags the side. Round caps close the joints at the hex
  // corners.
  p.setPen(QPen(colour, 2 * half, Qt::SolidLine, Qt::RoundCap));
  for (int d = 1; d <= 6; ++d)
    if (sides & SideBit(d)) p.drawLine(g.EdgeStart(d), g.EdgeEnd(d));
}

}  // namespace

QImage DrawLine(LineKind kind, unsigned sides, int zoom) {
  const ZoomGeometry& g = Zoom(zoom);
  QImage img = NewLayer(g.Cell, g.Cell);
  QPainter p;
  BeginPaint(p, img);
  switch (kind) {
    case LineKind::MajorRoad: Road(p, g, sides, true); break;
    case LineKind::MinorRoad: Road(p, g, sides, false); break;
    case LineKind::HeavyRail: Rail(p, g, sides, true); break;
    case LineKind::LightRail: Rail(p, g, sides, false); break;
    case LineKind::MajorRiver: River(p, g, sides, true); break;
    case LineKind::MinorRiver: River(p, g, sides, false); break;
  }
  p.end();
  ClipToHex(img, g);
  return img;
}

QImage DrawBridge(bool rail, int dir, int zoom) {
  const ZoomGeometry& g = Zoom(zoom);
  const double s = g.Scale();
  QImage img = NewLayer(g.Cell, g.Cell);
  QPainter p;
  BeginPaint(p, img);
  const QPointF m = g.EdgeMid(dir);
  // u points out across the hexside and v at right angles to u. The deck is centred on the
  // hexside, so this hex keeps only the near half; the neighbour has to draw the bridge in the
  // opposite direction for the rest.
  const QPointF u = Unit(m - g.Centre());
  const QPointF v(-u.y(), u.x());
  const double halfLen = std::max(3.0, 8.5 * s);  // spans a major river with room to spare
  const double halfWidth = rail ? std::max(1.6, 3.4 * s) : std::max(1.8, 4.0 * s);
  QPolygonF deck;
  deck << m - u * halfLen - v * halfWidth << m + u * halfLen - v * halfWidth << m + u * halfLen + v * halfWidth
       << m - u * halfLen + v * halfWidth;
  const QColor rim(40, 34, 30);
  p.setPen(QPen(rim, std::max(0.7, 1.1 * s)));
  p.setBrush(rail ? QColor(96, 96, 104) : QColor(176, 164, 140));
  p.drawPolygon(deck);
  if (rail) {  // truss
    p.setPen(QPen(QColor(20, 20, 22), std::max(0.6, 0.9 * s)));
    // At zoom 2 the crossed pairs start at -8.5 and advance by 4.2, so the fifth, from 8.3, runs
    // past the deck's end; that part lies beyond the hexside and is clipped.
    for (double t = -halfLen; t < halfLen; t += 3.2 * s + 1) {
      p.drawLine(m + u * t - v * halfWidth, m + u * (t + 3.2 * s + 1) + v * halfWidth);
      p.drawLine(m + u * t + v * halfWidth, m + u * (t + 3.2 * s + 1) - v * halfWidth);
    }
  } else {  // railings
    p.setPen(QPen(rim, std::max(0.8, 1.4 * s)));
    p.drawLine(m - u * halfLen - v * (halfWidth - 0.6 * s), m + u * halfLen - v * (halfWidth - 0.6 * s));
    p.drawLine(m - u * halfLen + v * (halfWidth - 0.6 * s), m + u * halfLen + v * (halfWidth - 0.6 * s));
  }
  p.end();
  ClipToHex(img, g);
  return img;
}

}  // namespace assetgen
