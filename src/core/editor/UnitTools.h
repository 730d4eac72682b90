#pragma once
// The editor commands for units that choose a map-click mode, with their command-bar texts.

#include <optional>

#include "editor/EditorCommands.h"

namespace ov {

// The click mode of "Add/Modify Units", "Add/Modify Reinforcements ", "Move Units",
// "Deactivate Units" and the restricted editor's "Modify Units", "Move Units", "Remove Units".
std::optional<EditorTool> UnitToolOf(Cmd c);

// The name of the undo step of a unit editor opened in mode.
const char* UnitEditStepName(int32_t mode);

}  // namespace ov
