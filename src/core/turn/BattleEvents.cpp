/*
 * Appends to the two lists kept in PlayState, the events and the side-turn history, stamping each
 * entry from the turn in play.
 */
#include "turn/BattleEvents.h"

#include <utility>

#include "rules/MapSearches.h"
#include "views/WeatherName.h"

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

void NoteSideTurnEnd(Game& g) {
  const PlayState& p = g.Play;
  // Must run before turn, side or weather move on, since it reads them here.
  g.Play.TurnHistory.push_back({p.CurTurn, p.CurSide, p.Weather, HeldVictoryPoints(g)});
}

std::string WeatherEventText(int32_t weather) { return "Weather: " + WeatherName(weather); }

}  // namespace ov
