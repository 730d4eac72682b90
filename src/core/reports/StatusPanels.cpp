#include "reports/StatusPanels.h"

#include "rules/UnitKinds.h"
#include "state/Game.h"

namespace ov {

PanelText ScorePanel(const Game& g) {
  // Whoever watches the other side's side-turn sees the score as it stands for themselves.
  const int32_t side = g.View.ViewerSide != 0 ? g.View.ViewerSide : g.Play.CurSide;
  if (side != SideGerman && side != SideSoviet) return {"Score:-", PanelColour::White};
  const int32_t own = g.Play.ScoreTable[static_cast<size_t>(side)];
  const int32_t other = g.Play.ScoreTable[static_cast<size_t>(side == SideGerman ? SideSoviet : SideGerman)];
  const int32_t score = own - other;
  if (score > 0) return {"Score: +" + std::to_string(score), PanelColour::Lime};
  return {"Score: " + std::to_string(score), score < 0 ? PanelColour::Red : PanelColour::White};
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
