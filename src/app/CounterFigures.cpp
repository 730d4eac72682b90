#include "CounterFigures.h"

#include <QPainter>
#include <algorithm>

namespace app {

namespace {

struct FigureLayout {
  int Pitch;      // of the digits on the strip
  QSize Digit;    // copied per digit: the glyph with its white margin
  QPoint First;   // the first digit's place on the counter
  int DashWidth;  // the white gap with the dash, between two digits
  QRect Dash;     // the dash within that gap
};

// Zoom 2 (counters of 29 pixels): 6-pixel digits; zoom 3 (43 pixels): 10-pixel digits. The
// dashes are wider than high, so that they do not read as dots.
constexpr FigureLayout Layouts[2] = {
    {6, {6, 10}, {1, 17}, 4, {1, 5, 2, 1}},
    {10, {10, 14}, {1, 25}, 5, {1, 6, 3, 2}},
};

}  // namespace

void DrawCounterFigures(QImage& dest, const QImage& strip, int zoom, const std::array<int, 3>& values, QPoint at,
                        const QRect& clip) {
  if (zoom < 2 || zoom > 3) return;
  const FigureLayout& l = Layouts[zoom - 2];
  QPainter p(&dest);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setClipRect(clip);
  QPoint x = at + l.First;
  for (size_t i = 0; i < values.size(); ++i) {
    const int d = std::clamp(values[i], 0, 9);
    p.drawImage(x, strip, QRect(QPoint(l.Pitch * d, 0), l.Digit));
    x.rx() += l.Digit.width();
    // The last digit gets a white edge of its own; the others a gap with a dash.
    const int gap = i + 1 < values.size() ? l.DashWidth : 1;
    p.fillRect(QRect(x, QSize(gap, l.Digit.height())), Qt::white);
    if (i + 1 < values.size()) p.fillRect(l.Dash.translated(x), Qt::black);
    x.rx() += gap;
  }
}

}  // namespace app
