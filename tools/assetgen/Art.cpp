/*
 * Makes layers for symbol pictures, and measures and clips them against the hex. A layer starts
 * transparent, is drawn on through a painter set up by BeginPaint, and can then be cut to the
 * outline by ClipToHex.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

QImage NewLayer(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void BeginPaint(QPainter& p, QImage& img) {
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
}

void ClipToHex(QImage& img, const ZoomGeometry& g) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (!g.InHex(x, y)) img.setPixel(x, y, 0);
}

namespace {

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double len2 = QPointF::dotProduct(ab, ab);
  // Clamping keeps the nearest point on the segment; a and b must differ, or len2 is zero.
  const double t = std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
  const QPointF q = a + ab * t - p;
  return std::sqrt(QPointF::dotProduct(q, q));
}

}  // namespace

// The nearest of the six edges decides, so the result is never negative, even outside the hex;
// PaintHexBand tests InHex first.
double DistanceInside(const ZoomGeometry& g, QPointF p) {
  double best = 1e9;
  for (int d = 1; d <= 6; ++d) best = std::min(best, SegmentDistance(p, g.EdgeStart(d), g.EdgeEnd(d)));
  return best;
}

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QPainterPath StarPath(QPointF c, double outer, double inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Starting at -90 degrees puts an outer point at the top, since y grows downwards; the next
    // points follow every 36 degrees.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

}  // namespace assetgen
