/*
 * Paints a unit counter in layers: the side's body colour, a one-pixel rim, the picture, and last
 * the rounded corners cut out to transparent. The picture is an aircraft, a side emblem, or a
 * framed box whose content DrawInBox chooses by look. LayoutOf supplies the fixed places for each
 * zoom level and ColoursOf the colours. Rim, echelon marks and corners are set pixel by pixel, so
 * they are done before the painter begins or after it ends. InCounter decides both the rim and the
 * corners, which keeps the two in step.
 */
#include "UnitArt.h"

#include <QFont>
#include <cmath>

#include "Art.h"

namespace assetgen {

using ov::defsym::UnitLook;

namespace {

// Body covers the whole counter, Box the inside of the symbol frame, and Rim the outermost pixels
// of the shape.
struct SideColours {
  QColor Body, Box, Rim;
};

// Any side other than 1 gets the second set. Rabble has body and box mixed with grey but keeps the
// rim of its side.
SideColours ColoursOf(int side, bool rabble) {
  SideColours c = side == 1 ? SideColours{QColor(146, 160, 174), QColor(216, 224, 232), QColor(52, 58, 66)}
                            : SideColours{QColor(204, 122, 84), QColor(242, 214, 192), QColor(92, 42, 24)};
  if (rabble) {
    c.Body = Mix(c.Body, QColor(150, 150, 150), 0.6);
    c.Box = Mix(c.Box, QColor(220, 220, 220), 0.6);
  }
  return c;
}

// In pixels: 1 at zoom 0, 2 at zooms 1 and 2, 3 at zoom 3. A change here moves the rim and the cut
// corners together, since both go through InCounter.
int CornerRadius(int zoom) { return zoom == 0 ? 1 : (zoom == 3 ? 3 : 2); }

// Where the parts of a counter go at each zoom level. The white bands sit exactly under the
// size bar (zoom 3) and the strength digits (zooms 2 and 3) that the renderer copies onto it.
struct Layout {
  // The frame's centre line: half the pen's width falls outside it.
  QRectF Box;
  QRect DigitBand;   // empty when the renderer draws no digits at this level
  QRect SizeBand;    // empty when it draws no size bar
  int EchelonTop;    // the row where an HQ shows its echelon when there is no size bar; -1 none
};

// The rows must not collide. At zoom 2 the box ends at 15 and the digits start at 16; at zoom 3
// the size band fills rows 2 to 8, the box runs from 10 to 24 and the digits start at 24. A zoom
// above 2 uses the last layout.
Layout LayoutOf(int zoom) {
  switch (zoom) {
    case 0: return {QRectF(2, 3, 9, 7), {}, {}, -1};
    case 1: return {QRectF(3, 4, 15, 11), {}, {}, 1};
    case 2: return {QRectF(5, 3, 19, 12), QRect(2, 16, 25, 12), {}, 1};
    default: return {QRectF(9, 10, 25, 14), QRect(4, 24, 35, 16), QRect(5, 2, 32, 7), -1};
  }
}

QFont SmallFont(double px) {
  QFont f("Liberation Sans");
  // Rounded to whole pixels with a floor of 4, so 6.5 becomes 7 and a tiny counter still gets a
  // valid font size.
  f.setPixelSize(std::max(4, static_cast<int>(std::lround(px))));
  f.setBold(true);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// Leaves its font and a one-pixel solid pen set on the painter; whatever is drawn next uses that
// pen unless it sets its own.
void Text(QPainter& p, const QRectF& r, const QString& text, double px, QColor colour) {
  p.setFont(SmallFont(px));
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// `k` is the share of the box's width, while the height is always half the box. Corner radii of h
// / 2 make the ends half circles: a 24 x 13 box with k = 0.7 gives 16.8 x 6.5. The caller's brush
// decides whether it is filled.
void Oval(QPainter& p, const QRectF& b, double k) {
  const double w = b.width() * k, h = b.height() * 0.5;
  p.drawRoundedRect(QRectF(b.center().x() - w / 2, b.center().y() - h / 2, w, h), h / 2, h / 2);
}

void Cross(QPainter& p, const QRectF& b) {
  p.drawLine(b.topLeft(), b.bottomRight());
  p.drawLine(b.bottomLeft(), b.topRight());
}

// The wheels' lower edges stay one pen width above the bottom of the box. The brush is reset
// afterwards so that later outlines aren't filled black.
void Wheels(QPainter& p, const QRectF& b, double pw) {
  const double r = std::max(0.9, b.height() * 0.12);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(b.left() + b.width() * 0.3, b.bottom() - r - pw), r, r);
  p.drawEllipse(QPointF(b.left() + b.width() * 0.7, b.bottom() - r - pw), r, r);
  p.setBrush(Qt::NoBrush);
}

void Dot(QPainter& p, QPointF c, double r) {
  p.setBrush(Qt::black);
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
}

// The echelon of an HQ as a row of 3 x 3 pixel X's, centred on the counter at row `top`.
void StampEchelon(QImage& img, int top, int count) {
  // Each X takes three columns plus one of space, with no space after the last: five X's are 19
  // wide.
  const int width = count * 4 - 1;
  const int left = (img.width() - width) / 2;
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < 3; ++k) {
      // The two calls walk the two diagonals. Row 0 sets columns 0 and 2, row 1 sets column 1
      // twice, and row 2 sets columns 2 and 0.
      img.setPixel(left + 4 * i + k, top + k, qRgb(0, 0, 0));
      img.setPixel(left + 4 * i + 2 - k, top + k, qRgb(0, 0, 0));
    }
}

// The staff stands at 28% of the width and ends one pen width above the bottom. The flag's tip
// reaches 74% of the width, about halfway down the flag's own height.
void Pennant(QPainter& p, const QRectF& b, double pw) {
  const QPointF foot(b.left() + b.width() * 0.28, b.bottom() - pw);
  const QPointF top(foot.x(), b.top() + b.height() * 0.18);
  p.setPen(QPen(Qt::black, pw));
  p.drawLine(foot, top);
  QPolygonF flag;
  flag << top << top + QPointF(b.width() * 0.46, b.height() * 0.16) << top + QPointF(0, b.height() * 0.34);
  p.setBrush(Qt::black);
  p.drawPolygon(flag);
  p.setBrush(Qt::NoBrush);
}

// Aircraft seen from above, nose up.
void Plane(QPainter& p, QPointF c, double span, bool twin, QColor fill) {
  // The outline is drawn in units of a twentieth of the span: wings reach 10 to each side, the
  // nose is at -9 and the tail at 9.6. A span of 30 makes a unit 1.5 pixels.
  const double s = span / 20;
  QPainterPath path;
  // The path goes from the nose down the right side and back up the left. The left points mirror
  // the right ones, so a change of shape has to be made on both sides.
  path.moveTo(c + QPointF(0, -9 * s));
  path.cubicTo(c + QPointF(1.6 * s, -8 * s), c + QPointF(1.6 * s, -4 * s), c + QPointF(1.5 * s, -2 * s));
  path.lineTo(c + QPointF(10 * s, 0));
  path.lineTo(c + QPointF(10 * s, 2.2 * s));
  path.lineTo(c + QPointF(1.3 * s, 2.2 * s));
  path.lineTo(c + QPointF(0.9 * s, 7 * s));
  path.lineTo(c + QPointF(4 * s, 8.2 * s));
  path.lineTo(c + QPointF(4 * s, 9.6 * s));
  path.lineTo(c + QPointF(-4 * s, 9.6 * s));
  path.lineTo(c + QPointF(-4 * s, 8.2 * s));
  path.lineTo(c + QPointF(-0.9 * s, 7 * s));
  path.lineTo(c + QPointF(-1.3 * s, 2.2 * s));
  path.lineTo(c + QPointF(-10 * s, 2.2 * s));
  path.lineTo(c + QPointF(-10 * s, 0));
  path.lineTo(c + QPointF(-1.5 * s, -2 * s));
  path.cubicTo(c + QPointF(-1.6 * s, -4 * s), c + QPointF(-1.6 * s, -8 * s), c + QPointF(0, -9 * s));
  p.setPen(QPen(QColor(20, 20, 20), std::max(0.6, 0.8 * s)));
  p.setBrush(fill);
  p.drawPath(path);
  if (twin) {
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c + QPointF(-4.5 * s, -0.6 * s), 1.1 * s, 2.4 * s);
    p.drawEllipse(c + QPointF(4.5 * s, -0.6 * s), 1.1 * s, 2.4 * s);
  }
}

// The white bars extend past the black ones by `rim` all round, so the whole mark is wider than
// `size`: for 10 it spans 11.6. Both white bars go down before either black one, or the second
// white bar would cut through the first black bar.
void Balkenkreuz(QPainter& p, QPointF c, double size) {
  const double arm = size / 2, w = size * 0.2, rim = size * 0.08;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(c.x() - arm - rim, c.y() - w / 2 - rim, 2 * (arm + rim), w + 2 * rim));
  p.drawRect(QRectF(c.x() - w / 2 - rim, c.y() - arm - rim, w + 2 * rim, 2 * (arm + rim)));
  p.setBrush(Qt::black);
  p.drawRect(QRectF(c.x() - arm, c.y() - w / 2, 2 * arm, w));
  p.drawRect(QRectF(c.x() - w / 2, c.y() - arm, w, 2 * arm));
}

