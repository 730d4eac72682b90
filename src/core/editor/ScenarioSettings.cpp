/*
 * Reads the battle's names, description and length out of the header and writes edited ones back.
 * ApplySettings borrows the new-map checks by filling a NewMapChoice, and changes the header once
 * both have passed. It does not ask about late reinforcements: a caller that shortens the battle
 * has to call LateReinforcementsAccepted first.
 */
#include "editor/ScenarioSettings.h"

#include "editor/NewMap.h"
#include "reports/Messages.h"
#include "state/Text.h"

namespace ov {

namespace {

// The reinforcements a battle of turns turns would never see arrive, in table order.
std::vector<int32_t> ReinforcementsAfter(const Game& g, int32_t turns) {
  std::vector<int32_t> late;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    // Units marked NeverTurn are not due at all, so a shorter battle takes nothing from them.
    if (u.EntryTurn > turns && u.EntryTurn != NeverTurn) late.push_back(n);
  }
  return late;
}

}  // namespace

bool LateReinforcementsAccepted(const Game& g, Frontend& fe, int32_t turns) {
  // An equal or longer battle cuts off nobody, so no units are scanned and nothing is asked.
  if (turns >= g.Hdr.MaxTurns) return true;
  const std::vector<int32_t> late = ReinforcementsAfter(g, turns);
  if (late.empty()) return true;
  const UnitRec& first = g.Unit(late.front());
  const std::string count = late.size() == 1 ? "1 reinforcement arrives" : std::to_string(late.size()) +
                                                                               " reinforcements arrive";
  const std::string text = count + " after turn " + std::to_string(turns) + " (the first: \"" +
                           std::string(TextOf(first.Name)) + "\" on turn " + std::to_string(first.EntryTurn) +
                           ") and would never enter the battle. Shorten the battle to " + std::to_string(turns) +
                           " turns?";
  // The Yes button comes back as Ok; every other answer keeps the old length.
  return fe.ShowMsgBox(MsgModeYesNo, 0, "Battle Length", text) == MsgResult::Ok;
}

ScenarioSettings SettingsOf(const Game& g) {
  ScenarioSettings s;
  s.Name = std::string(TextOf(g.Hdr.ScenarioName));
  s.Side1 = std::string(TextOf(g.Hdr.Side1Name));
  s.Side2 = std::string(TextOf(g.Hdr.Side2Name));
  // Counts back over empty lines at the end, while gaps inside the text stay: "a", "", "b", ""
  // gives three lines.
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
  // The map's size is not a setting; a size within the limits lets the shared range check judge
  // the turns alone.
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
  // Writes every line of the header, so a shorter description leaves no remains of the old one;
  // lines beyond HistoryLines are dropped.
  for (size_t i = 0; i < HistoryLines; ++i) SetText(h.History[i], i < s.History.size() ? s.History[i] : "");
  h.MaxTurns = s.Turns;
  g.View.ScenarioDirty = true;
  fe.PlaySoundNo(1, SoundMode::Async);
  return true;
}

}  // namespace ov
