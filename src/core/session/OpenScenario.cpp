#include "session/OpenScenario.h"

#include <utility>

#include "files/LoadSymbolSet.h"
#include "files/ScenarioFile.h"
#include "mapview/MapGeometry.h"
#include "reports/WindowCaption.h"
#include "rules/HexStacks.h"
#include "state/Text.h"

namespace ov {

namespace {

bool NoMap(const Game& g, Frontend& fe) {
  fe.ShowNoMap();
  fe.SetCaption(WindowCaption(g));
  return false;
}

}  // namespace

bool OpenScenario(Game& g, Frontend& fe, const std::string& path, bool forGame) {
  fe.ShowNoMap();
  g.View.MapLoaded = false;
  std::unique_ptr<Game> loaded = LoadScenarioFile(path, fe);
  if (!loaded) return false;

  std::optional<StagedSymbolSet> set = StageSymbolSet(g, fe, std::string(TextOf(loaded->Hdr.SymSetName)), path);
  if (!set) return NoMap(g, fe);

  AdoptScenario(g, std::move(*loaded));
  g.ScnPath = path;
  AdoptSymbolSet(g, fe, std::move(*set));
  g.View.MapLoaded = true;
  g.View.EditorOn = !forGame;
  // Changes the editor held are behind: the scenario is as its file has it.
  g.View.ScenarioDirty = false;
  // A battle begun from a scenario has no saved game yet.
  g.GameTitled = false;
  fe.SetCaption(WindowCaption(g));
  SortHexStacksByType(g, 1);
  SortHexStacksByType(g, SortByLeader);
  SetZoomView(g, 2);
  fe.ShowLoadedMap(!forGame);
  fe.CommandsChanged();
  return true;
}

}  // namespace ov
