#include "editor/ScenarioSettings.h"

#include "editor/NewMap.h"
#include "reports/Messages.h"
#include "state/Text.h"

namespace ov {

ScenarioSettings SettingsOf(const Game& g) {
  ScenarioSettings s;
  s.Name = std::string(TextOf(g.Hdr.ScenarioName));
  s.Side1 = std::string(TextOf(g.Hdr.Side1Name));
  s.Side2 = std::string(TextOf(g.Hdr.Side2Name));
  size_t lines = HistoryLines;
  while (lines > 0 && TextOf(g.Hdr.History[lines - 1]).empty()) --lines;
  for (size_t i = 0; i < lines; ++i) s.History.emplace_back(TextOf(g.Hdr.History[i]));
  s.Turns = NewMapTurns(g.Hdr.MaxTurns);
  return s;
}

bool ApplySettings(Game& g, Frontend& fe, const ScenarioSettings& s) {
  NewMapChoice c;
  c.Name = s.Name;
  c.Side1 = s.Side1;
  c.Side2 = s.Side2;
  c.Turns = s.Turns;
  c.Rows = c.Cols = MinMapSide;
  if (const int kind = NewMapRefusal(c)) {
    ShowGameMsgBox(fe, MsgModeOk, kind, "");
    return false;
  }
  if (const std::string e = NewMapRangeError(c); !e.empty()) {
    fe.MessageBox("Warning", e);
    return false;
  }
  ScenarioHeader& h = g.Hdr;
  SetText(h.ScenarioName, s.Name.substr(0, NewMapNameChars));
  SetText(h.Side1Name, s.Side1.substr(0, NewMapNameChars));
  SetText(h.Side2Name, s.Side2.substr(0, NewMapNameChars));
  for (size_t i = 0; i < HistoryLines; ++i) SetText(h.History[i], i < s.History.size() ? s.History[i] : "");
  h.MaxTurns = s.Turns;
  g.View.ScenarioDirty = true;
  fe.PlaySoundNo(1, SoundMode::Async);
  return true;
}

}  // namespace ov
