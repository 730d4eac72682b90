/*
 * Selects and reorders unit stacks for the designer. The selection is the pair SelUnit and
 * SelUnitHex, and the selected unit is the one in StackUnit[1], the top of its hex.
 * EditorSelectHex sets the pair, and the commands that reorder stacks read the top again
 * afterwards so that it stays true. A command that cannot act returns its reason before it
 * changes, draws or plays anything.
 */
#include "editor/EditorStacks.h"

#include "frontend/Sounds.h"
#include "rules/HexStacks.h"
#include "rules/StackOrder.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

const char* const NoSelection = "Click a hex with units first.";

// The pair is checked against the map, because a stack may have changed since the click. A
// selected unit that is no longer on top counts as no selection. The hex is tested before it is
// used as an index.
bool HasEditorSelection(const Game& g) {
  return g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Play.SelUnitHex) &&
         g.Hex(g.Play.SelUnitHex).StackUnit[1] == g.Play.SelUnit;
}

}  // namespace

bool EditorSelectHex(Game& g, Frontend& fe, int32_t hex) {
  // Kept because the selection is overwritten next. The old hex is redrawn after that, so that it
  // is drawn as no longer selected, even when the new hex has no units.
  const int32_t before = g.Play.SelUnitHex;
  const bool units = g.ValidHex(hex) && g.Hex(hex).UnitCnt > 0;
  g.Play.SelUnit = units ? g.Hex(hex).StackUnit[1] : 0;
  g.Play.SelUnitHex = units ? hex : NoHex;
  if (g.ValidHex(before)) fe.RedrawHex(before);
  if (!units) return false;
  fe.RedrawHex(hex);
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.ShowUnitPanel(hex, 0);
  return true;
}

std::string EditorBringToTop(Game& g, Frontend& fe, Cmd which) {
  switch (which) {
    case Cmd::LeadersToTop:
      // Asked before sorting, so that a command with nothing to do gives its reason without a
      // redraw or a sound.
      if (StacksSortedByType(g, SortByLeader)) return "Every stack has its leaders on top already.";
      SortHexStacksByType(g, SortByLeader);
      break;
    case Cmd::HQsToTop:
      if (StacksSortedByType(g, TypeHQ)) return "Every stack has its HQs on top already.";
      SortHexStacksByType(g, TypeHQ);
      break;
    case Cmd::AirToTop:
      if (StacksAirFirst(g)) return "Every stack has its air units on top already.";
      SortHexStacksAirFirst(g);
      break;
    default: return "There is no such kind of unit.";
  }
  // The selected hex shows its new top unit.
  if (g.ValidHex(g.Play.SelUnitHex)) g.Play.SelUnit = g.Hex(g.Play.SelUnitHex).StackUnit[1];
  fe.DisplayMap();
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  return {};
}

std::string EditorNextUnitInHex(Game& g, Frontend& fe) {
  if (!HasEditorSelection(g)) return NoSelection;
  const int32_t hex = g.Play.SelUnitHex;
  if (g.Hex(hex).UnitCnt < 2) return "The selected unit is alone in its hex.";
  RotateHexStack(g, hex);
  // The rotation put another unit on top. With the old number kept, HasEditorSelection would fail
  // and the next press would find no selection.
  g.Play.SelUnit = g.Hex(hex).StackUnit[1];
  fe.RedrawHex(hex);
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.ShowUnitPanel(hex, 0);
  return {};
}

std::string EditorCentreUnit(const Game& g, Frontend& fe) {
  if (!HasEditorSelection(g)) return NoSelection;
  fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
  fe.CenterOnHex(g.Play.SelUnitHex);
  return {};
}

}  // namespace ov
