#pragma once
// The question asked before a scenario with unsaved editor changes is left behind.

#include <functional>
#include <string>

namespace ov {

struct Game;
class Frontend;

// When a map is loaded and the editor holds unsaved changes, asks "Save changes to this
// battle?". Yes writes the scenario to ScnPath, or, for an untitled one, to the path
// chooseSavePath returns (empty: cancelled, nothing written); the changes then count as
// handled either way. No writes nothing and leaves them unsaved.
void OfferToSaveScenario(Game& g, Frontend& fe, const std::function<std::string()>& chooseSavePath);

}  // namespace ov
