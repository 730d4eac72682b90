#include "turn/BattleEvents.h"

#include <utility>

namespace ov {

void NoteEvent(Game& g, EventKind kind, int32_t side, int32_t hex, int32_t knownTo, std::string text) {
  BattleEvent e;
  e.Turn = g.Play.CurTurn;
  e.Side = side;
  e.Kind = kind;
  e.Hex = hex;
  e.KnownTo = knownTo;
  e.Text = std::move(text);
  g.Play.Events.push_back(std::move(e));
}

std::string WeatherEventText(int32_t weather) {
  switch (weather) {
    case WxOvercast: return "Weather: Overcast";
    case WxRain: return "Weather: Rain";
    case WxHeavyRain: return "Weather: Heavy Rain";
    default: return "Weather: Clear";
  }
}

}  // namespace ov
