#pragma once
// The picture sheets of the symbol set in use, one per kind and zoom level, and the ones
// being loaded for the next set until the core has found the whole set good.

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "frontend/Frontend.h"

namespace app {

class SymbolSheets {
 public:
  // Loads a sheet aside: terrain and unit sheets as 16-bit pictures, masks as 1-bit.
  std::optional<ov::SheetSize> Stage(ov::SheetKind kind, int zoom, const QString& path);
  void Commit();
  void Discard();

  // The sheet in use; a null image when the set has none of that kind.
  const QImage& Sheet(ov::SheetKind kind, int zoom) const;

 private:
  using Levels = std::array<QImage, 4>;
  std::array<Levels, 3> Current;
  std::array<Levels, 3> Staged;
};

}  // namespace app
