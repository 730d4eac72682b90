#pragma once
// Small drawing helpers shared by the pictures of the generator. Everything is drawn with a
// fixed-seed generator, so every build makes the same pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

#include "Geometry.h"

namespace assetgen {

// A fixed-seed generator for textures and noise.
class Rng {
 public:
  explicit Rng(uint32_t seed) : State(seed * 2654435761u + 0x9E3779B9u) { Next(); }
  uint32_t Next() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return State;
  }
  double Unit() { return (Next() >> 8) / 16777216.0; }  // 0 <= x < 1
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Int(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t State;
};

// A transparent picture to draw one symbol into.
QImage NewLayer(int w, int h);
// A painter with antialiasing, for a layer.
void BeginPaint(QPainter& p, QImage& img);

// Makes every pixel outside the hex transparent.
void ClipToHex(QImage& img, const ZoomGeometry& g);
// Paints the pixels of the hex that lie between `inset` and `inset + width` pixels inside its
// outline with `colour`, where `pattern(x, y)` allows.
template <typename Pattern>
void PaintHexBand(QImage& img, const ZoomGeometry& g, double inset, double width, QColor colour, Pattern pattern);
// Distance from a point of the cell to the hex outline (negative outside).
double DistanceInside(const ZoomGeometry& g, QPointF p);

QColor Mix(QColor a, QColor b, double t);

// A five-pointed star centred on c.
QPainterPath StarPath(QPointF c, double outer, double inner);

template <typename Pattern>
void PaintHexBand(QImage& img, const ZoomGeometry& g, double inset, double width, QColor colour, Pattern pattern) {
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (!g.InHex(x, y)) continue;
      const double d = DistanceInside(g, QPointF(x + 0.5, y + 0.5));
      if (d >= inset && d < inset + width && pattern(x, y)) img.setPixelColor(x, y, colour);
    }
  }
}

}  // namespace assetgen
