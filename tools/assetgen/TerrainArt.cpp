/*
 * Paints one terrain symbol as a cell-sized picture. DrawTerrainSymbol picks the painter by the
 * symbol's look; ground and overlay looks go to DrawArea, whose scatter helpers are in the unnamed
 * namespace. DrawArea lays an opaque base (overlays skip this), opens one painter, lets the
 * helpers scatter their shapes and clips the result to the hex last. The helpers share one Rng and
 * each shape uses up draws from it, so adding, dropping or reordering a call changes all that is
 * scattered after it.
 */
#include "TerrainArt.h"

#include <cmath>

#include "Art.h"

namespace assetgen {

using ov::defsym::TerrainLook;

namespace {

const QColor ClearGround(202, 208, 152);
const QColor ClearSpeck(184, 192, 132);

// Centres fall anywhere in the square cell, also outside the hex, since DrawArea clips afterwards.
// The two radii are drawn separately, so the specks are uneven ovals rather than circles.
void Speckle(QPainter& p, Rng& rng, const ZoomGeometry& g, QColor colour, int count, double size) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(0, g.Cell), rng.Range(0, g.Cell));
    p.drawEllipse(c, size * rng.Range(0.6, 1.0), size * rng.Range(0.5, 0.9));
  }
}

// The highlight has half the radius and sits a quarter radius up and left. It reaches about 0.85 r
// from the centre, so it stays within the dark crown.
void Tree(QPainter& p, QPointF c, double r, QColor dark, QColor light) {
  p.setPen(QPen(dark.darker(150), std::max(0.6, r * 0.15)));
  p.setBrush(dark);
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawEllipse(c - QPointF(r * 0.25, r * 0.25), r * 0.5, r * 0.5);
}

// Trees on a jittered grid over the hex; `keep` is the share of grid places that get one.
void Forest(QPainter& p, Rng& rng, const ZoomGeometry& g, double r, double spacing, double keep, QColor dark,
            QColor light) {
  // Rows lie 0.85 of a spacing apart. The shift follows the whole part of y / spacing: the rows at
  // 0.4 and 1.25 spacings give 0 and 1, so the second moves right by half a spacing.
  for (double y = spacing * 0.4; y < g.Cell; y += spacing * 0.85) {
    const double shift = (static_cast<int>(y / spacing) % 2) * spacing * 0.5;
    for (double x = shift + spacing * 0.3; x < g.Cell; x += spacing) {
      const QPointF c(x + rng.Range(-0.25, 0.25) * spacing, y + rng.Range(-0.2, 0.2) * spacing);
      // Drawn before the position tests, so a grid place spends the same jitter and keep draws
      // whether or not it lies in the hex. Only the size draw depends on a tree being planted.
      const bool take = rng.Unit() < keep;
      // The centre must be in the hex and at least 0.3 r from its edge by DistanceInside, 1.5
      // pixels for r = 5. A crown can still hang over the edge, where the clip cuts it.
      if (!take || DistanceInside(g, c) < r * 0.3 || !g.InHex(static_cast<int>(c.x()), static_cast<int>(c.y())))
        continue;
      Tree(p, c, r * rng.Range(0.85, 1.1), dark, light);
    }
  }
}

// Each tuft is three strokes from one foot. At scale 1 the middle one is 3.8 pixels tall and the
// outer two lean 2.28 sideways while rising 3.04.
void Tufts(QPainter& p, Rng& rng, const ZoomGeometry& g, QColor colour, int count) {
  const double s = g.Scale();
  p.setPen(QPen(colour, std::max(0.7, 0.9 * s)));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(2, g.PitchW - 2), rng.Range(g.Top * 0.6, g.Cell - g.Top * 0.6));
    const double h = 3.2 * s + 0.6;
    p.drawLine(c, c + QPointF(0, -h));
    p.drawLine(c, c + QPointF(-h * 0.6, -h * 0.8));
    p.drawLine(c, c + QPointF(h * 0.6, -h * 0.8));
  }
}

