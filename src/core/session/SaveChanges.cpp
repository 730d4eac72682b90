#include "session/SaveChanges.h"

#include "files/BundledBattles.h"
#include "files/ScenarioFile.h"
#include "frontend/Frontend.h"
#include "reports/Messages.h"
#include "state/Game.h"

namespace ov {

bool OfferToSaveScenario(Game& g, Frontend& fe, const std::function<std::string()>& chooseSavePath) {
  if (!g.View.MapLoaded || !g.View.EditorOn || !g.View.ScenarioDirty) return true;
  const MsgResult answer = ShowGameMsgBox(fe, MsgModeYesNoCancel, MsgSaveChanges, "");
  if (answer == MsgResult::Cancel) return false;
  // No: the changes go with the scenario the caller replaces; until then they stay unsaved.
  if (answer != MsgResult::Ok) return true;
  // A battle that came with the program is saved as a file of the player's own.
  const bool choose = g.ScnPath.empty() || HasBundledBattleName(g, g.ScnPath);
  const std::string path = choose ? chooseSavePath() : g.ScnPath;
  if (path.empty()) return false;
  g.SavePath = path;
  if (!WriteScenario(g, fe)) return false;
  g.ScnPath = path;
  g.View.ScenarioDirty = false;
  return true;
}

}  // namespace ov
