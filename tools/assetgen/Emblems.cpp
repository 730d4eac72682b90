/*
 * Paints small vector shapes with the caller's painter. Each is placed around a centre point and
 * built from fractions of one size, so it keeps its proportions at any scale. The functions leave
 * their last pen and brush set, so a caller must choose its own before drawing on.
 */
#include "Emblems.h"

#include <QPainterPath>
#include <algorithm>

#include "Art.h"

namespace assetgen {

void PaintCross(QPainter& p, QPointF c, double size) {
  const double arm = size / 2, w = size * 0.22, rim = size * 0.07;
  p.setPen(Qt::NoPen);
  // Both white bars go down before either black one, or the second white bar would cut through the
  // first black one. For size 100 the black arms span 100 and the white ones 114.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(c.x() - arm - rim, c.y() - w / 2 - rim, 2 * (arm + rim), w + 2 * rim));
  p.drawRect(QRectF(c.x() - w / 2 - rim, c.y() - arm - rim, w + 2 * rim, 2 * (arm + rim)));
  p.setBrush(Qt::black);
  p.drawRect(QRectF(c.x() - arm, c.y() - w / 2, 2 * arm, w));
  p.drawRect(QRectF(c.x() - w / 2, c.y() - arm, w, 2 * arm));
}

void PaintRedStar(QPainter& p, QPointF c, double r) {
  p.setPen(QPen(QColor(250, 210, 70), std::max(1.0, r * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.setBrush(QColor(206, 22, 22));
  p.drawPath(StarPath(c, r, r * 0.42));
}

void PaintAircraftSide(QPainter& p, QPointF c, double len, QColor colour) {
  // Offsets are in hundredths of the length and y grows downwards, so the fin at -16 points up.
  const double s = len / 100;
  QPainterPath body;
  body.moveTo(c + QPointF(50 * s, -2 * s));
  body.cubicTo(c + QPointF(40 * s, -8 * s), c + QPointF(10 * s, -9 * s), c + QPointF(-30 * s, -4 * s));
  body.lineTo(c + QPointF(-44 * s, -16 * s));
  body.lineTo(c + QPointF(-50 * s, -16 * s));
  body.lineTo(c + QPointF(-48 * s, 2 * s));
  body.cubicTo(c + QPointF(-20 * s, 6 * s), c + QPointF(30 * s, 8 * s), c + QPointF(50 * s, 4 * s));
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(body);
  p.drawRect(QRectF(c.x() - 6 * s, c.y() + 1 * s, 26 * s, 3.5 * s));  // wing seen edge-on
  p.setBrush(colour.lighter(160));
  p.drawEllipse(QRectF(c.x() + 8 * s, c.y() - 10 * s, 16 * s, 6 * s));  // canopy
  p.setPen(QPen(colour, std::max(1.0, 1.2 * s)));
  p.drawLine(c + QPointF(52 * s, -12 * s), c + QPointF(52 * s, 10 * s));  // propeller blur
}

}  // namespace assetgen
