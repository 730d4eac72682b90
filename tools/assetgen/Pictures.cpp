/*
 * Draws the fixed-size bitmaps of the user interface and writes them as BMP files. WritePictures
 * asks each drawing function for a finished image, encodes it and stores it under its file name,
 * going on after a failure and reporting it in the result. The drawing functions share the canvas,
 * font and title helpers and the two side colours. Random detail uses constant seeds, so the
 * pictures do not change from run to run.
 */
#include "Pictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Art.h"
#include "Emblems.h"
#include "Output.h"

namespace assetgen {

namespace {

// Both the small indicators and the large side pictures take their backgrounds from these two, so
// a side keeps its colour everywhere.
const QColor FieldGrey(128, 140, 150);
const QColor Khaki(176, 132, 88);

// The format has no alpha channel, so translucent paint is blended into fill or whatever is
// already there.
QImage Canvas(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_RGB888);
  img.fill(fill);
  return img;
}

// Size in pixels, not points, so text fits the fixed rectangles whatever the screen resolution.
QFont Font(const char* family, int px, bool bold) {
  QFont f(family);
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// 256 colours: a 6 x 6 x 6 colour cube and a ramp of greys, each as an 8 x 8 swatch.
QImage Palette() {
  QImage img(128, 128, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) colours.push_back(qRgb(r * 51, g * 51, b * 51));
  // 216 cube colours and these 40 greys make exactly 256 entries. The ramp includes both ends: i =
  // 0 is black and i = 39 is 255.
  for (int i = 0; i < 40; ++i) colours.push_back(qRgb(i * 255 / 39, i * 255 / 39, i * 255 / 39));
  // Has to come before the pixels are set, because in an indexed image setPixel takes an index
  // into this table.
  img.setColorTable(colours);
  // Sixteen swatches to a row: x = 20, y = 9 gives 1 * 16 + 2 = 18, and the last corner gives 255.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) img.setPixel(x, y, static_cast<uint>((y / 8) * 16 + x / 8));
  return img;
}

// kind follows the order of the file names in WritePictures; any value above 3 draws the last
// picture.
QImage Indicator(int kind) {
  QImage img = Canvas(32, 32, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(16, 16);
  switch (kind) {
    case 0: {  // the game: crossed sabres over a hex
      QPolygonF hex;
      for (int i = 0; i < 6; ++i)
        hex << c + QPointF(13 * std::cos(M_PI / 6 + i * M_PI / 3), 13 * std::sin(M_PI / 6 + i * M_PI / 3));
      p.setPen(QPen(QColor(200, 180, 120), 1.5));
      p.setBrush(QColor(70, 80, 50));
      p.drawPolygon(hex);
      p.setPen(QPen(QColor(230, 230, 230), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 24), QPointF(24, 8));
      p.drawLine(QPointF(8, 8), QPointF(24, 24));
      break;
    }
    case 1:
      // Leaves 2 px of the black canvas on each side as a frame.
      p.fillRect(QRectF(2, 2, 28, 28), FieldGrey);
      PaintCross(p, c, 22);
      break;
    case 2:
      p.fillRect(QRectF(2, 2, 28, 28), Khaki);
      PaintRedStar(p, c + QPointF(0, 1), 13);
      break;
    case 3:
      p.fillRect(QRectF(2, 2, 28, 28), QColor(120, 150, 190));
      PaintAircraftSide(p, c, 26, QColor(70, 80, 70));
      PaintCross(p, c + QPointF(-6, 9), 8);
      break;
    default:
      p.fillRect(QRectF(2, 2, 28, 28), QColor(120, 150, 190));
      PaintAircraftSide(p, c, 26, QColor(70, 90, 60));
      PaintRedStar(p, c + QPointF(-6, 9), 5);
      break;
  }
  return img;
}

// The victory and turn screens show the top-left 119 x 119 pixels.
QImage SidePicture(bool german) {
  QImage img = Canvas(119, 119, german ? FieldGrey : Khaki);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The corners are about 84 px from the centre and the gradient ends at 80, so the darkest shade
  // is reached just inside them.
  QRadialGradient glow(QPointF(59.5, 59.5), 80);
  glow.setColorAt(0, (german ? FieldGrey : Khaki).lighter(130));
  glow.setColorAt(1, (german ? FieldGrey : Khaki).darker(150));
  p.fillRect(img.rect(), glow);
  p.setPen(QPen(QColor(30, 30, 30), 3));
  p.setBrush(Qt::NoBrush);
  // A 3 px pen centred on 2.5 covers pixels 1 to 3, which leaves one pixel of background outside
  // the frame.
  p.drawRect(QRectF(2.5, 2.5, 114, 114));
  if (german) PaintCross(p, QPointF(59.5, 59.5), 78);
  else PaintRedStar(p, QPointF(59.5, 62), 48);
  return img;
}

// The shadow is drawn first, 2 px down and to the right, so the text covers it. Font and pen stay
// set on the painter, so callers choose their own for the next line.
void Title(QPainter& p, const QRectF& r, const QString& text, int px, QColor colour, bool shadow) {
  p.setFont(Font("Liberation Sans", px, true));
  if (shadow) {
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(r.translated(2, 2), Qt::AlignCenter, text);
  }
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// Where the map area shows no battle: a staff map of the front with the title over it.
QImage Splash() {
  const int w = 640, h = 400;
  QImage img = Canvas(w, h, QColor(222, 206, 166));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(44);
  for (int i = 0; i < 2600; ++i) {  // paper grain
    // The range leans to the negative side, so the specks are mostly darker than their base
    // colour.
    const int g = static_cast<int>(rng.Range(-18, 10));
    p.setPen(QColor(206 + g, 190 + g, 150 + g));
    p.drawPoint(QPointF(rng.Range(0, w), rng.Range(0, h)));
  }
  p.setPen(QPen(QColor(170, 150, 110), 1));  // hex grid
  // Spacing for hexes of radius 16 with a corner at the top: they are 16 * sqrt(3), about 27.7,
  // wide, and rows are 1.5 * 16 = 24 apart. Odd rows shift by half a width.
  const double hw = 28, hh = 24;
  // Both loops run past the canvas so that its right and lower edges are covered too. No brush is
  // set yet, so the hexes are outlines and the grain stays visible.
  for (int row = 0; row * hh < h + hh; ++row)
    for (int col = 0; col * hw < w + hw; ++col) {
      const QPointF c(col * hw + (row % 2 ? hw / 2 : 0), row * hh);
      QPolygonF hex;
      for (int i = 0; i < 6; ++i)
        hex << c + QPointF(16 * std::cos(M_PI / 6 + i * M_PI / 3), 16 * std::sin(M_PI / 6 + i * M_PI / 3));
      p.drawPolygon(hex);
    }
  p.setPen(QPen(QColor(70, 110, 170), 4, Qt::SolidLine, Qt::RoundCap));  // a river
  QPainterPath river(QPointF(250, -10));
  river.cubicTo(QPointF(210, 120), QPointF(330, 200), QPointF(280, 410));
  p.drawPath(river);
  p.setPen(QPen(QColor(150, 30, 20), 3, Qt::DashLine));  // the front
  QPainterPath front(QPointF(420, -10));
  front.cubicTo(QPointF(380, 120), QPointF(470, 250), QPointF(400, 410));
  p.drawPath(front);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 30, 20, 170));  // thrusts from the east
  for (double y : {90.0, 250.0, 330.0}) {
    QPolygonF arrow;
    // Starts at the tail's upper corner; the tip is at x = 420, and the head is 60 px high against
    // 28 for the shaft.
    arrow << QPointF(600, y - 14) << QPointF(470, y - 14) << QPointF(470, y - 30) << QPointF(420, y)
          << QPointF(470, y + 30) << QPointF(470, y + 14) << QPointF(600, y + 14);
    p.drawPolygon(arrow);
  }
  // A translucent dark band over the finished map, from y 120 to 250, keeps both title lines
  // readable.
  p.fillRect(QRectF(0, 120, w, 130), QColor(20, 20, 20, 170));
  Title(p, QRectF(0, 128, w, 80), "ORDAVIN", 72, QColor(240, 226, 190), true);
  p.setFont(Font("Liberation Serif", 22, false));
  p.setPen(QColor(230, 214, 176));
  p.drawText(QRectF(0, 205, w, 34), Qt::AlignCenter, "The Eastern Front, Summer 1944");
  p.setFont(Font("Liberation Sans", 13, false));
  p.setPen(QColor(60, 50, 40));
  p.drawText(QRectF(0, h - 30, w, 20), Qt::AlignCenter, "New Game or Load Game from the File menu to begin");
  return img;
}

// The start-up dialog: a tank against a burning sky.
QImage StartPicture() {
  const int w = 409, h = 338;
  QImage img = Canvas(w, h, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(30, 24, 36));
  sky.setColorAt(0.55, QColor(170, 70, 30));
  // The stops at 0.72 and 0.73 are so close that the colour jumps within about 3 px, which makes
  // the horizon.
  sky.setColorAt(0.72, QColor(230, 150, 60));
  sky.setColorAt(0.73, QColor(40, 32, 24));
  sky.setColorAt(1, QColor(16, 12, 10));
  p.fillRect(img.rect(), sky);
  Rng rng(9);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 12; ++i) {  // smoke
    p.setBrush(QColor(40, 30, 30, 90));
    p.drawEllipse(QPointF(rng.Range(0, w), rng.Range(120, 230)), rng.Range(20, 60), rng.Range(8, 20));
  }
  // Falls between those two stops, at about y 245, so the tank stands on the horizon.
  const double ground = h * 0.725;
  p.setBrush(QColor(12, 10, 8));  // the tank
  QPolygonF hull;
  hull << QPointF(110, ground - 4) << QPointF(300, ground - 4) << QPointF(318, ground - 30)
       << QPointF(96, ground - 30);
  p.drawPolygon(hull);
  p.drawRoundedRect(QRectF(150, ground - 58, 90, 30), 8, 8);
  p.drawRect(QRectF(236, ground - 48, 110, 7));
  // Centred 6 px above the ground with radius 12, so the wheels reach below the hull.
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(126 + i * 32, ground - 6), 12, 12);
  Title(p, QRectF(0, 24, w, 70), "ORDAVIN", 60, QColor(246, 230, 196), true);
  p.setFont(Font("Liberation Serif", 17, false));
  p.setPen(QColor(236, 214, 180));
  p.drawText(QRectF(0, 92, w, 26), Qt::AlignCenter, "Operations on the Eastern Front, 1944");
  return img;
}

}  // namespace

bool WritePictures(const std::string& dir) {
  bool ok = WriteOut(dir, "zempal.bmp", ImageBytes(Palette(), "BMP"));
  // The position in this list is the kind passed to Indicator, so the two must be changed
  // together.
  const char* indicators[5] = {"GMEIND.bmp", "WSTIND.bmp", "ESTIND.bmp", "WstAir.bmp", "EstAir.bmp"};
  for (int i = 0; i < 5; ++i) ok = WriteOut(dir, indicators[i], ImageBytes(Indicator(i), "BMP")) && ok;
  ok = WriteOut(dir, "WSTTRN.BMP", ImageBytes(SidePicture(true), "BMP")) && ok;
  ok = WriteOut(dir, "ESTTRN.BMP", ImageBytes(SidePicture(false), "BMP")) && ok;
  ok = WriteOut(dir, "splash.bmp", ImageBytes(Splash(), "BMP")) && ok;
  // As above, the write is evaluated first, so an earlier failure does not skip it.
  return WriteOut(dir, "zem.bmp", ImageBytes(StartPicture(), "BMP")) && ok;
}

}  // namespace assetgen
