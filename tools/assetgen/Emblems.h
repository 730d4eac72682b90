#pragma once
// The two sides' emblems and an aircraft in side view, shared by the pictures of "bmps" and
// the photographs.

#include <QPainter>
#include <QPointF>

namespace assetgen {

// A black cross edged in white, `size` pixels across.
void PaintCross(QPainter& p, QPointF centre, double size);
// A red star edged in gold, `radius` to its points.
void PaintRedStar(QPainter& p, QPointF centre, double radius);
// A single-engined aircraft seen from the side, nose to the right, `length` pixels long.
void PaintAircraftSide(QPainter& p, QPointF centre, double length, QColor colour);

}  // namespace assetgen