// A dash runs to the right from its start point, 4 to 7 pixels at scale 1, so one that starts near
// the right side may cross the edge and be clipped.
void WaterDashes(QPainter& p, Rng& rng, const ZoomGeometry& g, QColor colour, int count) {
  const double s = g.Scale();
  p.setPen(QPen(colour, std::max(0.8, 1.2 * s), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(3, g.PitchW - 3), rng.Range(g.Top * 0.7, g.Cell - g.Top * 0.7));
    const double len = rng.Range(3.0, 6.0) * s + 1;
    p.drawLine(c, c + QPointF(len, 0));
  }
}

// A wave is two equal humps side by side. The control points lie 0.35 w up, but a quadratic curve
// rises only half as far: 1.4 pixels for size 8 at scale 1.
void Waves(QPainter& p, Rng& rng, const ZoomGeometry& g, QColor colour, int count, double size) {
  const double s = g.Scale();
  p.setPen(QPen(colour, std::max(0.8, 1.1 * s), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(2, g.PitchW - 6 * s), rng.Range(g.Top * 0.6, g.Cell - g.Top * 0.5));
    const double w = size * s;
    QPainterPath path(c);
    path.quadTo(c + QPointF(w * 0.25, -w * 0.35), c + QPointF(w * 0.5, 0));
    path.quadTo(c + QPointF(w * 0.75, -w * 0.35), c + QPointF(w, 0));
    p.drawPath(path);
  }
}

// The five corners are 72 degrees apart and each is turned by at most 0.3 radians, about 17
// degrees. That is less than half the gap, so the corners keep their order and the outline can't
// cross itself.
void Rocks(QPainter& p, Rng& rng, const ZoomGeometry& g, int count, double size) {
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(2, g.PitchW - 2), rng.Range(g.Top * 0.5, g.Cell - g.Top * 0.5));
    const double r = size * rng.Range(0.7, 1.2);
    QPolygonF poly;
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5 + rng.Range(-0.3, 0.3);
      poly << c + QPointF(r * std::cos(a), r * 0.75 * std::sin(a));
    }
    p.setPen(QPen(QColor(112, 92, 66), std::max(0.6, r * 0.25)));
    p.setBrush(QColor(160, 138, 104));
    p.drawPolygon(poly);
  }
}

