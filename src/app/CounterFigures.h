#pragma once
// The strength figures on a counter at the two largest zoom levels: attack, defence and
// movement drawn apart with a dash between them (8-5-9), so that they do not read as one number.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>

namespace app {

// Draws the three values (each clamped to 0..9) from the digit strip of zoom level 2
// ("alpha3.bmp") or 3 ("alpha4.bmp") onto dest, relative to the counter's top-left corner at,
// touching nothing outside clip.
void DrawCounterFigures(QImage& dest, const QImage& strip, int zoom, const std::array<int, 3>& values, QPoint at,
                        const QRect& clip);

}  // namespace app
