#pragma once
// The unit panel of the status area: its texts, colour roles and picture, computed from
// what the player may know of the unit, as plain data.

#include <array>
#include <cstdint>
#include <string>

#include "command/PanelText.h"
#include "state/Game.h"

namespace ov {

struct UnitPanel {
  enum class Show {
    Nothing,  // no hex, or a unit nobody can see: the panel stays as it was
    Empty,    // an empty hex: only the name and the side are emptied
    Unit,
  };
  Show What = Show::Nothing;
  int32_t Unit = 0;
  int32_t Hex = NoHex;

  // The picture: a unit symbol, the echelon bar of UnitSize (row UnitSize - 1 of the marker
  // strip) and the digits of attack, defence and movement points left.
  int32_t Symbol = 0;
  int32_t EchelonRow = -1;  // -1: no bar
  bool Digits = false;
  std::array<int32_t, 3> DigitValues{};

  PanelText Side;          // "GER" or "SOV"
  bool SideMoved = false;  // dark red background: the side to move's unit has moved
  PanelText Count;         // UctPnl
  PanelText Formation;     // GrpPnl
  PanelText Name;          // UntPnl
  PanelText Attack;        // AtkPnl
  PanelText Defence;       // DefPnl
  PanelText Leader;        // LdrPnl
  PanelText Efficiency;    // EfPnl
  PanelText Move;          // MovPnl
  PanelText AntiAir;       // AAAPnl
  PanelText Demolition;    // DmoPnl
  PanelText Supply;        // CSPnl
  PanelText Rail;          // RailInd
  PanelText AirSupport;    // AGSPnl
  PanelText AirMission;    // AMSPnl
};

// The panel for unit, or for the top unit of hex when unit is 0. Enemy units show only
// what their visibility level reveals. Changes nothing in the game.
UnitPanel UnitPanelOf(const Game& g, int32_t hex, int32_t unit);

// Which panel the mouse over hex shows: hex when its top unit can be seen, else the hex of
// the selected unit, else NoHex (nothing).
int32_t PanelHexUnderMouse(const Game& g, int32_t hex);

}  // namespace ov
