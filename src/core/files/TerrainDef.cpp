/*
 * Loads the terrain classification in two stages, so that a damaged file never leaves half its
 * records in the table. DecodeTerrainDef reads the records into a vector of its own and replaces
 * the table only when all of them pass. ReadTerrainDef fetches the bytes and, on failure, empties
 * the table and warns.
 */
#include "files/TerrainDef.h"

#include <algorithm>

#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "state/Vocab.h"

namespace ov {

namespace {

const char* const DefFile = "OVTERRAIN.DEF";

void ClearClassification(Game& g) {
  std::fill(g.TerSymTable.begin(), g.TerSymTable.end(), TerSymRec{});
  g.TerSymCount = 0;
}

}  // namespace

bool DecodeTerrainDef(std::span<const uint8_t> bytes, Game& g) {
  ItemReader r(bytes);
  const int32_t count = r.ReadFileInt();
  if (count < 0 || count > MaxTerSyms) return false;
  std::vector<TerSymRec> records(static_cast<size_t>(count));
  for (TerSymRec& t : records) {
    t.TerType = r.ReadFileInt();
    t.TerSideCount = r.ReadFileInt();
    for (int32_t& side : t.TerSide) side = r.ReadFileInt();
    if (t.TerType < 0 || t.TerType >= TerrainTypeCount) return false;
  }
  if (!r.Ok() || !r.AtEnd()) return false;
  // Entries past count go back to blank, so none survive from a longer table loaded before.
  ClearClassification(g);
  std::copy(records.begin(), records.end(), g.TerSymTable.begin());
  g.TerSymCount = count;
  return true;
}

bool ReadTerrainDef(Game& g, Frontend& fe) {
  const auto bytes = ReadWholeFile(FindCaseInsensitive(g.AppDir, DefFile));
  if (!bytes) {
    ClearClassification(g);
    fe.MessageBox("Warning", "Could not open the terrain definition OVTERRAIN.DEF.");
    return false;
  }
  if (!DecodeTerrainDef(*bytes, g)) {
    // A failed decode leaves the old table in place, so it is emptied here.
    ClearClassification(g);
    fe.MessageBox("Warning", "The terrain definition OVTERRAIN.DEF is damaged.");
    return false;
  }
  return true;
}

}  // namespace ov