// The pen straddles the outline, so half of `pw` lies outside the star's radius.
void RedStar(QPainter& p, QPointF c, double r, double pw) {
  p.setPen(QPen(QColor(250, 214, 60), pw));
  p.setBrush(QColor(214, 24, 24));
  p.drawPath(StarPath(c, r, r * 0.42));
}

void DrawAir(QPainter& p, UnitLook look, int side, const QRectF& area, int zoom) {
  const bool twin = look == UnitLook::Bomber || look == UnitLook::AirRecon;
  const QColor fill = side == 1 ? QColor(96, 108, 96) : QColor(78, 110, 70);
  // The span follows the shorter side of the area so that the plane fits both ways. Twin-engined
  // types are drawn a little larger.
  const double span = std::min(area.width(), area.height()) * (twin ? 0.95 : 0.85);
  Plane(p, area.center() - QPointF(0, area.height() * 0.06), span, twin, fill);
  // Zooms 0 and 1 show the plane alone; the letter and the side's mark appear from zoom 2 up.
  if (zoom < 2) return;
  const char* tag = look == UnitLook::Fighter         ? "F"
                    : look == UnitLook::FighterBomber ? "FB"
                    : look == UnitLook::GroundAttack  ? "A"
                    : look == UnitLook::Bomber        ? "B"
                                                      : "R";
  const double px = zoom == 3 ? 10 : 8;
  // The letter takes the lower right corner and the side's mark the lower left. At zoom 3 the
  // label is 16 x 10.5.
  const QRectF label(area.right() - px * 1.6, area.bottom() - px * 1.05, px * 1.6, px * 1.05);
  Text(p, label, tag, px, Qt::black);
  if (side == 1) Balkenkreuz(p, QPointF(area.left() + px * 0.7, area.bottom() - px * 0.6), px);
  else RedStar(p, QPointF(area.left() + px * 0.7, area.bottom() - px * 0.6), px * 0.55, 0.6);
}