// `base` is the middle of the foot. With both control points at h the curve peaks at 0.75 h, so h
// = 20 gives a hill of 15. The path is filled first and then stroked while open, which leaves the
// foot without a line.
void Hill(QPainter& p, QPointF base, double w, double h, double s) {
  QPainterPath path(base - QPointF(w / 2, 0));
  path.cubicTo(base + QPointF(-w * 0.25, -h), base + QPointF(w * 0.25, -h), base + QPointF(w / 2, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(176, 150, 104));
  p.drawPath(path);
  p.setPen(QPen(QColor(120, 92, 56), std::max(0.8, 1.2 * s), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// The local painter ends on return. That matters because Qt allows one active painter on an image,
// and DrawArea calls BeginPaint on the same image next.
void Fill(QImage& img, QColor base) {
  QPainter p(&img);
  p.fillRect(img.rect(), base);
}

}  // namespace

QImage DrawArea(TerrainLook look, int zoom) {
  const ZoomGeometry& g = Zoom(zoom);
  const double s = g.Scale();
  // Counts grow with the area and sizes with the scale, which keeps the density alike between zoom
  // levels. For 14 * area + 2, scale 1 gives 16 specks and scale 0.5 gives 5.
  const double area = s * s;
  QImage img = NewLayer(g.Cell, g.Cell);
  // The seed depends on look and zoom alone, so a symbol comes out the same on each run, while a
  // forest and its overlay get different trees.
  Rng rng(static_cast<uint32_t>(look) * 977u + static_cast<uint32_t>(zoom) * 31u + 5u);
  QPainter p;
  switch (look) {
    case TerrainLook::Clear:
      Fill(img, ClearGround);
      BeginPaint(p, img);
      Speckle(p, rng, g, ClearSpeck, static_cast<int>(14 * area) + 2, 1.2 * s + 0.3);
      break;
    case TerrainLook::Farmland: {
      Fill(img, QColor(206, 202, 146));
      BeginPaint(p, img);
      const QColor strips[3] = {QColor(188, 198, 122), QColor(218, 196, 122), QColor(196, 206, 140)};
      const double step = 9 * s + 1;
      p.setPen(Qt::NoPen);
      // Bands lean right by 0.45 of the cell towards the bottom, so some must start left of the
      // cell to fill its lower left. Each covers 0.8 of a step and the base colour shows between
      // them.
      for (int i = -6; i < 10; ++i) {
        const double x = i * step;
        QPolygonF band;
        band << QPointF(x, 0) << QPointF(x + step * 0.8, 0) << QPointF(x + step * 0.8 + g.Cell * 0.45, g.Cell)
             << QPointF(x + g.Cell * 0.45, g.Cell);
        // Adding 6 keeps the index from going negative: i = -6 gives 0 and i = -1 gives 2.
        p.setBrush(strips[(i + 6) % 3]);
        p.drawPolygon(band);
      }
      break;
    }
    case TerrainLook::Rough:
      Fill(img, QColor(200, 182, 140));
      BeginPaint(p, img);
      Speckle(p, rng, g, QColor(184, 164, 120), static_cast<int>(12 * area) + 2, 1.3 * s + 0.3);
      Rocks(p, rng, g, static_cast<int>(7 * area) + 2, 2.2 * s + 0.5);
      break;
    case TerrainLook::Hills:
      Fill(img, QColor(204, 188, 144));
      BeginPaint(p, img);
      // The hills have fixed places and use no random draws. A later hill covers an earlier one
      // where they overlap.
      Hill(p, g.Centre() + QPointF(-g.PitchW * 0.2, g.Cell * 0.08), g.PitchW * 0.5, g.Cell * 0.3, s);
      Hill(p, g.Centre() + QPointF(g.PitchW * 0.18, g.Cell * 0.3), g.PitchW * 0.45, g.Cell * 0.26, s);
      Hill(p, g.Centre() + QPointF(g.PitchW * 0.12, -g.Cell * 0.12), g.PitchW * 0.36, g.Cell * 0.2, s);
      break;
    case TerrainLook::Marsh:
      Fill(img, QColor(176, 200, 160));
      BeginPaint(p, img);
      WaterDashes(p, rng, g, QColor(96, 150, 196), static_cast<int>(9 * area) + 2);
      Tufts(p, rng, g, QColor(70, 118, 62), static_cast<int>(8 * area) + 2);
      break;
    case TerrainLook::Swamp: {
      Fill(img, QColor(118, 148, 112));
      BeginPaint(p, img);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(72, 104, 122));
      // Pools come before the tufts so that the grass stands in front of the water.
      for (int i = 0; i < static_cast<int>(5 * area) + 2; ++i) {
        const QPointF c(rng.Range(4, g.PitchW - 4), rng.Range(g.Top, g.Cell - g.Top));
        p.drawEllipse(c, rng.Range(3.0, 6.0) * s + 0.5, rng.Range(1.5, 3.0) * s + 0.4);
      }
      Tufts(p, rng, g, QColor(44, 78, 40), static_cast<int>(10 * area) + 2);
      break;
    }
    case TerrainLook::Lake:
      Fill(img, QColor(98, 152, 214));
      BeginPaint(p, img);
      Waves(p, rng, g, QColor(138, 186, 236), static_cast<int>(6 * area) + 1, 7);
      break;
    case TerrainLook::Sea:
      Fill(img, QColor(50, 94, 168));
      BeginPaint(p, img);
      Waves(p, rng, g, QColor(92, 138, 204), static_cast<int>(9 * area) + 1, 8);
      break;
    case TerrainLook::HeavyForest:
      Fill(img, QColor(70, 118, 58));
      BeginPaint(p, img);
      // At scale 1 the crowns are about 10 wide on a spacing of 8.6, so they close up; the light
      // forest has 9.2 on 9.6 and skips places as well.
      Forest(p, rng, g, 4.4 * s + 0.6, 7.6 * s + 1, 1.0, QColor(40, 88, 38), QColor(92, 146, 72));
      break;
    case TerrainLook::LightForest:
      Fill(img, ClearGround);
      BeginPaint(p, img);
      Speckle(p, rng, g, ClearSpeck, static_cast<int>(8 * area) + 1, 1.2 * s + 0.3);
      Forest(p, rng, g, 4.0 * s + 0.6, 8.6 * s + 1, 0.72, QColor(58, 116, 52), QColor(110, 164, 86));
      break;
    case TerrainLook::MapBorder: {
      Fill(img, QColor(58, 56, 62));
      BeginPaint(p, img);
      p.setPen(QPen(QColor(84, 80, 90), std::max(1.0, 1.4 * s)));
      const double step = 6 * s + 1;
      // A line that starts at x ends at x + Cell, so the starts must begin at -Cell to hatch the
      // lower left half.
      for (double x = -g.Cell; x < g.Cell * 2; x += step) p.drawLine(QPointF(x, 0), QPointF(x + g.Cell, g.Cell));
      break;
    }
    // Overlay looks have no Fill: the layer stays transparent between the shapes.
    case TerrainLook::HeavyForestOverlay:
      BeginPaint(p, img);
      Forest(p, rng, g, 4.4 * s + 0.6, 7.6 * s + 1, 0.95, QColor(40, 88, 38), QColor(92, 146, 72));
      break;
    case TerrainLook::LightForestOverlay:
      BeginPaint(p, img);
      Forest(p, rng, g, 4.0 * s + 0.6, 8.6 * s + 1, 0.72, QColor(58, 116, 52), QColor(110, 164, 86));
      break;
    case TerrainLook::RoughOverlay:
      BeginPaint(p, img);
      Rocks(p, rng, g, static_cast<int>(9 * area) + 2, 2.4 * s + 0.6);
      break;
    case TerrainLook::MarshOverlay:
      BeginPaint(p, img);
      WaterDashes(p, rng, g, QColor(80, 136, 190), static_cast<int>(10 * area) + 2);
      Tufts(p, rng, g, QColor(60, 104, 54), static_cast<int>(10 * area) + 2);
      break;
    default:
      break;
  }
  // A look without a case never began the painter and yields a blank layer. Otherwise painting
  // must finish before ClipToHex works on the image.
  if (p.isActive()) p.end();
  ClipToHex(img, g);
  return img;
}

QImage DrawTerrainSymbol(const ov::defsym::TerrainSymbolInfo& info, int zoom) {
  switch (info.Look) {
    case TerrainLook::Spare:
      return NewLayer(Zoom(zoom).Cell, Zoom(zoom).Cell);
    case TerrainLook::Line:
      return DrawLine(info.Line, info.Sides, zoom);
    case TerrainLook::RoadBridge:
    case TerrainLook::RailBridge: {
      // Takes the lowest direction whose bit is set: bits for 2 and 5 give 2. A bridge symbol must
      // have at least one side bit, as nothing else ends the search.
      int dir = 1;
      while ((info.Sides & ov::defsym::SideBit(dir)) == 0) ++dir;
      return DrawBridge(info.Look == TerrainLook::RailBridge, dir, zoom);
    }
    case TerrainLook::City:
    case TerrainLook::LargeCity:
    case TerrainLook::Town:
    case TerrainLook::Village:
    case TerrainLook::FestungCity:
    case TerrainLook::RuinedCity:
      return DrawSettlement(info.Look, zoom);
    case TerrainLook::Clear:
    case TerrainLook::Farmland:
    case TerrainLook::Rough:
    case TerrainLook::Hills:
    case TerrainLook::Marsh:
    case TerrainLook::Swamp:
    case TerrainLook::Lake:
    case TerrainLook::Sea:
    case TerrainLook::HeavyForest:
    case TerrainLook::LightForest:
    case TerrainLook::MapBorder:
    case TerrainLook::HeavyForestOverlay:
    case TerrainLook::LightForestOverlay:
    case TerrainLook::RoughOverlay:
    case TerrainLook::MarshOverlay:
      return DrawArea(info.Look, zoom);
    // Looks not named above are taken to be markers, so a new ground look has to be added to the
    // list before it reaches DrawArea.
    default:
      return DrawMarker(info.Look, zoom);
  }
}

}  // namespace assetgen
