// Cities, towns and villages: blocks of houses around the hex centre, so that roads drawn
// below them lead into the town.

#include <cmath>

#include "Art.h"
#include "TerrainArt.h"

namespace assetgen {

using ov::defsym::TerrainLook;

namespace {

// The first three numbers set the size of the town, the size of its blocks and how densely the
// grid is filled. DrawSettlement turns them into pixels.
struct Style {
  double Radius;    // share of the hex the built-up area covers
  double Block;     // size of a house block at zoom 2
  double Keep;      // share of grid places that get a block
  bool Ground;      // paved ground under the blocks
  bool Ruined;
};

Style StyleOf(TerrainLook look) {
  switch (look) {
    case TerrainLook::LargeCity: return {0.8, 6.0, 0.95, true, false};
    case TerrainLook::City:
    case TerrainLook::FestungCity: return {0.58, 5.6, 0.9, true, false};
    case TerrainLook::RuinedCity: return {0.58, 5.6, 0.8, true, true};
    case TerrainLook::Town: return {0.56, 7.0, 0.85, true, false};
    default: return {0.44, 7.0, 0.8, false, false};
  }
}

// The wall fills the whole rectangle with an outline, then the roof covers the top 45% of it
// without one, so the order matters. The outline never gets thinner than half a pixel.
void House(QPainter& p, QRectF r, QColor wall, QColor roof, double s) {
  p.setPen(QPen(QColor(50, 36, 30), std::max(0.5, 0.8 * s)));
  p.setBrush(wall);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(roof);
  p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.45));
}

}  // namespace

QImage DrawSettlement(TerrainLook look, int zoom) {
  const ZoomGeometry& g = Zoom(zoom);
  const double s = g.Scale();
  const Style st = StyleOf(look);
  QImage img = NewLayer(g.Cell, g.Cell);
  // The seed depends on look and zoom alone, so each zoom level has its own pattern of houses,
  // whatever was drawn before.
  Rng rng(static_cast<uint32_t>(look) * 131u + static_cast<uint32_t>(zoom) * 7u + 1u);
  QPainter p;
  BeginPaint(p, img);
  const QPointF c = g.Centre();
  const double rx = g.PitchW * 0.5 * st.Radius, ry = g.Cell * 0.5 * st.Radius;
  if (st.Ground) {
    p.setPen(Qt::NoPen);
    p.setBrush(st.Ruined ? QColor(150, 146, 140) : QColor(186, 178, 166));
    p.drawEllipse(c, rx + 1.5 * s, ry + 1.5 * s);
  }
  // The minimums keep houses and gaps visible at small zooms. A town at scale 1 has blocks of 7
  // and a step of 8.6; at scale 0.25 the block would be 1.75, so 2.2 is used, with a step of 3.2.
  const double block = std::max(2.2, st.Block * s);
  const double step = block + std::max(1.0, 1.6 * s);
  const QColor walls[3] = {QColor(196, 92, 64), QColor(214, 196, 170), QColor(168, 74, 56)};
  const QColor roofs[3] = {QColor(120, 44, 34), QColor(96, 92, 96), QColor(140, 60, 40)};
  for (double y = c.y() - ry; y <= c.y() + ry - block * 0.5; y += step) {
    for (double x = c.x() - rx; x <= c.x() + rx - block * 0.5; x += step) {
      const QPointF mid(x + block / 2, y + block / 2);
      const double ex = (mid.x() - c.x()) / rx, ey = (mid.y() - c.y()) / ry;
      // The number is drawn before the ellipse test, so a grid place outside the town uses one up
      // too. Swapping the two would change every layout.
      const bool keep = rng.Unit() < st.Keep;
      // ex and ey run from -1 to 1 across the town. A block at 0.6, 0.7 gives 0.85 and stays; one
      // at 0.8, 0.8 gives 1.28 and is dropped, which rounds off the corners of the grid.
      if (ex * ex + ey * ey > 1.0 || !keep) continue;
      const double w = block * rng.Range(0.75, 1.0), h = block * rng.Range(0.7, 1.0);
      // The house moves only within the space it gave up by shrinking, so it stays inside its
      // block and the gaps remain open.
      const QRectF r(x + rng.Range(0, block - w), y + rng.Range(0, block - h), w, h);
      const int k = rng.Int(3);
      if (st.Ruined) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(92, 88, 84));
        p.drawRect(QRectF(r.left(), r.top() + h * 0.4, w, h * 0.6));
        p.setBrush(QColor(40, 36, 34));
        p.drawEllipse(r.center(), w * 0.25, h * 0.25);
      } else {
        House(p, r, walls[k], roofs[k], s);
      }
    }
  }
  if (look == TerrainLook::LargeCity || look == TerrainLook::City) {  // church or cathedral
    const double r = (look == TerrainLook::LargeCity ? 3.4 : 2.6) * s + 0.6;
    p.setPen(QPen(QColor(40, 50, 40), std::max(0.5, 0.8 * s)));
    p.setBrush(QColor(96, 150, 110));
    p.drawEllipse(c, r, r);
  }
  if (look == TerrainLook::FestungCity) {  // bastion ring
    QPolygonF star;
    for (int i = 0; i < 12; ++i) {
      // Twelve points, 30 degrees apart, start at the top. Even ones lie on the outer ellipse and
      // odd ones at 78% of it, which gives a star with six tips.
      const double a = -M_PI / 2 + i * M_PI / 6;
      const double k = (i % 2 == 0) ? 1.0 : 0.78;
      star << c + QPointF(std::cos(a) * (rx + 3.5 * s) * k, std::sin(a) * (ry + 3.5 * s) * k);
    }
    p.setPen(QPen(QColor(120, 20, 20), std::max(1.0, 2.0 * s), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(star);
  }
  // Painting has to end before the clipping works on the same image.
  p.end();
  ClipToHex(img, g);
  return img;
}

}  // namespace assetgen
