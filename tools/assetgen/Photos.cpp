/*
 * Paints numbered scenes in greys and writes each as a tinted, bordered BMP. WritePhotos calls
 * Photo for each number; Photo lets Scene paint a plain canvas, ends the painter and passes the
 * image to Finish. Scene builds its picture from back to front with the helpers above it, since
 * later shapes cover earlier ones. The helpers share one painter and the figure helpers leave
 * their own pen and brush set, so a scene sets its own again where it needs others. Scatter and
 * grain come from generators seeded by the index, so adding or moving a random draw changes what
 * follows it in that picture.
 */
#include "Photos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cmath>
#include <cstdio>

#include "Art.h"
#include "Emblems.h"
#include "Output.h"

namespace assetgen {

namespace {

// Size of the scene without its border. The finished print is 304 + 2 * 8 = 320 by 216 + 2 * 8 =
// 232 pixels.
constexpr int PicW = 304, PicH = 216, Border = 8;

// v must be within 0 to 255, or the colour is invalid. Helpers that lighten or darken a shade
// clamp it first.
QColor Grey(int v) { return QColor(v, v, v); }

// horizon is a y position, while top and bottom are grey levels at the two ends of the gradient.
void Sky(QPainter& p, int horizon, int top, int bottom) {
  QLinearGradient g(0, 0, 0, horizon);
  g.setColorAt(0, Grey(top));
  g.setColorAt(1, Grey(bottom));
  p.fillRect(QRectF(0, 0, PicW, horizon), g);
}

// Covers the canvas from the horizon to its lower edge, so what stands in front has to be painted
// afterwards. The near shade is passed first although it belongs to the bottom of the picture.
void Ground(QPainter& p, int horizon, int near, int far) {
  QLinearGradient g(0, horizon, 0, PicH);
  g.setColorAt(0, Grey(far));
  g.setColorAt(1, Grey(near));
  p.fillRect(QRectF(0, horizon, PicW, PicH - horizon), g);
}

// Each cloud is five translucent ellipses around one centre, denser where they overlap. Centres
// may lie 20 px outside the picture, so a cloud can be cut by its edge. ymax limits the centres,
// not the puffs.
void Clouds(QPainter& p, Rng& rng, int count, int ymax, int shade) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(-20, PicW + 20), rng.Range(10, ymax));
    const double w = rng.Range(30, 70);
    for (int k = 0; k < 5; ++k) {
      p.setBrush(QColor(shade, shade, shade, 70));
      p.drawEllipse(c + QPointF(rng.Range(-w, w) * 0.6, rng.Range(-6, 6)), w * rng.Range(0.3, 0.6),
                    w * rng.Range(0.15, 0.3));
    }
  }
}

// Fourteen puffs rise from base, growing, thinning and drifting to the right as t goes from 0 to
// 1. With height 60 the last one is 60 px up and about 30 px to the right, with radius 27 and
// alpha about 45 against 150 at the start.
void Smoke(QPainter& p, Rng& rng, QPointF base, double height, int shade) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    const double t = i / 13.0;
    const double r = 6 + t * height * 0.35;
    p.setBrush(QColor(shade, shade, shade, static_cast<int>(150 * (1 - t * 0.7))));
    p.drawEllipse(base + QPointF(t * height * 0.5 + rng.Range(-4, 4), -t * height), r, r * 0.8);
  }
}

// base is the ground below the hull, and s scales everything. At s = 1 the hull is 72 px wide, the
// turret top is 29 px up and the gun reaches 50 px to the right.
void Tank(QPainter& p, QPointF base, double s, int shade) {
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(shade));
  QPolygonF hull;
  hull << base + QPointF(-30 * s, 0) << base + QPointF(28 * s, 0) << base + QPointF(36 * s, -12 * s)
       << base + QPointF(-36 * s, -12 * s);
  p.drawPolygon(hull);
  // This strip overlaps the hull below and the turret above by one unit each, so no seam shows
  // between the parts.
  p.drawRect(QRectF(base.x() - 34 * s, base.y() - 17 * s, 66 * s, 6 * s));
  p.drawRoundedRect(QRectF(base.x() - 14 * s, base.y() - 29 * s, 30 * s, 13 * s), 3 * s, 3 * s);
  p.drawRect(QRectF(base.x() + 14 * s, base.y() - 25 * s, 36 * s, 3 * s));
  // Wheels are lighter than the hull to stand out; the limit keeps a bright shade within range.
  p.setBrush(Grey(std::min(255, shade + 30)));
  for (int i = 0; i < 5; ++i) p.drawEllipse(base + QPointF(-24 * s + i * 12 * s, -5 * s), 4.5 * s, 4.5 * s);
}

