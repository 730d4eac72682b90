/*
 * Loads sheet pictures into a set kept aside, one per kind and zoom level, until Take hands over
 * the whole set.
 */
#include "SheetStaging.h"

#include <QImage>
#include <utility>

namespace app {

std::optional<ov::SheetSize> SheetStaging::Stage(ov::SheetKind kind, int zoom, const QString& path) {
  if (zoom < 0 || zoom >= 4) return std::nullopt;
  QImage picture(path);
  // A failed load or conversion returns before the set is touched, so a sheet staged earlier in
  // that slot remains.
  if (picture.isNull()) return std::nullopt;
  picture = picture.convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) return std::nullopt;
  // The size is read before the picture is moved away.
  const ov::SheetSize size{picture.width(), picture.height()};
  const auto z = static_cast<size_t>(zoom);
  switch (kind) {
    case ov::SheetKind::Terrain:
      Staged.Terrain[z] = std::move(picture);
      break;
    case ov::SheetKind::Unit:
      Staged.Units[z] = std::move(picture);
      break;
    case ov::SheetKind::Mask:
      Staged.Masks[z] = std::move(picture);
      break;
  }
  return size;
}

SymbolSheets SheetStaging::Take() { return std::exchange(Staged, SymbolSheets{}); }

}  // namespace app
