#pragma once
// The texts, captions and sounds of the game message box, the colours of the command
// bar, the turn message and the message delay: plain data for the windows that show them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Frontend.h"

namespace ov {

struct Game;

// Message box kinds.
enum MsgKind : int {
  MsgSaveChanges = 1,
  MsgKeepTerrainFill = 7,
  MsgScenarioName = 10,
  MsgFactionNames = 12,
  MsgNoFactionUnits = 13,
  MsgReinforcements = 20,
  MsgLeaderDestroyed = 21,
  MsgCombatReport = 22,
  MsgPBEMGenerated = 24,
  MsgSaveGame = 25,  // the battle in play, as against kind 1's scenario in the editor
};

inline constexpr int MaxReinfHexes = 24;

// Message box modes: "Ok" alone, "Yes" and "No", or "Yes", "No" and "Cancel".
inline constexpr int MsgModeOk = 1;
inline constexpr int MsgModeYesNo = 2;
inline constexpr int MsgModeYesNoCancel = 3;

// What the game message box shows for one call.
struct MsgBoxContent {
  std::string Caption;
  std::string Text;
  int Sound = 0;          // 0: none
  bool Log = false;       // the text also goes to the action log
  bool YesNo = false;     // Yes and No buttons, else one "Ok" button
};

// The box for kind and mode. text is what the caller left in the shared text (kind 22 shows
// it unchanged; every other kind brings its own). Kinds 20 and 21 are built by the functions
// below and passed in as text. An unknown kind shows text with an empty caption.
MsgBoxContent MsgBoxFor(int mode, int kind, const std::string& text);

// Shows the game message box of kind: the caption and text come from the kind (text is what
// the caller built), and kinds 20 and 21 also go to the action log.
MsgResult ShowGameMsgBox(Frontend& fe, int mode, int kind, const std::string& text);

// Kind 20: the arrival hexes of the side-turn's reinforcements, as hex labels in list order.
std::string ReinforcementsText(const std::vector<std::string>& hexLabels);
// Kind 21: the loss of a leader unit.
std::string LeaderDestroyedText(const Game& g, int32_t leaderUnit);

// The command bar's text colour for a colour kind, as 0xRRGGBB; nothing for a kind outside
// 0..6, which keeps the colour last set.
std::optional<uint32_t> StatusColour(int kind);

// The turn message of the side-turn that begins.
struct TurnMessage {
  std::string SideText;    // side name and a blank
  std::string TurnText;    // "Turn: n of m "
  std::string Picture;     // file in "bmps"
  bool ResetLog = false;   // the action log restarts with these lines
  // Against the computer the player's side-turn keeps what the log holds of the computer's
  // side-turn just before, and these lines follow it.
  bool KeepLog = false;
  // A player's side only: how many of its units are out of command and supply this side-turn
  // ("Out of C/S: n units", empty for none), and one action log line for each of them.
  std::string OutOfSupplyText;
  std::vector<std::string> OutOfSupplyLines;
};
TurnMessage TurnMessageFor(const Game& g);
inline constexpr int TurnMessageMs = 3450;

// The message delay dialog: one step up or down within 0..10 seconds, and its label.
void StepMsgDelay(Game& g, bool up);
std::string MsgDelayLabel(const Game& g);

// The turn panel: "Turn: 03/12".
std::string TurnPanelText(const Game& g);
// The turn panel while a past side-turn is replayed: "Replay: 03/12", the turn replayed.
std::string ReplayTurnPanelText(const Game& g);

}  // namespace ov
