#include "CounterFigures.h"

#include <algorithm>
#include <cstring>

namespace app {

namespace {

struct FigureLayout {
  int Pitch;      // of the digits on the strip
  QSize Digit;    // copied per digit: the glyph with its white margin on the left
  QPoint First;   // the first digit's place on the counter
  int DashWidth;  // the white gap with the dash, between two digits
  QRect Dash;     // the dash within that gap
};

// Zoom 2 (counters of 29 pixels): 6-pixel digits; zoom 3 (43 pixels): 9-pixel digits. The
// dashes are wider than high, so that they do not read as dots.
constexpr FigureLayout Layouts[2] = {
    {6, {6, 10}, {1, 17}, 4, {1, 5, 2, 1}},
    {10, {9, 14}, {1, 25}, 6, {1, 6, 4, 2}},
};

// Plain pixel copies and fills of 32-bit images: the map draws thousands of counters.
void CopyPixels(QImage& dest, const QImage& src, const QRect& from, QPoint to, const QRect& clip) {
  const QPoint shift = to - from.topLeft();
  const QRect r = QRect(to, from.size()) & clip & dest.rect() & src.rect().translated(shift);
  if (r.isEmpty()) return;
  const size_t bytes = static_cast<size_t>(r.width()) * 4;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    std::memcpy(dest.scanLine(y) + r.left() * 4, src.constScanLine(y - shift.y()) + (r.left() - shift.x()) * 4, bytes);
  }
}

void FillPixels(QImage& dest, const QRect& area, QRgb colour, const QRect& clip) {
  const QRect r = area & clip & dest.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(dest.scanLine(y));
    std::fill(line + r.left(), line + r.right() + 1, colour);
  }
}

bool ThirtyTwoBit(const QImage& image) { return image.depth() == 32; }

}  // namespace

void DrawCounterFigures(QImage& dest, const QImage& strip, int zoom, const std::array<int, 3>& values, QPoint at,
                        const QRect& clip) {
  if (zoom < 2 || zoom > 3 || !ThirtyTwoBit(dest)) return;
  const QImage source = ThirtyTwoBit(strip) ? strip : strip.convertToFormat(QImage::Format_RGB32);
  const FigureLayout& l = Layouts[zoom - 2];
  QPoint x = at + l.First;
  for (size_t i = 0; i < values.size(); ++i) {
    const int d = std::clamp(values[i], 0, 9);
    CopyPixels(dest, source, QRect(QPoint(l.Pitch * d, 0), l.Digit), x, clip);
    x.rx() += l.Digit.width();
    // The last digit gets a white edge of its own; the others a gap with a dash.
    const bool last = i + 1 == values.size();
    const int gap = last ? 1 : l.DashWidth;
    FillPixels(dest, QRect(x, QSize(gap, l.Digit.height())), qRgb(255, 255, 255), clip);
    if (!last) FillPixels(dest, l.Dash.translated(x), qRgb(0, 0, 0), clip);
    x.rx() += gap;
  }
}

}  // namespace app
