#include "files/OpenScenario.h"

#include <utility>

#include "files/DiskFiles.h"
#include "files/LoadSymbolSet.h"
#include "files/ScenarioFile.h"
#include "files/SymbolSetFile.h"
#include "mapview/MapGeometry.h"
#include "rules/HexStacks.h"
#include "state/Text.h"

namespace ov {

namespace {

const char* const NoMapCaption = "Ordavin ";

bool NoMap(Frontend& fe) {
  fe.ShowNoMap();
  fe.SetCaption(NoMapCaption);
  return false;
}

}  // namespace

bool OpenScenario(Game& g, Frontend& fe, const std::string& path, bool forGame) {
  fe.ShowNoMap();
  g.View.MapLoaded = false;
  std::unique_ptr<Game> loaded = LoadScenarioFile(path, fe);
  if (!loaded) return false;

  // The set is loaded from "Battles", but it must also lie beside the scenario.
  const std::string setName(TextOf(loaded->Hdr.SymSetName));
  if (!IsPlainFileName(setName) || !FileExists(FindCaseInsensitive(FolderPart(path), setName + ".set"))) {
    fe.MessageBox("Warning", "Could not open the symbol SET file.");
    fe.MessageBox("Warning", "SYM File Load Error.");
    return NoMap(fe);
  }
  std::optional<StagedSymbolSet> set = StageSymbolSet(g, fe, setName);
  if (!set) return NoMap(fe);

  AdoptScenario(g, std::move(*loaded));
  g.ScnPath = path;
  AdoptSymbolSet(g, fe, std::move(*set));
  g.View.MapLoaded = true;
  g.View.EditorOn = !forGame;
  fe.SetCaption(std::string(TextOf(g.Hdr.ScenarioName)) + " " + (forGame ? "" : " [Editor] "));
  SortHexStacksByType(g, 1);
  SortHexStacksByType(g, SortByLeader);
  SetZoomView(g, 2);
  fe.ShowLoadedMap(!forGame);
  fe.CommandsChanged();
  return true;
}

}  // namespace ov
