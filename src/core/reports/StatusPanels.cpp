#include "reports/StatusPanels.h"

#include "rules/BattleOver.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "state/Game.h"

namespace ov {

namespace {

// The watching side (against the computer the player's, through the computer's side-turn too);
// once a battle's play has stopped, the player's side against the computer, else the first
// side: the final score stays readable.
int32_t ScoreSide(const Game& g) {
  // Whoever watches the other side's side-turn sees the score as it stands for themselves.
  if (g.View.ViewerSide != 0) return g.View.ViewerSide;
  if (g.Play.CurSide == SideGerman || g.Play.CurSide == SideSoviet) return WatchingSide(g);
  if (!g.View.MapLoaded || g.View.EditorOn) return 0;
  return g.Set.ComputerSide == SideGerman ? SideSoviet : SideGerman;
}

}  // namespace

PanelText ScorePanel(const Game& g) {
  const int32_t side = ScoreSide(g);
  if (side != SideGerman && side != SideSoviet) return {"Score:-", PanelColour::White};
  const int32_t own = g.Play.ScoreTable[static_cast<size_t>(side)];
  const int32_t other = g.Play.ScoreTable[static_cast<size_t>(side == SideGerman ? SideSoviet : SideGerman)];
  const int32_t score = own - other;
  // A battle played out shows its score as final.
  const std::string label = BattleOver(g) ? "Final Score: " : "Score: ";
  if (score > 0) return {label + "+" + std::to_string(score), PanelColour::Lime};
  return {label + std::to_string(score), score < 0 ? PanelColour::Red : PanelColour::White};
}

PanelText WeatherPanel(const Game& g) {
  switch (g.Play.Weather) {
    case WxOvercast: return {"Overcast"};
    case WxRain: return {"Rain"};
    case WxHeavyRain: return {"Hvy Rain"};
    default: return {"Clear"};
  }
}

PanelText CmdModePanel(const Game& g) { return {g.Play.CmdMode == CmdUnit ? "Mode:Unit" : "Mode:Stack"}; }

}  // namespace ov
