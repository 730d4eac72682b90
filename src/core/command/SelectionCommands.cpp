/*
 * Carries out commands on the selection held in g.Play and reports each through the frontend by
 * sound, map and panel. Walking takes a unit from the side's cycle and hands it to SelectUnit,
 * which rebuilds the moving list and reach. The rail commands change the unit's state first and
 * set the menu commands afterwards, because a reselection sets them too.
 */
#include "command/SelectionCommands.h"

#include <string>

#include "command/Selection.h"
#include "command/UnitCycle.h"
#include "frontend/Sounds.h"
#include "rules/HexStacks.h"
#include "rules/Moving.h"
#include "rules/Rail.h"
#include "rules/StackOrder.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

constexpr int SoundBoarded = 6;
constexpr int32_t FullRailPoints = 20;

bool HasSelection(const Game& g) {
  return g.Play.GameActive != 0 && g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Unit(g.Play.SelUnit).Hex);
}

}  // namespace

void ToggleCommandMode(Game& g, Frontend& fe) {
  g.Play.CmdMode = g.Play.CmdMode == CmdStack ? CmdUnit : CmdStack;
  fe.RefreshPanels();
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  if (!HasSelection(g)) return;
  fe.ShowUnitPanel(g.Play.SelUnitHex, 0);
  // Selecting the same unit again rebuilds the moving list and reach; its sound is off because the
  // accepted sound has already been played.
  SelectUnit(g, fe, g.Play.SelUnit, false, false);
}

std::string_view CommandModeCaption(const Game& g) {
  return g.Play.CmdMode == CmdUnit ? "Command Mode: Unit" : "Command Mode: Stack";
}

void SelectNextUnit(Game& g, Frontend& fe) {
  // NextUnit gives 0 once past the last unit, and the walk then starts over from the first. A
  // second 0 means that the side has no unit to command, and the selection stays.
  int32_t unit = NextUnit(g);
  if (unit == 0) unit = FirstUnit(g);
  if (unit != 0) SelectUnit(g, fe, unit, true, true);
}

void SelectPrevUnit(Game& g, Frontend& fe) {
  const int32_t unit = PrevUnit(g);
  if (unit != 0) SelectUnit(g, fe, unit, true, true);
}

void CentreSelectedUnit(const Game& g, Frontend& fe) {
  if (!HasSelection(g)) {
    fe.PlaySoundNo(SoundRefused, SoundMode::Async);
    return;
  }
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.CenterOnHex(g.Unit(g.Play.SelUnit).Hex);
}

void NextUnitInHex(Game& g, Frontend& fe) {
  const int32_t hex = g.Play.SelUnitHex;
  if (g.Play.GameActive == 0 || !g.ValidHex(hex) || g.Hex(hex).UnitCnt < 2) return;
  RotateHexStack(g, hex);
  // StackUnit[1] is the top of the stack, so it has to be read after the rotation.
  g.Play.SelUnit = g.Hex(hex).StackUnit[1];
  fe.RedrawHex(hex);
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.ShowUnitPanel(hex, 0);
  // In Stack mode only the selected unit and the panel change; the moving list and reach stay
  // those of the last full selection.
  if (g.Play.CmdMode == CmdUnit) SelectUnit(g, fe, g.Play.SelUnit, false, false);
}

void BringToTop(Game& g, Frontend& fe, Cmd which) {
  switch (which) {
    case Cmd::LeadersToTop: SortHexStacksByType(g, SortByLeader); break;
    case Cmd::HQsToTop: SortHexStacksByType(g, TypeHQ); break;
    case Cmd::AirToTop: SortHexStacksAirFirst(g); break;
    // Another command leaves here, before the redraw and the sound.
    default: return;
  }
  fe.DisplayMap();
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
}

PanelText BoardRailSystem(Game& g, Frontend& fe) {
  if (!HasSelection(g)) {
    fe.PlaySoundNo(SoundRefused, SoundMode::Async);
    return {"Rail:-", PanelColour::Grey};
  }
  const int32_t unit = g.Play.SelUnit;
  EntrainStack(g, unit);
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.DisplayMap();
  // Reading the rail points marks the classes aboard as present for the path traced next.
  MarkShownClassesPresent(g, g.Unit(unit).Hex, unit);
  // Both rail commands stay off after boarding until a later selection sets them again through
  // SetUnitRailStatus.
  fe.EnableCommand(Cmd::BoardRail, false);
  fe.EnableCommand(Cmd::LeaveRail, false);
  if (g.Play.AIPlaying == 0) fe.PlaySoundNo(SoundBoarded, SoundMode::Async);
  return RailPointsPanel(g);
}

PanelText RailPointsPanel(const Game& g) {
  const int32_t unit = g.Play.SelUnit;
  if (!HasSelection(g)) return {"Rail:-", PanelColour::Grey};
  return {"Rail:" + std::to_string(ShownMovePoints(g, g.Unit(unit).Hex, unit, true)), PanelColour::White};
}

void LeaveRailSystem(Game& g, Frontend& fe) {
  if (!HasSelection(g)) {
    fe.PlaySoundNo(SoundRefused, SoundMode::Async);
    return;
  }
  const int32_t unit = g.Play.SelUnit;
  DetrainUnit(g, unit);
  // This must follow the detraining, so that the rail commands are set from the unit's new state.
  // The check below can then only take boarding away: RailMP 19 turns it off, 20 leaves it as the
  // selection set it.
  SelectUnit(g, fe, unit, true, true);
  // The reselection enables boarding by the capacity alone; a unit that used its rail
  // points this turn stays off the train.
  if (g.Unit(unit).RailMP < FullRailPoints) fe.EnableCommand(Cmd::BoardRail, false);
}

}  // namespace ov
