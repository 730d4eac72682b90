#include "Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Output.h"

namespace assetgen {

namespace {

// A counter on a hex: an infantry symbol on a map hex on the olive of the counters.
// Drawn in a 256-unit square and scaled, so that every size is drawn rather than shrunk.
QImage Icon(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  p.setPen(QPen(QColor(28, 32, 24), 8));
  p.setBrush(QColor(78, 92, 60));
  p.drawRoundedRect(QRectF(12, 12, 232, 232), 40, 40);
  QPolygonF hex;
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 6 + i * M_PI / 3;
    hex << QPointF(128 + 100 * std::cos(a), 128 + 100 * std::sin(a));
  }
  p.setPen(QPen(QColor(40, 36, 28), 8));
  p.setBrush(QColor(226, 210, 168));
  p.drawPolygon(hex);
  const QRectF unit(70, 94, 116, 68);
  p.setPen(QPen(QColor(20, 20, 20), 12, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(unit);
  p.drawLine(unit.topLeft(), unit.bottomRight());
  p.drawLine(unit.bottomLeft(), unit.topRight());
  return img;
}

}  // namespace

bool WriteIcons(const std::string& dir) {
  bool ok = true;
  for (int size : IconSizes) {
    ok = WriteOut(dir, "ordavin-" + std::to_string(size) + ".png", ImageBytes(Icon(size), "PNG")) && ok;
  }
  return ok;
}

}  // namespace assetgen
