/*
 * Supplies the words, sounds and colours that the message box, command bar, turn message and turn
 * panel show. Most functions only compute a result from the game or their arguments;
 * ShowGameMsgBox passes one on to the frontend and the log, and StepMsgDelay changes a setting.
 * Texts for reinforcements and a lost leader are built first by their own functions and then
 * handed to ShowGameMsgBox.
 */
#include "reports/Messages.h"

#include <algorithm>

#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"
#include "state/Preferences.h"
#include "state/Text.h"

namespace ov {

namespace {

constexpr int SoundClick = 1;
constexpr int SoundAlert = 16;
constexpr int SoundNews = 23;

struct FixedKind {
  int Kind;
  const char* Text;
  const char* Caption;
};

constexpr FixedKind FixedKinds[] = {
    {MsgSaveChanges, "Save changes to this battle?", "Save Changes?"},
    {MsgKeepTerrainFill, "Keep terrain fill changes?", "Keep Changes?"},
    {MsgScenarioName, "You must enter a scenario name.", "Scenario Name?"},
    {MsgFactionNames, "You must enter both faction names.", "Factions?"},
    {MsgNoFactionUnits, "Units for this faction have not been defined.", "Order of Battle"},
    {MsgPBEMGenerated, "Play by E-Mail File Generated.", "PBEM"},
    {MsgSaveGame, "Save the game in play before leaving it?", "Save Game?"},
};

// Colours of the windows' colour words, as 0xRRGGBB.
uint32_t FromColourWord(uint32_t bgr) {
  // Swaps the lowest and the third byte and keeps the middle one: 33023 is 0x0080FF and becomes
  // 0xFF8000.
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// Pads 0 to 9 only: 3 gives "03", while 12 and negative numbers stay as they are.
std::string TwoDigits(int32_t n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

MsgBoxContent MsgBoxFor(int mode, int kind, const std::string& text) {
  MsgBoxContent box;
  // Any mode but 1 has Yes and No, the one with Cancel included.
  box.YesNo = mode != 1;
  box.Sound = SoundAlert;
  box.Text = text;
  const auto fixed = std::find_if(std::begin(FixedKinds), std::end(FixedKinds),
                                  [kind](const FixedKind& f) { return f.Kind == kind; });
  // These kinds replace the caller's text, keep the alert sound and are not logged.
  if (fixed != std::end(FixedKinds)) {
    box.Text = fixed->Text;
    box.Caption = fixed->Caption;
    return box;
  }
  switch (kind) {
    case MsgReinforcements:
      box.Caption = "Reinforcements";
      box.Sound = SoundNews;
      box.Log = true;
      break;
    case MsgLeaderDestroyed:
      box.Caption = "Leader Destroyed";
      box.Sound = SoundNews;
      box.Log = true;
      break;
    case MsgCombatReport:
      box.Caption = "Combat Report";
      box.Sound = 0;
      break;
    default:
      break;
  }
  return box;
}

MsgResult ShowGameMsgBox(Frontend& fe, int mode, int kind, const std::string& text) {
  const MsgBoxContent box = MsgBoxFor(mode, kind, text);
  // Logged before the box is shown, so the line is in the log whatever the player answers.
  if (box.Log) fe.LogLine(box.Text);
  return fe.ShowMsgBox(mode, kind, box.Caption, box.Text);
}

std::string ReinforcementsText(const std::vector<std::string>& hexLabels) {
  std::string text = hexLabels.size() == 1 ? "Reinforcements have arrived at hex: "
                                           : "Reinforcements have arrived at hexes: ";
  // At most five labels are listed, and a "+" stands for the rest: seven hexes give five labels
  // and "+".
  const size_t shown = std::min<size_t>(hexLabels.size(), 5);
  for (size_t i = 0; i < shown; ++i) text += hexLabels[i] + " ";
  if (hexLabels.size() > 5) text += "+";
  return text;
}

std::string LeaderDestroyedText(const Game& g, int32_t leaderUnit) {
  const std::string name = g.ValidUnit(leaderUnit) ? std::string(TextOf(g.Unit(leaderUnit).Name)) : std::string();
  return "The " + name + " has been destroyed!";
}

std::optional<uint32_t> StatusColour(int kind) {
  switch (kind) {
    case 0: return 0xFFFFFF;
    case 1: return FromColourWord(2382293);
    case 2: return FromColourWord(16744448);
    case 3: return 0x00FF00;
    case 4: return 0xFF0000;
    case 5: return 0xC0C0C0;
    case 6: return FromColourWord(33023);
    default: return std::nullopt;
  }
}

TurnMessage TurnMessageFor(const Game& g) {
  TurnMessage m;
  const bool german = g.Play.CurSide == 1;
  m.SideText = std::string(german ? TextOf(g.Hdr.Side1Name) : TextOf(g.Hdr.Side2Name)) + " ";
  m.Picture = german ? "WSTTRN.BMP" : "ESTTRN.BMP";
  // CurTurn can run past the last turn when the battle ends, so the number shown is capped: turn
  // 13 of 12 reads "12 of 12". ResetLog compares the uncapped turn.
  const int32_t shown = std::min(g.Play.CurTurn, g.Hdr.MaxTurns);
  m.TurnText = "Turn: " + std::to_string(shown) + " of " + std::to_string(g.Hdr.MaxTurns) + " ";
  m.ResetLog = g.Play.CurTurn <= g.Hdr.MaxTurns;
  // The Soviet side moves first in every turn.
  const bool afterGerman = g.Set.ComputerSide == SideGerman && g.Play.CurSide == SideSoviet && g.Play.CurTurn > 1;
  const bool afterSoviet = g.Set.ComputerSide == SideSoviet && g.Play.CurSide == SideGerman;
  // The log is kept only when the computer has just played. A Soviet player's turn 1 opens the
  // battle, with no computer side-turn before it, hence the test for a turn above 1.
  m.KeepLog = afterGerman || afterSoviet;
  // The computer's units are none of the player's business.
  if (g.Play.CurSide == g.Set.ComputerSide) return m;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    // CSSrc 0 marks a unit out of command and supply. Only active units standing on the map are
    // listed, so HexLabel gets a valid hex.
    if (u.Side != g.Play.CurSide || u.Status != StActive || u.CSSrc != 0 || !g.ValidHex(u.Hex)) continue;
    m.OutOfSupplyLines.push_back("Out of C/S: " + std::string(TextOf(u.Name)) + " at " + HexLabel(g, u.Hex) + ", " +
                                 std::to_string(u.MPLeft) + " of " + std::to_string(u.MPAllow) + " MP");
  }
  const size_t count = m.OutOfSupplyLines.size();
  if (count > 0) m.OutOfSupplyText = "Out of C/S: " + std::to_string(count) + (count == 1 ? " unit" : " units");
  return m;
}

void StepMsgDelay(Game& g, bool up) {
  int32_t& d = g.Set.MsgDelay;
  // The delay is in milliseconds and moves by one second: 3000 goes to 4000 or 2000. At either
  // limit a further step does nothing.
  if (up && d < MaxMsgDelay) d += 1000;
  if (!up && d > 0) d -= 1000;
}

std::string MsgDelayLabel(const Game& g) { return "Seconds: " + std::to_string(g.Set.MsgDelay / 1000); }

std::string TurnPanelText(const Game& g) {
  return "Turn: " + TwoDigits(std::min(g.Play.CurTurn, g.Hdr.MaxTurns)) + "/" + TwoDigits(g.Hdr.MaxTurns);
}

std::string ReplayTurnPanelText(const Game& g) {
  // Reads the turn from the game passed in, so during a replay that must be the game as replayed.
  return "Replay: " + TwoDigits(std::min(g.Play.CurTurn, g.Hdr.MaxTurns)) + "/" + TwoDigits(g.Hdr.MaxTurns);
}

}  // namespace ov
