#pragma once
// Proof pictures of the symbol set for people to look at: every terrain and unit symbol at
// zoom levels 2 and 3, and a small map with roads, rails and rivers crossing several hexes,
// drawn the way the map renderer draws (masks ANDed, symbols ORed).

#include <QImage>
#include <string>

#include "SymbolSet.h"

namespace assetgen {

bool WriteContactSheets(const BuiltSet& set, const QImage& alpha3, const QImage& alpha4, const std::string& dir);

// A montage of the pictures of "bmps" and "photos" as written under runDir.
bool WritePictureMontage(const std::string& runDir, const std::string& dir);

// Draws one symbol from a sheet through its mask at (x, y), as the renderer does.
void DrawThroughMask(QImage& canvas, const QImage& sheet, const SheetRect& at, const QImage& maskSheet,
                     const SheetRect* maskAt, int x, int y);

}  // namespace assetgen
