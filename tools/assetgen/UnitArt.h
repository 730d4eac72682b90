#pragma once
// The unit counters of the default set: NATO-style pictures on the side's colour, with white
// bands where the renderer lays the size bar and the strength digits.

#include <QImage>

#include "state/DefaultSymbols.h"

namespace assetgen {

// True when pixel (x, y) of a counter of this zoom level belongs to the counter's shape.
bool InCounter(int zoom, int x, int y);

// A counter-sized picture, opaque inside the counter shape and transparent outside.
QImage DrawCounter(const ov::defsym::UnitSymbolInfo& info, int zoom);

}  // namespace assetgen
