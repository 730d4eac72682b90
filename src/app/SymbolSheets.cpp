/*
 * Keeps two sets of pictures so that a set that fails halfway never disturbs the one being drawn
 * from. Stage fills the spare set slot by slot, then either Commit swaps it in whole or Discard
 * drops it.
 */
#include "SymbolSheets.h"

#include <utility>

namespace app {

namespace {
size_t KindIndex(ov::SheetKind kind) { return static_cast<size_t>(kind); }
}  // namespace

std::optional<ov::SheetSize> SymbolSheets::Stage(ov::SheetKind kind, int zoom, const QString& path) {
  if (zoom < 0 || zoom >= 4) return std::nullopt;
  QImage picture(path);
  if (picture.isNull()) return std::nullopt;
  picture = picture.convertToFormat(kind == ov::SheetKind::Mask ? QImage::Format_Mono : QImage::Format_RGB16);
  if (picture.isNull()) return std::nullopt;
  const ov::SheetSize size{picture.width(), picture.height()};
  Staged[KindIndex(kind)][static_cast<size_t>(zoom)] = std::move(picture);
  return size;
}

void SymbolSheets::Commit() {
  // Slots that weren't staged become null here too, since nothing of the old set is kept.
  Current = std::move(Staged);
  Staged = {};
}

void SymbolSheets::Discard() { Staged = {}; }

const QImage& SymbolSheets::Sheet(ov::SheetKind kind, int zoom) const {
  return Current[KindIndex(kind)][static_cast<size_t>(zoom)];
}

}  // namespace app
