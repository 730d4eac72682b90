#pragma once
// The commands of the Army and Command menus that work on the selection: the command mode,
// walking a side's units in command order, centring, the next unit of a hex, bringing
// leaders, HQs or air units to the top, and boarding and leaving the rail system.

#include <cstdint>
#include <string_view>

#include "command/PanelText.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Stack and Unit mode in turn; the selection's moving list and reach follow.
void ToggleCommandMode(Game& g, Frontend& fe);
// "Command Mode: Stack" or "Command Mode: Unit".
std::string_view CommandModeCaption(const Game& g);

// "Next Unit": the next unit of the side's order, or the first one after the last.
void SelectNextUnit(Game& g, Frontend& fe);
// "Previous Unit": the unit before; nothing before the first.
void SelectPrevUnit(Game& g, Frontend& fe);
// "Center Unit On Map".
void CentreSelectedUnit(const Game& g, Frontend& fe);
// "Next Unit In Hex": the bottom unit of the selected hex comes to the top and is the
// selected unit; in Unit mode it is selected anew.
void NextUnitInHex(Game& g, Frontend& fe);
// "Bring To Top": Cmd::LeadersToTop, Cmd::HQsToTop or Cmd::AirToTop, in every hex.
void BringToTop(Game& g, Frontend& fe, Cmd which);

// "Board Rail System": the moving list boards as far as the capacity goes and the reach is
// by rail. Returns what the rail indicator then shows: "Rail:" and the rail points.
// Without a selection both rail commands are refused.
PanelText BoardRailSystem(Game& g, Frontend& fe);
// What the rail indicator shows for the selection: "Rail:" and its rail points.
PanelText RailPointsPanel(const Game& g);
// "Leave Rail System": the selected unit (Stack mode: its hex) leaves the train and is
// selected again; a unit that has travelled by rail may not board again this turn.
void LeaveRailSystem(Game& g, Frontend& fe);

}  // namespace ov
