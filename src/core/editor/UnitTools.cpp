/*
 * Ties the editor's unit commands to map-click modes and their texts; other commands give no tool.
 */
#include "editor/UnitTools.h"

#include "editor/UnitEdit.h"

namespace ov {

// Commands that share a mode act alike on the map: AddUnits and ModifyUnits both give mode 5 and
// differ only in text.
std::optional<EditorTool> UnitToolOf(Cmd c) {
  switch (c) {
    case Cmd::AddUnits: return EditorTool{ModeAddUnits, "Add/Modify Units"};
    case Cmd::ModifyUnits: return EditorTool{ModeAddUnits, "Modify Units"};
    case Cmd::AddReinforcements: return EditorTool{ModeAddReinforcements, "Add/Modify Reinforcements"};
    case Cmd::PlaceUnits:
    case Cmd::MoveUnits: return EditorTool{ModeMoveUnits, "Move Units"};
    case Cmd::DeactivateUnits:
    case Cmd::RemoveUnits: return EditorTool{ModeDeactivateUnits, "Select units(s) to DeActivate."};
    default: return std::nullopt;
  }
}

const char* UnitEditStepName(int32_t mode) {
  return mode == ModeAddReinforcements ? "Add/Modify Reinforcements" : "Add/Modify Units";
}

}  // namespace ov