// Faces right, with the wheels touching the ground at base. The boxes end 6 units above it.
void Truck(QPainter& p, QPointF base, double s, int shade) {
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(shade));
  p.drawRect(QRectF(base.x() - 30 * s, base.y() - 26 * s, 38 * s, 20 * s));  // canvas back
  p.drawRect(QRectF(base.x() + 8 * s, base.y() - 20 * s, 16 * s, 14 * s));   // cab
  p.drawRect(QRectF(base.x() + 24 * s, base.y() - 14 * s, 8 * s, 8 * s));    // bonnet
  // Darker than the body, held at 0 for shades below 20.
  p.setBrush(Grey(std::max(0, shade - 20)));
  for (double x : {-20.0, -8.0, 20.0}) p.drawEllipse(base + QPointF(x * s, -5 * s), 5 * s, 5 * s);
}

// The figure is laid out for a height of 40 units, so h = 40 gives s = 1. lean moves the hip by 4
// units and the neck by 12 in all while the feet stay put: 0.5 tilts the neck 6 units to the
// right, and a negative value tilts it left.
void Soldier(QPainter& p, QPointF foot, double h, double lean, int shade, bool rifle) {
  const double s = h / 40;
  const QPointF hip = foot + QPointF(lean * 4 * s, -18 * s);
  const QPointF neck = hip + QPointF(lean * 8 * s, -14 * s);
  p.setPen(QPen(Grey(shade), 4 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hip, foot + QPointF(-5 * s, 0));
  p.drawLine(hip, foot + QPointF(6 * s, 0));
  p.setPen(QPen(Grey(shade), 6 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hip, neck);
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(shade));
  p.drawEllipse(neck + QPointF(lean * 2 * s, -4 * s), 3.2 * s, 3.2 * s);
  // Angles count in sixteenths of a degree, so this is the upper half of the ellipse, the helmet
  // over the head.
  p.drawChord(QRectF(neck.x() + lean * 2 * s - 4.5 * s, neck.y() - 9.5 * s, 9 * s, 8 * s), 0, 180 * 16);
  if (rifle) {
    p.setPen(QPen(Grey(shade), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
    // The rifle points up to the right whatever the lean.
    p.drawLine(neck + QPointF(-6 * s, 8 * s), neck + QPointF(16 * s, -6 * s));
  }
}

// r holds the walls only. An intact house adds a roof rising 0.35 of its width above r, while a
// ruin stays within r and gets a broken top edge.
void Building(QPainter& p, QRectF r, int shade, bool ruined, Rng& rng) {
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(shade));
  if (!ruined) {
    p.drawRect(r);
    QPolygonF roof;
    roof << r.topLeft() << QPointF(r.center().x(), r.top() - r.width() * 0.35) << r.topRight();
    p.drawPolygon(roof);
  } else {
    QPolygonF wall;
    wall << r.bottomLeft() << r.topLeft();
    // One point in the middle of each sixth of the width, at a random depth down to half the
    // height, makes the jagged edge.
    for (double x = r.left(); x < r.right(); x += r.width() / 6)
      wall << QPointF(x + r.width() / 12, r.top() + rng.Range(0, r.height() * 0.5));
    wall << QPointF(r.right(), r.top() + r.height() * 0.3) << r.bottomRight();
    p.drawPolygon(wall);
  }
  // Openings are lighter than the wall, more so in a ruin: shade 50 gives 140 there, and an intact
  // 80 gives 120.
  p.setBrush(Grey(std::min(255, shade + (ruined ? 90 : 40))));
  // Two rows of three openings. A ruin loses each with a chance of 0.3; for an intact house the
  // test stops before the random draw, so it takes nothing from rng.
  for (double y = r.top() + r.height() * 0.2; y < r.bottom() - r.height() * 0.3; y += r.height() * 0.3)
    for (double x = r.left() + r.width() * 0.15; x < r.right() - r.width() * 0.2; x += r.width() * 0.3)
      if (!ruined || rng.Unit() < 0.7) p.drawRect(QRectF(x, y, r.width() * 0.14, r.height() * 0.14));
}

// Three triangles, each narrower than the one below and overlapping it. With h = 100 they span
// heights 0 to 45, 25 to 70 and 50 to 95, so the tree is 95 px tall and 64 px wide.
void Pine(QPainter& p, QPointF base, double h, int shade) {
  p.setPen(Qt::NoPen);
  p.setBrush(Grey(shade));
  for (int k = 0; k < 3; ++k) {
    const double top = base.y() - h * (0.45 + k * 0.25), bot = base.y() - h * (k * 0.25);
    const double w = h * (0.32 - k * 0.07);
    QPolygonF tri;
    tri << QPointF(base.x() - w, bot) << QPointF(base.x(), top) << QPointF(base.x() + w, bot);
    p.drawPolygon(tri);
  }
}

// A horse and rider seen from the side, facing right; base is the ground under the horse.
void Rider(QPainter& p, QPointF base, double s, int shade) {
  // One colour for all parts lets the overlapping shapes merge into a single silhouette.
  const QColor c = Grey(shade);
  p.setPen(QPen(c, 3.2 * s, Qt::SolidLine, Qt::RoundCap));
  // The legs start 19 units up, just inside the body painted next, which covers their upper ends.
  const double hip = -19 * s;
  // Each pair gives the x offsets of a leg's top and of its hoof, in units of s.
  for (const auto& [top, foot] : std::initializer_list<std::pair<double, double>>{{-11, -14}, {-7, -4}, {8, 6}, {12, 15}})
    p.drawLine(base + QPointF(top * s, hip), base + QPointF(foot * s, 0));  // legs
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawRoundedRect(QRectF(base.x() - 15 * s, base.y() - 31 * s, 31 * s, 13 * s), 6 * s, 6 * s);  // body
  QPolygonF neck;
  neck << base + QPointF(9 * s, -30 * s) << base + QPointF(17 * s, -42 * s) << base + QPointF(22 * s, -40 * s)
       << base + QPointF(17 * s, -24 * s);
  p.drawPolygon(neck);
  QPolygonF head;
  head << base + QPointF(16 * s, -43 * s) << base + QPointF(21 * s, -45 * s) << base + QPointF(29 * s, -36 * s)
       << base + QPointF(27 * s, -33 * s) << base + QPointF(20 * s, -37 * s);
  p.drawPolygon(head);
  p.setPen(QPen(c, 2.4 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base + QPointF(-15 * s, -28 * s), base + QPointF(-21 * s, -16 * s));  // tail
  p.setPen(QPen(c, 6 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base + QPointF(0, -32 * s), base + QPointF(1.5 * s, -46 * s));        // rider's body
  p.setPen(QPen(c, 3 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base + QPointF(0, -31 * s), base + QPointF(4 * s, -23 * s));          // leg in the stirrup
  p.drawLine(base + QPointF(1.5 * s, -43 * s), base + QPointF(11 * s, -37 * s));   // arm on the reins
  p.setPen(QPen(c, 1.6 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base + QPointF(-5 * s, -36 * s), base + QPointF(7 * s, -55 * s));     // carbine on the back
  p.setPen(Qt::NoPen);
  p.drawEllipse(base + QPointF(2 * s, -50 * s), 3.4 * s, 3.4 * s);
  p.drawRect(QRectF(base.x() - 2 * s, base.y() - 53.5 * s, 8 * s, 2.5 * s));      // cap
}

// Indexes 1 to 10 have their own case; 11 and any other value get the last scene.
void Scene(QPainter& p, int index) {
  // A seed of its own for each index, so scenes do not share one scatter.
  Rng rng(static_cast<uint32_t>(index) * 7919u);
  switch (index) {
    case 1: {  // tanks on the steppe
      Sky(p, 120, 120, 205);
      Clouds(p, rng, 6, 90, 235);
      Ground(p, 120, 110, 170);
      p.setPen(QPen(Grey(190), 10));
      p.drawLine(QPointF(-10, 200), QPointF(300, 122));
      // Distance is shown by three things at once: farther tanks stand higher, are smaller and are
      // paler, from shade 40 to 85.
      Tank(p, QPointF(70, 190), 1.2, 40);
      Tank(p, QPointF(170, 158), 0.75, 60);
      Tank(p, QPointF(240, 138), 0.45, 85);
      Smoke(p, rng, QPointF(20, 205), 60, 200);
      break;
    }
    case 2: {  // infantry crossing a field
      Sky(p, 110, 150, 215);
      Clouds(p, rng, 4, 80, 235);
      Ground(p, 110, 95, 150);
      for (int i = 0; i < 7; ++i)
        Soldier(p, QPointF(20 + i * 40 + rng.Range(-8, 8), 150 + rng.Range(0, 50)), rng.Range(36, 52), 0.5, 35,
                true);
      Smoke(p, rng, QPointF(250, 110), 70, 170);
      break;
    }
    case 3: {  // aircraft over the front, flak bursts
      Sky(p, 180, 110, 200);
      Clouds(p, rng, 7, 150, 230);
      Ground(p, 180, 70, 110);
      // Each aircraft flies 55 px to the right of the last and 22 px lower, and is 4 px smaller.
      for (int i = 0; i < 4; ++i) PaintAircraftSide(p, QPointF(60 + i * 55, 60 + i * 22), 50 - i * 4, Grey(45));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 9; ++i) {
        p.setBrush(Grey(50));
        p.drawEllipse(QPointF(rng.Range(20, 290), rng.Range(20, 150)), 4, 4);
      }
      // Trees 9 to 14 px wide at a step of 9 close up into a wood that hides the line of the
      // horizon at 180.
      for (int x = 0; x < PicW; x += 9) Pine(p, QPointF(x + rng.Range(-3, 3), 182), rng.Range(14, 22), 40);
      break;
    }
    case 4: {  // a ruined city
      Sky(p, 150, 90, 170);
      // Painted before the houses, so the smoke rises behind them.
      for (int i = 0; i < 3; ++i) Smoke(p, rng, QPointF(rng.Range(40, 260), 130), 120, 70);
      for (int i = 0; i < 8; ++i)
        Building(p, QRectF(i * 40 - 10 + rng.Range(-4, 4), rng.Range(70, 110), rng.Range(30, 44), 120), 50, true,
                 rng);
      // Painted after the houses on purpose: their walls end between y 190 and 230, and the ground
      // covers everything below 175, so they all seem to stand on one line.
      Ground(p, 175, 80, 110);
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 60; ++i) {
        p.setBrush(Grey(static_cast<int>(rng.Range(60, 140))));
        p.drawEllipse(QPointF(rng.Range(0, PicW), rng.Range(172, PicH)), rng.Range(2, 6), rng.Range(1, 4));
      }
      break;
    }
    case 5: {  // a train on an embankment
      Sky(p, 130, 140, 210);
      Clouds(p, rng, 5, 90, 236);
      Ground(p, 130, 100, 150);
      QPolygonF bank;
      bank << QPointF(0, 170) << QPointF(PicW, 170) << QPointF(PicW, 190) << QPointF(0, 190);
      p.setPen(Qt::NoPen);
      p.setBrush(Grey(90));
      p.drawPolygon(bank);
      p.setBrush(Grey(35));
      p.drawRect(QRectF(180, 138, 70, 24));               // boiler
      p.drawRect(QRectF(150, 124, 34, 40));               // cab
      p.drawRect(QRectF(232, 120, 8, 20));                // chimney
      for (int i = 0; i < 3; ++i) p.drawRect(QRectF(10 + i * 46, 132, 42, 32));  // wagons
      p.setBrush(Grey(70));
      // Wheels reach y 171 and so touch the top of the bank at 170.
      for (int i = 0; i < 12; ++i) p.drawEllipse(QPointF(20 + i * 20, 166), 5, 5);
      Smoke(p, rng, QPointF(236, 118), 90, 215);
      break;
    }
    case 6: {  // a field gun firing
      Sky(p, 140, 130, 200);
      Ground(p, 140, 90, 140);
      p.setPen(QPen(Grey(30), 7, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(120, 170), QPointF(220, 112));  // barrel
      p.drawLine(QPointF(120, 172), QPointF(60, 196));   // trail
      p.setPen(Qt::NoPen);
      p.setBrush(Grey(30));
      p.drawRect(QRectF(104, 140, 36, 30));              // shield
      p.drawEllipse(QPointF(122, 182), 16, 16);
      p.setBrush(Grey(250));
      p.drawEllipse(QPointF(232, 106), 18, 12);          // muzzle flash
      // Laid over the flash just painted, whose centre lies beyond the end of the barrel.
      Smoke(p, rng, QPointF(240, 104), 70, 200);
      Soldier(p, QPointF(80, 196), 44, -0.3, 30, false);
      Soldier(p, QPointF(170, 200), 40, 0.2, 30, false);
      break;
    }
    case 7: {  // a pontoon bridge over a river
      Sky(p, 90, 150, 215);
      // Trees come before the water, which starts at their feet at y = 96.
      for (int x = 0; x < PicW; x += 8) Pine(p, QPointF(x + rng.Range(-2, 2), 96), rng.Range(16, 26), 60);
      QLinearGradient water(0, 96, 0, PicH);
      water.setColorAt(0, Grey(170));
      water.setColorAt(1, Grey(110));
      p.fillRect(QRectF(0, 96, PicW, PicH - 96), water);
      p.setPen(Qt::NoPen);
      p.setBrush(Grey(45));
      QPolygonF deck;
      deck << QPointF(0, 178) << QPointF(PicW, 120) << QPointF(PicW, 126) << QPointF(0, 188);
      p.drawPolygon(deck);
      // The boats follow the slope of the deck: it rises about 6.1 px for every 32 px, and each
      // boat is 6.2 px higher than the last.
      for (int i = 0; i < 10; ++i) p.drawEllipse(QPointF(i * 32 + 8, 182 - i * 6.2), 9, 3);
      // At x = 150 the deck's upper edge is at about y 149 and its lower one at 157, so the wheels
      // at 152 stand on it.
      Truck(p, QPointF(150, 152), 0.8, 30);
      p.setPen(QPen(Grey(200), 1));
      for (int i = 0; i < 25; ++i) {
        const QPointF a(rng.Range(0, PicW), rng.Range(130, PicH));
        p.drawLine(a, a + QPointF(rng.Range(6, 16), 0));
      }
      break;
    }
    case 8: {  // trucks on a forest road
      Sky(p, 100, 160, 220);
      Ground(p, 100, 90, 120);
      for (int i = 0; i < 14; ++i) {
        const double x = rng.Range(0, PicW);
        // Keeps the road clear. A skipped tree is not replaced, so fewer than 14 may be drawn.
        if (x > 110 && x < 190) continue;
        Pine(p, QPointF(x, rng.Range(150, 215)), rng.Range(60, 110), static_cast<int>(rng.Range(25, 60)));
      }
      QPolygonF road;
      // Narrows from 90 px at the lower edge to 8 px at the horizon for depth.
      road << QPointF(110, PicH) << QPointF(200, PicH) << QPointF(158, 100) << QPointF(150, 100);
      p.setPen(Qt::NoPen);
      p.setBrush(Grey(160));
      p.drawPolygon(road);
      Truck(p, QPointF(155, 200), 1.3, 35);
      Truck(p, QPointF(154, 140), 0.6, 60);
      break;
    }
    case 9: {  // a village with its church
      Sky(p, 140, 140, 210);
      Clouds(p, rng, 4, 90, 236);
      Ground(p, 140, 110, 150);
      p.setPen(Qt::NoPen);
      p.setBrush(Grey(60));
      p.drawRect(QRectF(190, 80, 40, 64));
      p.drawEllipse(QPointF(210, 72), 15, 16);
      p.drawRect(QRectF(208, 40, 4, 20));
      for (int i = 0; i < 5; ++i) Building(p, QRectF(10 + i * 36, 112, 28, 30), 80, false, rng);
      Rider(p, QPointF(110, 196), 0.9, 40);
      // The cart has no outline because Rider ends with the pen switched off; another pen set
      // between the two would show here.
      p.setBrush(Grey(40));
      p.drawRect(QRectF(124, 168, 44, 14));  // the cart
      p.drawEllipse(QPointF(134, 186), 8, 8);
      p.drawEllipse(QPointF(160, 186), 8, 8);
      break;
    }
    case 10: {  // cavalry at dawn
      QLinearGradient sky(0, 0, 0, 150);
      sky.setColorAt(0, Grey(90));
      sky.setColorAt(1, Grey(235));
      p.fillRect(QRectF(0, 0, PicW, 150), sky);
      p.setPen(Qt::NoPen);
      p.setBrush(Grey(250));
      p.drawEllipse(QPointF(230, 140), 24, 24);
      // The ground comes after the sun, whose disc reaches down to y 164, and hides the part below
      // 150.
      Ground(p, 150, 40, 70);
      // Riders alternate between two rows 14 px apart and shrink from 1.0 to 0.8 towards the
      // right.
      for (int i = 0; i < 6; ++i) Rider(p, QPointF(30 + i * 46, 176 + (i % 2) * 14), 1.0 - i * 0.04, 25);
      break;
    }
    default: {  // a field headquarters
      Sky(p, 120, 130, 205);
      Clouds(p, rng, 4, 80, 235);
      Ground(p, 120, 95, 145);
      QPolygonF tent;
      tent << QPointF(40, 170) << QPointF(100, 110) << QPointF(170, 110) << QPointF(220, 170);
      p.setPen(Qt::NoPen);
      p.setBrush(Grey(80));
      p.drawPolygon(tent);
      p.setBrush(Grey(30));
      p.drawRect(QRectF(115, 135, 30, 35));
      p.setPen(QPen(Grey(40), 2));
      p.drawLine(QPointF(250, 170), QPointF(262, 40));  // aerial
      p.drawLine(QPointF(262, 40), QPointF(230, 170));
      Truck(p, QPointF(270, 196), 0.9, 45);
      Soldier(p, QPointF(70, 200), 46, 0.0, 30, false);
      Soldier(p, QPointF(95, 202), 44, 0.1, 34, false);
      Soldier(p, QPointF(200, 205), 48, -0.1, 28, true);
      break;
    }
  }
}

// A faded print: sepia tone, grain, darkened corners and a white border.
QImage Finish(const QImage& grey, int index) {
  // Seeded apart from Scene, so the grain does not repeat the numbers behind the scatter.
  Rng rng(static_cast<uint32_t>(index) * 104729u + 3u);
  QImage out(PicW + 2 * Border, PicH + 2 * Border, QImage::Format_RGB888);
  // Only the inner pixels are overwritten below, so this fill remains as the border.
  out.fill(QColor(238, 232, 218));
  for (int y = 0; y < PicH; ++y)
    for (int x = 0; x < PicW; ++x) {
      double v = qGray(grey.pixel(x, y)) / 255.0;
      // Both run from -1 to about 1 across the picture, with 0 in the middle.
      const double dx = (x - PicW / 2.0) / (PicW / 2.0), dy = (y - PicH / 2.0) / (PicH / 2.0);
      // The sum of squares over 2 is 0 in the middle and 1 in a corner, so corners keep 0.65 of
      // their brightness; the middle of an edge keeps about 0.85.
      v *= 1.0 - 0.35 * std::pow((dx * dx + dy * dy) / 2.0, 1.2);
      // Grain is added after the darkening, so it is equally strong in the corners. It can push v
      // outside 0 to 1, hence the clamp that follows.
      v += rng.Range(-0.06, 0.06);
      v = std::clamp(v, 0.0, 1.0);
      // Red is raised and blue lowered for the sepia tone: v = 0.5 becomes 144, 126, 99. Full
      // white would take red above 1, so it is capped.
      const int r = static_cast<int>(255 * std::min(1.0, v * 1.07 + 0.03));
      const int g = static_cast<int>(255 * std::min(1.0, v * 0.95 + 0.02));
      const int b = static_cast<int>(255 * std::min(1.0, v * 0.78));
      out.setPixel(x + Border, y + Border, qRgb(r, g, b));
    }
  return out;
}

}  // namespace

QImage Photo(int index) {
  QImage img(PicW, PicH, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and some scenes leave a strip between sky and ground,
  // such as y 150 to 175 in scene 4, where this grey can show.
  img.fill(Grey(128));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Scene(p, index);
  // Painting has to be finished before Finish reads the pixels.
  p.end();
  return Finish(img, index);
}

bool WritePhotos(const std::string& dir) {
  bool ok = true;
  for (int i = 1; i <= PhotoCount; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ovimg%02d.bmp", i);
    // The write stands before ok, so one failure does not keep the remaining pictures from being
    // written.
    ok = WriteOut(dir, name, ImageBytes(Photo(i), "BMP")) && ok;
  }
  return ok;
}

}  // namespace assetgen
