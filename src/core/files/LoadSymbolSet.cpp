#include "files/LoadSymbolSet.h"

#include <utility>

#include "files/DiskFiles.h"
#include "files/SymbolSetFile.h"
#include "state/Text.h"

namespace ov {

namespace {

struct SheetKindInfo {
  SheetKind Kind;
  const char* Suffix;
  const char* Failure;
  std::vector<SymbolRec> SymbolSet::*Symbols;
};

// In the order they are loaded.
const SheetKindInfo SheetKinds[] = {
    {SheetKind::Unit, "-u", "Unit File Load Error.", &SymbolSet::UnitSymbols},
    {SheetKind::Terrain, "-t", "Terrain File Load Error.", &SymbolSet::TerSymbols},
    {SheetKind::Mask, "-m", "Mask File Load Error.", &SymbolSet::MaskSymbols},
};

// The first symbol that does not lie wholly on the sheet of zoom level z; -1 when none.
int32_t SymbolOffSheet(const std::vector<SymbolRec>& symbols, int z, SheetSize size) {
  for (size_t i = 0; i < symbols.size(); ++i) {
    const SymbolRec& s = symbols[i];
    if (s.SymRight[z] >= size.Width || s.SymBottom[z] >= size.Height) return static_cast<int32_t>(i);
  }
  return -1;
}

// Has the window load every sheet of one kind; false after the kind's message.
bool StageSheets(Frontend& fe, const std::string& folder, const std::string& name, const SymbolSet& set,
                 const SheetKindInfo& kind) {
  const std::vector<SymbolRec>& symbols = set.*kind.Symbols;
  if (symbols.empty()) return true;
  for (int z = 0; z < ZoomLevels; ++z) {
    const std::string file = name + kind.Suffix + std::to_string(z + 1) + ".bmp";
    const std::optional<SheetSize> size = fe.StageSymbolSheet(kind.Kind, z, FindCaseInsensitive(folder, file));
    if (!size) {
      fe.MessageBox("Warning", "Could not load the sheet " + file + ".");
      fe.MessageBox("Warning", kind.Failure);
      return false;
    }
    if (const int32_t off = SymbolOffSheet(symbols, z, *size); off >= 0) {
      fe.MessageBox("Warning", "Symbol " + std::to_string(off) + " does not lie on the sheet " + file + ".");
      fe.MessageBox("Warning", kind.Failure);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string SymbolSetFolder(const Game& g, const std::string& scenarioPath, const std::string& name) {
  if (!scenarioPath.empty() && IsPlainFileName(name)) {
    const std::string beside = FolderPart(scenarioPath);
    if (FileExists(FindCaseInsensitive(beside, name + ".set"))) return beside;
  }
  return BattlesFolder(g);
}

bool ReadSetFile(Frontend& fe, const std::string& folder, const std::string& name, SymbolSet& set) {
  const std::optional<std::vector<uint8_t>> bytes =
      IsPlainFileName(name) ? ReadWholeFile(FindCaseInsensitive(folder, name + ".set")) : std::nullopt;
  if (!bytes) {
    fe.MessageBox("Warning", "Could not open the symbol SET file.");
    return false;
  }
  std::string error;
  if (!DecodeSetFile(*bytes, set, error)) {
    fe.MessageBox("Warning", error);
    return false;
  }
  return true;
}

std::optional<StagedSymbolSet> StageSymbolSet(const Game& g, Frontend& fe, const std::string& name,
                                              const std::string& scenarioPath) {
  // Every file of the set comes from the one folder its description was found in.
  const std::string folder = SymbolSetFolder(g, scenarioPath, name);
  StagedSymbolSet staged;
  if (!ReadSetFile(fe, folder, name, staged.Set)) {
    fe.MessageBox("Warning", "SYM File Load Error.");
    return std::nullopt;
  }
  for (const SheetKindInfo& kind : SheetKinds) {
    if (!StageSheets(fe, folder, name, staged.Set, kind)) {
      fe.DiscardSymbolSheets();
      return std::nullopt;
    }
  }
  // The order file is optional: without a sound one the lists show the symbols in number order.
  const auto order = ReadWholeFile(FindCaseInsensitive(folder, name + ".sdx"));
  if (!order ||
      !DecodeSymbolOrder(std::string_view(reinterpret_cast<const char*>(order->data()), order->size()), staged.Set)) {
    IdentitySymbolOrder(staged.Set);
  }
  staged.SymCell = SymCellOf(staged.Set);
  return staged;
}

void AdoptSymbolSet(Game& g, Frontend& fe, StagedSymbolSet&& staged) {
  g.Sym = std::move(staged.Set);
  g.View.SymCell = staged.SymCell;
  SetHexCellSizes(g);
  fe.CommitSymbolSheets();
}

bool LoadSymbolSet(Game& g, Frontend& fe) {
  std::optional<StagedSymbolSet> staged = StageSymbolSet(g, fe, std::string(TextOf(g.Hdr.SymSetName)), g.ScnPath);
  if (!staged) return false;
  AdoptSymbolSet(g, fe, std::move(*staged));
  return true;
}

}  // namespace ov
