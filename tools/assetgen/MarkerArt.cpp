// The markers the map renderer lays over hexes: selection and combat outlines, overlays of
// reach and air range, and the small marks drawn over stacks. Outlines and marks keep clear
// of the middle of the hex, where the counters stand.

#include <cmath>

#include "Art.h"
#include "TerrainArt.h"

namespace assetgen {

using ov::defsym::TerrainLook;

namespace {

// A pattern test that accepts each pixel, for bands drawn without dashes or stipple.
auto Solid() {
  return [](int, int) { return true; };
}

// Seen from above, nose up. The wing tips lie at 5 * s on either side of c, so span is the full
// wing width: span 20 gives s = 2 and tips 10 px out.
void Aircraft(QPainter& p, QPointF c, double span, QColor colour) {
  const double s = span / 10;
  QPainterPath body;
  body.moveTo(c + QPointF(0, -4 * s));
  body.lineTo(c + QPointF(0.8 * s, -1 * s));
  body.lineTo(c + QPointF(5 * s, 0.4 * s));
  body.lineTo(c + QPointF(5 * s, 1.4 * s));
  body.lineTo(c + QPointF(0.7 * s, 1 * s));
  body.lineTo(c + QPointF(0.5 * s, 3 * s));
  body.lineTo(c + QPointF(2 * s, 3.8 * s));
  body.lineTo(c + QPointF(-2 * s, 3.8 * s));
  body.lineTo(c + QPointF(-0.5 * s, 3 * s));
  body.lineTo(c + QPointF(-0.7 * s, 1 * s));
  body.lineTo(c + QPointF(-5 * s, 1.4 * s));
  body.lineTo(c + QPointF(-5 * s, 0.4 * s));
  body.lineTo(c + QPointF(-0.8 * s, -1 * s));
  body.closeSubpath();
  p.setPen(QPen(colour.darker(220), std::max(0.5, 0.5 * s)));
  p.setBrush(colour);
  p.drawPath(body);
}

// r runs from centre to corner, so the diamond is 2 * r wide before the rim's pen is added.
void Diamond(QPainter& p, QPointF c, double r, QColor fill, QColor rim, double penWidth) {
  QPolygonF d;
  d << c + QPointF(0, -r) << c + QPointF(r, 0) << c + QPointF(0, r) << c + QPointF(-r, 0);
  p.setPen(QPen(rim, penWidth));
  p.setBrush(fill);
  p.drawPolygon(d);
}

}  // namespace

// The painter p starts out inactive. Cases that set pixels or lay bands write to img directly;
// those that draw shapes call BeginPaint first. A look without a case yields the new layer with
// only the clip applied.
QImage DrawMarker(TerrainLook look, int zoom) {
  const ZoomGeometry& g = Zoom(zoom);
  const double s = g.Scale();
  QImage img = NewLayer(g.Cell, g.Cell);
  const QPointF c = g.Centre();
  // Line widths scale with the zoom but have a floor so they survive at small sizes: at s = 0.4
  // the band would be 1.2 px and is held at 1.5.
  const double band = std::max(1.5, 3.0 * s);
  QPainter p;
  switch (look) {
    // A pixel is on the grid line when its left or upper neighbour is outside the hex. At x = 0 or
    // y = 0 this asks InHex about -1, so it has to accept coordinates outside the cell.
    case TerrainLook::MapOverlay:
      // The north-west, north-east and west sides only: each side of the grid is drawn once,
      // by the hex below or to the right of it.
      for (int y = 0; y < g.Cell; ++y)
        for (int x = 0; x < g.Cell; ++x)
          if (g.InHex(x, y) && (!g.InHex(x - 1, y) || !g.InHex(x, y - 1))) img.setPixelColor(x, y, QColor(52, 60, 44));
      break;
    case TerrainLook::HotHex:
      PaintHexBand(img, g, 0, band, QColor(255, 226, 0), Solid());
      // The dark line begins at band, where the coloured one ends, so the two lie side by side.
      PaintHexBand(img, g, band, std::max(0.8, 0.9 * s), QColor(20, 20, 20), Solid());
      break;
    case TerrainLook::CombatHex:
      PaintHexBand(img, g, 0, band, QColor(232, 28, 20), Solid());
      PaintHexBand(img, g, band, std::max(0.8, 0.9 * s), QColor(20, 20, 20), Solid());
      break;
    case TerrainLook::LegalMove:
      // The width of 100 carries the pattern across the hex instead of along its rim; the test
      // keeps one pixel in nine. The next call adds a solid rim one pixel wide.
      PaintHexBand(img, g, 0, 100, QColor(255, 255, 214), [](int x, int y) { return (x % 3 == 0) && (y % 3 == 0); });
      PaintHexBand(img, g, 0, 1, QColor(255, 255, 214), Solid());
      break;
    case TerrainLook::BombingTarget:
      // Pixels with equal x + y form diagonals rising to the right, one in five.
      PaintHexBand(img, g, 0, 100, QColor(226, 40, 36), [](int x, int y) { return (x + y) % 5 == 0; });
      break;
    case TerrainLook::AirSupportOverlay:
      // These diagonals fall to the right, so they cross those of BombingTarget instead of hiding
      // them. 1000 is a multiple of 5 and does not shift the pattern.
      PaintHexBand(img, g, 0, 100, QColor(64, 156, 255), [](int x, int y) { return (x - y + 1000) % 5 == 0; });
      break;
    case TerrainLook::FormationMark:
      // A chequer of 3 x 3 pixel blocks, which a narrow band cuts into dashes.
      PaintHexBand(img, g, 0, std::max(1.2, 2.2 * s), QColor(255, 140, 0),
                   [](int x, int y) { return ((x / 3) + (y / 3)) % 2 == 0; });
      break;
    case TerrainLook::CSNet:
      // Starts inside the rim, leaving the outermost pixels to other outlines.
      PaintHexBand(img, g, std::max(1.0, 3.0 * s), std::max(1.2, 1.8 * s), QColor(70, 230, 90),
                   [](int x, int y) { return (x + y) % 3 != 0; });
      break;
    case TerrainLook::Engineering:
      // Two passes over the same band with opposite tests, so each pixel gets exactly one colour:
      // x + y of 0 to 2 is yellow, 3 to 5 is dark.
      PaintHexBand(img, g, 0, std::max(1.5, 3.5 * s), QColor(250, 210, 0),
                   [](int x, int y) { return ((x + y) / 3) % 2 == 0; });
      PaintHexBand(img, g, 0, std::max(1.5, 3.5 * s), QColor(24, 24, 24),
                   [](int x, int y) { return ((x + y) / 3) % 2 == 1; });
      break;
    case TerrainLook::AirMissionHex:
      PaintHexBand(img, g, 0, band, QColor(120, 200, 255), Solid());
      BeginPaint(p, img);
      // Placed and sized from g.Top: with g.Top = 10 and s = 1 the centre is at y = 6.7, the span
      // is 12, and the shape covers about y 1.9 to 11.3.
      Aircraft(p, QPointF(c.x(), g.Top * 0.55 + 1.2 * s), std::max(6.0, g.Top * 1.2), QColor(200, 236, 255));
      break;
    case TerrainLook::VictoryObjective: {
      BeginPaint(p, img);
      const double r = std::max(3.0, g.Top * 0.55);
      p.setPen(QPen(QColor(90, 60, 0), std::max(0.6, 0.9 * s)));
      p.setBrush(QColor(255, 204, 40));
      p.drawPath(StarPath(QPointF(c.x(), r + 0.8), r, r * 0.45));
      break;
    }
    case TerrainLook::Reinforcement: {
      BeginPaint(p, img);
      QPolygonF arrow;
      const double w = g.PitchW * 0.34, h = g.Cell * 0.1;
      // The shaft is 2 * h thick and the head 4.8 * h high; the head starts at 0.2 * w and its tip
      // is at w.
      arrow << c + QPointF(-w, -h) << c + QPointF(w * 0.2, -h) << c + QPointF(w * 0.2, -h * 2.4)
            << c + QPointF(w, 0) << c + QPointF(w * 0.2, h * 2.4) << c + QPointF(w * 0.2, h) << c + QPointF(-w, h);
      p.setPen(QPen(QColor(10, 70, 20), std::max(0.7, 1.2 * s)));
      p.setBrush(QColor(60, 190, 80));
      p.drawPolygon(arrow);
      break;
    }
    case TerrainLook::ComputerMarkGerman:
    case TerrainLook::ComputerMarkSoviet: {
      BeginPaint(p, img);
      const bool german = look == TerrainLook::ComputerMarkGerman;
      const double r = std::max(2.2, 3.6 * s);
      // Leaves 1.2 px between the right corner and the pitch width, room for the rim's pen.
      const QPointF at(g.PitchW - r - 1.2, c.y());
      Diamond(p, at, r, german ? QColor(150, 162, 178) : QColor(222, 44, 36), QColor(16, 16, 16),
              std::max(0.6, 0.9 * s));
      break;
    }
    case TerrainLook::Fortification: {
      BeginPaint(p, img);
      QPolygonF ring;
      // Must stay even: points alternate between the factors 0.84 and 0.74, and an odd count would
      // put two outer points together where the ring closes.
      const int teeth = 36;
      for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * M_PI / teeth;
        const double k = (i % 2 == 0) ? 0.84 : 0.74;
        ring << c + QPointF(std::cos(a) * g.PitchW * 0.5 * k, std::sin(a) * g.Cell * 0.5 * k * 0.95);
      }
      p.setPen(QPen(QColor(92, 66, 34), std::max(1.0, 1.8 * s), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(ring);
      break;
    }
    case TerrainLook::AirField: {
      BeginPaint(p, img);
      const double len = g.PitchW * 0.46, wid = std::max(1.8, 3.4 * s);
      // The save and restore around each strip keep the turns apart; without them the second would
      // add to the first, and the shift to c would apply twice.
      for (double angle : {-28.0, 28.0}) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(QPen(QColor(60, 60, 60), std::max(0.6, 0.8 * s)));
        p.setBrush(QColor(176, 176, 170));
        p.drawRect(QRectF(-len, -wid / 2, 2 * len, wid));
        // The centre line appears only where the strip is wide enough, about 2 px at s = 0.6.
        if (s >= 0.6) {
          p.setPen(QPen(QColor(250, 250, 250), std::max(0.5, 0.6 * s), Qt::DashLine));
          p.drawLine(QPointF(-len + 2, 0), QPointF(len - 2, 0));
        }
        p.restore();
      }
      break;
    }
    case TerrainLook::BombingMark: {
      BeginPaint(p, img);
      const double r = g.Cell * 0.34;
      p.setPen(QPen(QColor(240, 30, 20), std::max(1.2, 2.2 * s)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, r, r);
      p.drawEllipse(c, r * 0.4, r * 0.4);
      p.drawLine(c - QPointF(r * 1.3, 0), c + QPointF(r * 1.3, 0));
      p.drawLine(c - QPointF(0, r * 1.3), c + QPointF(0, r * 1.3));
      break;
    }
    case TerrainLook::BombDamage: {
      BeginPaint(p, img);
      // The seed depends on the zoom alone, so nothing varies with the time of the run.
      Rng rng(static_cast<uint32_t>(zoom) + 77u);
      // Fractions of the pitch width and cell height, so the craters keep their places at each
      // zoom.
      const QPointF spots[] = {{0.22, 0.3}, {0.74, 0.26}, {0.5, 0.1}, {0.14, 0.64}, {0.86, 0.62},
                               {0.5, 0.88}, {0.36, 0.5}, {0.64, 0.5}};
      for (const QPointF& f : spots) {
        const QPointF at(f.x() * g.PitchW, f.y() * g.Cell);
        const double r = std::max(1.4, rng.Range(2.4, 3.4) * s);
        p.setPen(QPen(QColor(150, 124, 92), std::max(0.6, 1.0 * s)));
        p.setBrush(QColor(56, 44, 34));
        p.drawEllipse(at, r, r * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 104, 98));
        for (int k = 0; k < 3; ++k)
          p.drawEllipse(at + QPointF(rng.Range(-2.5, 2.5) * r, rng.Range(-1.5, 1.5) * r), 0.5 * r, 0.4 * r);
      }
      break;
    }
    default:
      break;
  }
  // Painting has to end before the pixels are clipped, and only some cases began it. The clip
  // comes last because shapes such as the runways may reach past the hex.
  if (p.isActive()) p.end();
  ClipToHex(img, g);
  return img;
}

}  // namespace assetgen
