#pragma once
// The sheets of a symbol set being loaded, kept aside while the core checks the whole set
// and then handed to the map renderer in one piece.

#include <QString>
#include <optional>

#include "MapRenderer.h"
#include "frontend/Frontend.h"

namespace app {

class SheetStaging {
 public:
  // Loads a sheet aside in the renderer's form (32-bit; masks black where opaque).
  std::optional<ov::SheetSize> Stage(ov::SheetKind kind, int zoom, const QString& path);
  // The sheets kept aside, leaving none.
  SymbolSheets Take();
  void Discard() { Staged = {}; }

 private:
  SymbolSheets Staged;
};

}  // namespace app
