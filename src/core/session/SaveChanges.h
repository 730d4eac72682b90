#pragma once
// The question asked before a scenario with unsaved editor changes is left behind.

#include <functional>
#include <string>

namespace ov {

struct Game;
class Frontend;

// When the editor holds a loaded scenario with unsaved changes, asks "Save changes to this
// battle?" with Yes, No and Cancel. Yes writes the scenario to ScnPath, or, for an untitled
// one or one named as a battle that came with the program, to the path chooseSavePath
// returns; No writes nothing, and the changes go with the scenario when the caller replaces it. Returns whether the caller may go on: false for Cancel,
// a cancelled file dialog and a failed write, which leave the scenario and its changes as
// they are. A battle in play is never written as a scenario.
bool OfferToSaveScenario(Game& g, Frontend& fe, const std::function<std::string()>& chooseSavePath);

}  // namespace ov