// The picture inside the NATO box.
void DrawInBox(QPainter& p, UnitLook look, const QRectF& b, double pw, int zoom) {
  const QPointF c = b.center();
  const double letters = zoom == 3 ? 8 : (zoom == 2 ? 6.5 : 5);
  p.setPen(QPen(Qt::black, pw, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  switch (look) {
    case UnitLook::HqFront: case UnitLook::HqArmy: case UnitLook::HqCorps: case UnitLook::HqDivision:
      Pennant(p, b, pw);
      break;
    case UnitLook::Infantry: case UnitLook::KgInfantry: case UnitLook::Partisan:
      Cross(p, b);
      break;
    case UnitLook::ReserveInfantry:
      Cross(p, b);
      p.drawLine(QPointF(b.left(), c.y()), QPointF(b.right(), c.y()));
      break;
    case UnitLook::ReorganizedInfantry:
      Cross(p, b);
      // The disc comes after the cross so that it hides the crossing point.
      p.setBrush(Qt::white);
      p.drawEllipse(c, b.height() * 0.22, b.height() * 0.22);
      break;
    case UnitLook::MotorizedInfantry:
      Cross(p, b);
      Wheels(p, b, pw);
      break;
    case UnitLook::MechanizedInfantry: case UnitLook::KgMechInfantry:
      Cross(p, b);
      Oval(p, b, 0.62);
      break;
    case UnitLook::PanzerGrenadier: case UnitLook::KgPanzerGrenadier:
      // The grey oval goes first, so the diagonals stay visible across it.
      p.setBrush(QColor(120, 120, 120));
      Oval(p, b, 0.62);
      p.setBrush(Qt::NoBrush);
      Cross(p, b);
      break;
    case UnitLook::Armour: case UnitLook::KgArmour:
      Oval(p, b, 0.7);
      break;
    case UnitLook::HeavyArmour:
      Oval(p, b, 0.74);
      p.setBrush(Qt::black);
      // Oval halves the height it is given. This rectangle is 0.4 of the box's height, so the
      // black core is 0.2 of it: 2.6 for a box 13 high.
      Oval(p, QRectF(b.left(), c.y() - b.height() * 0.2, b.width(), b.height() * 0.4), 0.42);
      break;
    case UnitLook::AssaultGun:
      Oval(p, b, 0.7);
      Dot(p, c, b.height() * 0.13);
      break;
    case UnitLook::HeavyAssaultGun:
      Oval(p, b, 0.74);
      Dot(p, c, b.height() * 0.13);
      // The line goes on past the oval, whose half width is 0.37 of the box, and stops at 0.45,
      // just short of the frame.
      p.drawLine(c, c + QPointF(b.width() * 0.45, 0));
      break;
    case UnitLook::Artillery:
      Dot(p, c, b.height() * 0.2);
      break;
    case UnitLook::RocketArtillery: {
      // The dot sits low to leave room for the shaft, whose two short strokes at the tip form an
      // arrowhead.
      Dot(p, c + QPointF(0, b.height() * 0.18), b.height() * 0.16);
      const QPointF tip = c - QPointF(0, b.height() * 0.38);
      p.drawLine(c + QPointF(0, b.height() * 0.1), tip);
      p.drawLine(tip, tip + QPointF(-b.height() * 0.2, b.height() * 0.2));
      p.drawLine(tip, tip + QPointF(b.height() * 0.2, b.height() * 0.2));
      break;
    }
    case UnitLook::Flak: {
      const double r = b.height() * 0.42;
      // drawArc counts in sixteenths of a degree, so 180 * 16 is a half turn, and from 0 it runs
      // over the top. The ellipse is centred on the bottom edge, which makes an arch standing on
      // it.
      p.drawArc(QRectF(c.x() - r * 1.3, b.bottom() - r, 2.6 * r, 2 * r), 0, 180 * 16);
      Dot(p, c + QPointF(0, b.height() * 0.12), b.height() * 0.12);
      break;
    }
    case UnitLook::FlameThrower: {
      // Two curves, up to the tip and back to the same foot, close the shape so that it can be
      // filled.
      QPainterPath flame(QPointF(c.x(), b.bottom() - pw));
      flame.cubicTo(c + QPointF(-b.height() * 0.5, 0), c + QPointF(-b.height() * 0.1, -b.height() * 0.2),
                    QPointF(c.x(), b.top() + pw));
      flame.cubicTo(c + QPointF(b.height() * 0.2, -b.height() * 0.1), c + QPointF(b.height() * 0.5, b.height() * 0.1),
                    QPointF(c.x(), b.bottom() - pw));
      p.setBrush(QColor(236, 110, 20));
      p.drawPath(flame);
      break;
    }
    case UnitLook::Cavalry:
      p.drawLine(b.bottomLeft(), b.topRight());
      break;
    case UnitLook::GuardsCavalry:
      p.drawLine(b.bottomLeft(), b.topRight());
      // A thinner pen keeps the outline from swelling the small star in the upper left.
      p.setPen(QPen(Qt::black, pw * 0.6));
      p.setBrush(Qt::black);
      p.drawPath(StarPath(QPointF(b.left() + b.height() * 0.36, b.top() + b.height() * 0.36), b.height() * 0.28,
                          b.height() * 0.12));
      break;
    case UnitLook::Engineer: {
      const double y = c.y() - b.height() * 0.12, h = b.height() * 0.3, w = b.width() * 0.3;
      p.drawLine(QPointF(c.x() - w, y), QPointF(c.x() + w, y));
      for (double x : {c.x() - w, c.x(), c.x() + w}) p.drawLine(QPointF(x, y), QPointF(x, y + h));
      break;
    }
    case UnitLook::Security: Text(p, b, "SEC", letters, Qt::black); break;
    case UnitLook::Police: Text(p, b, "POL", letters, Qt::black); break;
    case UnitLook::Support: Text(p, b, "SPT", letters, Qt::black); break;
    case UnitLook::Garrison: Text(p, b, "GAR", letters, Qt::black); break;
    case UnitLook::FortifiedRegion: {
      QPolygonF wall;
      const double y0 = c.y() + b.height() * 0.25, y1 = c.y() - b.height() * 0.15, t = b.height() * 0.2;
      const double x0 = b.left() + b.width() * 0.18, x1 = b.right() - b.width() * 0.18;
      wall << QPointF(x0, y0) << QPointF(x0, y1 - t);
      const int merlons = 3;
      // Three merlons with two gaps between them make five equal stretches. Even ones are raised
      // by `t` and odd ones are low, so the wall starts and ends with a merlon.
      const double step = (x1 - x0) / (2 * merlons - 1);
      for (int i = 0; i < 2 * merlons - 1; ++i) {
        const double yy = (i % 2 == 0) ? y1 - t : y1;
        wall << QPointF(x0 + i * step, yy) << QPointF(x0 + (i + 1) * step, yy);
      }
      wall << QPointF(x1, y1 - t) << QPointF(x1, y0);
      p.setBrush(QColor(90, 90, 90));
      p.drawPolygon(wall);
      break;
    }
    case UnitLook::Kampfgruppe: Text(p, b, "KG", letters, Qt::black); break;
    case UnitLook::MotorizedKampfgruppe:
      // Moving top and bottom by the same amount lifts the text without changing its area, which
      // clears space for the wheels.
      Text(p, b.adjusted(0, -b.height() * 0.15, 0, -b.height() * 0.15), "KG", letters, Qt::black);
      Wheels(p, b, pw);
      break;
    case UnitLook::Flotilla: {
      QPolygonF hull;
      const double w = b.width() * 0.36, y = c.y() + b.height() * 0.08;
      // The hull's underside is 70% as wide as its deck, and the line above is a mast.
      hull << QPointF(c.x() - w, y) << QPointF(c.x() + w, y) << QPointF(c.x() + w * 0.7, y + b.height() * 0.25)
           << QPointF(c.x() - w * 0.7, y + b.height() * 0.25);
      p.setBrush(Qt::black);
      p.drawPolygon(hull);
      p.drawLine(QPointF(c.x(), y), QPointF(c.x(), b.top() + b.height() * 0.2));
      break;
    }
    case UnitLook::PontoonBridge: {
      const double w = b.width() * 0.34, y = c.y() - b.height() * 0.08;
      p.drawLine(QPointF(c.x() - w, y), QPointF(c.x() + w, y));
      p.setBrush(Qt::black);
      for (double x : {c.x() - w * 0.6, c.x(), c.x() + w * 0.6})
        p.drawEllipse(QPointF(x, y + b.height() * 0.22), b.width() * 0.08, b.height() * 0.12);
      break;
    }
    case UnitLook::Rabble: {
      // Each stroke covers 30% of a diagonal from its corner inwards, so the middle 40% stays open
      // and the cross looks broken.
      const QPointF d1 = (b.bottomRight() - b.topLeft()) * 0.3, d2 = (b.topRight() - b.bottomLeft()) * 0.3;
      p.drawLine(b.topLeft(), b.topLeft() + d1);
      p.drawLine(b.bottomRight(), b.bottomRight() - d1);
      p.drawLine(b.bottomLeft(), b.bottomLeft() + d2);
      p.drawLine(b.topRight(), b.topRight() - d2);
      break;
    }
    // A look without a picture leaves an empty frame.
    default:
      break;
  }
}

// Meant for headquarters looks: the default of 2 serves the division, but other looks would get it
// too.
int EchelonCount(UnitLook look) {
  switch (look) {
    case UnitLook::HqFront: return 5;
    case UnitLook::HqArmy: return 4;
    case UnitLook::HqCorps: return 3;
    default: return 2;
  }
}

}  // namespace

bool InCounter(int zoom, int x, int y) {
  const ZoomGeometry& g = Zoom(zoom);
  // Points beyond the image count as outside, which is what lets the rim test find the outermost
  // row and column.
  if (x < 0 || y < 0 || x >= g.CounterW || y >= g.CounterH) return false;
  const int r = CornerRadius(zoom);
  // The point is compared with the nearest corner circle's centre; away from the corners at least
  // one of dx and dy is 0, so the test passes. With r = 2, (0,0) gives 8 > 4 and is out, while
  // (1,1) gives 2 and is in.
  const int cx = x < r ? r : (x >= g.CounterW - r ? g.CounterW - r - 1 : x);
  const int cy = y < r ? r : (y >= g.CounterH - r ? g.CounterH - r - 1 : y);
  const int dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

QImage DrawCounter(const ov::defsym::UnitSymbolInfo& info, int zoom) {
  const ZoomGeometry& g = Zoom(zoom);
  const double s = g.Scale();
  // Line width grows with the scale but stays at 0.9 or more: scale 0.5 would give only 0.55.
  const double pw = std::max(0.9, 1.1 * s);
  const bool rabble = info.Look == UnitLook::Rabble;
  const SideColours col = ColoursOf(info.Side, rabble);
  const Layout lay = LayoutOf(zoom);
  QImage img = NewLayer(g.CounterW, g.CounterH);
  // The corners are filled as well and are cut away at the end, so shapes are painted on a full
  // ground.
  img.fill(col.Body);
  for (int y = 0; y < g.CounterH; ++y)  // rim
    for (int x = 0; x < g.CounterW; ++x)
      if (InCounter(zoom, x, y) && (!InCounter(zoom, x - 1, y) || !InCounter(zoom, x + 1, y) ||
                                    !InCounter(zoom, x, y - 1) || !InCounter(zoom, x, y + 1)))
        img.setPixelColor(x, y, col.Rim);
  QPainter p;
  BeginPaint(p, img);
  int echelon = 0;
  // Leaves the one-pixel rim free on all sides.
  const QRectF whole(1, 1, g.CounterW - 2, g.CounterH - 2);
  if (ov::defsym::IsAirLook(info.Look)) {
    DrawAir(p, info.Look, info.Side, whole.adjusted(1, 1, -1, -1), zoom);
  } else if (info.Look == UnitLook::Unknown || info.Look == UnitLook::Emblem) {
    const QPointF c = whole.center();
    const double size = std::min(whole.width(), whole.height());
    // Side 1 shows the same cross for both looks. The other side tells them apart: a large star
    // for the emblem, a smaller one for an unknown unit, with a question mark from zoom 1 up.
    if (info.Side == 1) {
      Balkenkreuz(p, c, size * 0.78);
    } else if (info.Look == UnitLook::Emblem) {
      RedStar(p, c + QPointF(0, size * 0.04), size * 0.46, std::max(0.8, 1.2 * s));
    } else {
      RedStar(p, c + QPointF(0, size * 0.04), size * 0.3, std::max(0.6, 0.8 * s));
      if (zoom >= 1) Text(p, whole, "?", size * 0.5, Qt::white);
    }
  } else {
    // Without smoothing the bands fill whole pixels, so no half-white edge shows around what is
    // copied onto them.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (!lay.DigitBand.isEmpty()) p.drawRect(lay.DigitBand);
    if (!lay.SizeBand.isEmpty() && info.Look != UnitLook::Partisan) p.drawRect(lay.SizeBand);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool hq = info.Look == UnitLook::HqFront || info.Look == UnitLook::HqArmy ||
                    info.Look == UnitLook::HqCorps || info.Look == UnitLook::HqDivision;
    QRectF box = lay.Box;
    if (hq && lay.EchelonTop >= 0) {
      // Only the top edge moves, to make room for the echelon: three rows of X's and one free row.
      // At zoom 2 the top goes from 3 to 5 while the bottom stays at 15, so the box is 10 high
      // instead of 12.
      box.adjust(0, lay.EchelonTop + 4 - box.top(), 0, 0);
      echelon = EchelonCount(info.Look);
    }
    const bool dashed = rabble || info.Look == UnitLook::Partisan;
    p.setPen(QPen(Qt::black, pw, dashed ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(col.Box);
    p.drawRect(box);
    const bool battlegroup = info.Look == UnitLook::KgInfantry || info.Look == UnitLook::KgMechInfantry ||
                             info.Look == UnitLook::KgPanzerGrenadier || info.Look == UnitLook::KgArmour ||
                             info.Look == UnitLook::Kampfgruppe || info.Look == UnitLook::MotorizedKampfgruppe;
    if (battlegroup && zoom >= 1) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::black, pw * 0.7));
      // A second, thinner frame lies outside the first; zoom 0 leaves it out.
      p.drawRect(box.adjusted(-2 * pw, -1.5 * pw, 2 * pw, 1.5 * pw));
    }
    p.save();
    // The frame's pen covers pw / 2 on the inner side of the box line, so the clip starts there
    // and the picture can't paint over the frame. The save and restore also undo the pens and
    // brushes that DrawInBox leaves behind.
    p.setClipRect(box.adjusted(pw / 2, pw / 2, -pw / 2, -pw / 2));
    DrawInBox(p, info.Look, box.adjusted(pw / 2, pw / 2, -pw / 2, -pw / 2), pw, zoom);
    p.restore();
  }
  p.end();
  // Stamped after the painter has ended, so the X's are crisp black pixels on top of everything
  // drawn.
  if (echelon > 0) StampEchelon(img, lay.EchelonTop, echelon);
  for (int y = 0; y < g.CounterH; ++y)
    for (int x = 0; x < g.CounterW; ++x)
      if (!InCounter(zoom, x, y)) img.setPixel(x, y, 0);
  return img;
}

}  // namespace assetgen
