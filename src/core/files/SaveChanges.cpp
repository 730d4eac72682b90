#include "files/SaveChanges.h"

#include "files/ScenarioFile.h"
#include "frontend/Frontend.h"
#include "reports/Messages.h"
#include "state/Game.h"

namespace ov {

void OfferToSaveScenario(Game& g, Frontend& fe, const std::function<std::string()>& chooseSavePath) {
  if (!g.View.MapLoaded || !g.View.ScenarioDirty) return;
  if (ShowGameMsgBox(fe, 2, MsgSaveChanges, "") != MsgResult::Ok) return;
  const bool untitled = g.ScnPath.empty();
  const std::string path = untitled ? chooseSavePath() : g.ScnPath;
  if (!path.empty()) {
    g.SavePath = path;
    if (WriteScenario(g, fe) && untitled) g.ScnPath = path;
  }
  g.View.ScenarioDirty = false;
}

}  // namespace ov
