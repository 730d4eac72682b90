/*
 * Builds the main window's title from the state of the game; the cases without a map and in the
 * editor return early, so the file name and the battle-over mark appear only in play.
 */
#include "reports/WindowCaption.h"

#include "files/DiskFiles.h"
#include "rules/BattleOver.h"
#include "state/Game.h"
#include "state/Text.h"

namespace ov {

std::string WindowCaption(const Game& g) {
  if (!g.View.MapLoaded) return "Ordavin";
  std::string caption(TextOf(g.Hdr.ScenarioName));
  if (g.View.EditorOn) return caption + " [Editor]";
  if (g.GameTitled && !g.SavedGamePath.empty()) caption += " - " + FileNamePart(g.SavedGamePath);
  if (BattleOver(g)) caption += " [Battle Over]";
  return caption;
}

}  // namespace ov
