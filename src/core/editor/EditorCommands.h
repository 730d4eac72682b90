#pragma once
// The editor's commands as plain data: the click mode a tool command chooses with its
// command-bar text, whether the editor's commands that follow the scenario are enabled,
// and saving.

#include <optional>
#include <span>
#include <string>

#include "editor/EditHistory.h"
#include "frontend/Commands.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// The map-click modes of the editor's tools.
enum EditorModes : int32_t {
  ModePlacePrimary = 1,
  ModeAddSecondary = 2,
  ModeFillPrimary = 3,
  ModeMapText = 4,
  ModeCities = 6,
  ModeAirField = 7,
  ModeBridges = 10,
  ModeRailBridges = 11,
  ModeFort = 12,
  ModeBombDamage = 13,
  ModeHexValue = 14,
};

inline constexpr int32_t MaxHexVP = 200;

struct EditorTool {
  int32_t Mode;
  const char* Status;  // the mode's name in the command bar
};

// The click mode command c chooses; nothing for a command that chooses none.
std::optional<EditorTool> ToolOf(Cmd c);

// Whether a command that follows the scenario in the editor is enabled: undo and redo when
// there is a step to take back or give again, "Clear Mode" while a mode is chosen. Nothing
// for the other commands.
std::optional<bool> EditorCommandEnabled(const Game& g, const EditHistory& h, Cmd c);

// The captions of the undo and redo items, naming the step they act on.
std::string UndoCaption(const EditHistory& h);
std::string RedoCaption(const EditHistory& h);

// The flag tools: a click toggles the hex's airfield, fortification or bomb damage. False
// for a mode that toggles no flag or a hex off the map.
bool ToggleHexFlag(Game& g, int32_t mode, int32_t hex);

// "Set Hex Value": the victory points of hex, 0..200. False (nothing changes) for a value
// out of range or a hex off the map.
bool SetHexValue(Game& g, int32_t hex, int32_t vp);
std::string HexValueLabel(int32_t vp);

// The special markers the marker dialog assigns, entries 1..10 of SpecSym, with their
// captions; entries 5 and 6 are shown but cannot be chosen.
struct SpecialMarker {
  int Entry;
  const char* Caption;
  bool Choosable;
};
std::span<const SpecialMarker> SpecialMarkers();
// Assigns terrain symbol sym to a choosable marker entry. False (nothing changes) otherwise.
bool SetSpecialSymbol(Game& g, int entry, int32_t sym);

// "Save Scenario": writes the scenario to its own file. Only a written scenario counts
// as saved; a failed write leaves the old file whole and the changes unsaved.
bool SaveScenario(Game& g, Frontend& fe);
// "Save Scenario As...": the same to path, which becomes the scenario's file.
bool SaveScenarioAs(Game& g, Frontend& fe, const std::string& path);

}  // namespace ov
