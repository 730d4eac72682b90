// The main window's city, bridge and map text tools: a click opens the hex's dialog, and
// what it hands back changes the battle as one editor step.

#include <optional>
#include <string>

#include "AddBase.h"
#include "AddLocation.h"
#include "OVMain.h"
#include "command/CommandStates.h"
#include "editor/Bases.h"
#include "editor/EditorCommands.h"
#include "editor/MapText.h"

namespace app {

using ov::Cmd;

// Both dialogs are made once and used again for each click, so this must have run before
// PlacesMouseDown is given a click in one of its modes.
void TOVMain::BuildPlaces() {
  AddBase = new TAddBase(G, *Map, Front, this);
  AddLocation = new TAddLocation(G, Front, this);
}

// Returns true when the click belonged to one of these tools, even if the dialog was then
// cancelled; false leaves the click to the caller.
bool TOVMain::PlacesMouseDown(int32_t hex, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return false;
  switch (G.View.EditorMode) {
    case ov::ModeCities:
    case ov::ModeBridges:
    case ov::ModeRailBridges:
      BaseClick(hex, G.View.EditorMode);
      return true;
    case ov::ModeMapText:
      MapTextClick(hex);
      return true;
    default:
      return false;
  }
}

// The dialog runs before the editor step is begun, so cancelling it changes nothing and leaves no
// step behind.
void TOVMain::BaseClick(int32_t hex, int32_t mode) {
  const ov::BaseKind kind = mode == ov::ModeCities    ? ov::BaseKind::City
                            : mode == ov::ModeBridges ? ov::BaseKind::Bridge
                                                      : ov::BaseKind::RailBridge;
  const std::optional<TAddBase::Outcome> out = AddBase->Choose(hex, kind);
  if (!out) return;
  const Cmd c = mode == ov::ModeCities    ? Cmd::AddCities
                : mode == ov::ModeBridges ? Cmd::AddBridges
                                          : Cmd::AddRailBridges;
  EditSteps.Begin(std::string(ov::CommandCaption(c)));
  // The step has to know the hexes and places as they were, so all the notes come before the first
  // change. The hexes of the existing bases are noted too, not only the clicked one.
  EditSteps.NoteHex(G, hex);
  for (int32_t h : ov::BaseHexes(G)) EditSteps.NoteHex(G, h);
  EditSteps.NotePlaces(G);
  // The hex's value is set whatever else was chosen; an outcome with neither Remove nor Record
  // changes this value alone.
  ov::SetHexValue(Battle, hex, out->HexVP);
  const int32_t rec = ov::LinkedBase(G, hex, kind);
  if (out->Remove) {
    ov::RemoveBase(Battle, rec);
  } else if (out->Record && ov::CommitBase(Battle, rec, hex, kind, out->Edit) == 0) {
    SetStatus(QString("The map holds %1 cities and bridges, the most it can.").arg(ov::MaxCities), 4);
  }
  // Also reached when CommitBase returned 0 because the map is full: the new hex value stays and
  // belongs to the step.
  EndEditStep();
  DisplayMap();
}

// Works like BaseClick, with the dialog first and the notes before the change, but there is no hex
// value to set: an outcome that is not a removal is always committed as a label.
void TOVMain::MapTextClick(int32_t hex) {
  const std::optional<TAddLocation::Outcome> out = AddLocation->Choose(hex);
  if (!out) return;
  EditSteps.Begin(std::string(ov::CommandCaption(Cmd::MapTextEdit)));
  for (int32_t h : ov::MapTextHexes(G)) EditSteps.NoteHex(G, h);
  EditSteps.NoteHex(G, hex);
  EditSteps.NotePlaces(G);
  const int32_t idx = ov::LinkedMapText(G, hex);
  if (out->Remove) {
    ov::RemoveMapText(Battle, idx);
  } else if (ov::CommitMapText(Battle, idx, hex, out->Label) == 0) {
    SetStatus(QString("The map holds %1 labels, the most it can.").arg(ov::MaxMapTexts), 4);
  }
  EndEditStep();
  DisplayMap();
}

}  // namespace app
