#pragma once
// The pictures of the terrain symbols of the default set. Each is a transparent cell-sized
// layer whose opaque pixels lie inside the hex; the symbol sheet and the mask are made from it.

#include <QImage>

#include "state/DefaultSymbols.h"

namespace assetgen {

QImage DrawTerrainSymbol(const ov::defsym::TerrainSymbolInfo& info, int zoom);

// The parts, by kind of symbol.
QImage DrawArea(ov::defsym::TerrainLook look, int zoom);  // primary terrain and overlays
QImage DrawSettlement(ov::defsym::TerrainLook look, int zoom);
QImage DrawLine(ov::defsym::LineKind kind, unsigned sides, int zoom);
QImage DrawBridge(bool rail, int dir, int zoom);
QImage DrawMarker(ov::defsym::TerrainLook look, int zoom);

}  // namespace assetgen
