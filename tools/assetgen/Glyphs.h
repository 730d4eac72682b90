#pragma once
// The glyph bitmaps of the counters: "alpha3.bmp" (7 x 10 digits, digit d at x = 6d) and
// "alpha4.bmp" (10 x 14 digits at x = 10d, and the 30 x 5 size bars at x = 101,
// y = 7 (size - 1)). Black on white, so that they read on the white bands of the counters
// whether they are copied plainly or ANDed.

#include <QImage>

namespace assetgen {

QImage Alpha3();
QImage Alpha4();

}  // namespace assetgen
