#pragma once
// Loading a symbol set: its description, its sheets (loaded by the window, kept aside
// until the whole set is good), the order of the editors' lists and the hex cell sizes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "frontend/Frontend.h"
#include "state/Game.h"
#include "state/SymbolSet.h"

namespace ov {

// A set read and its sheets kept aside by the window, not yet in use.
struct StagedSymbolSet {
  SymbolSet Set;
  std::array<int32_t, 4> SymCell{};
};

// The folder the set name of the scenario at scenarioPath is loaded from: the scenario's own
// folder when the set's ".set" lies there, else the program's "Battles" (where a battle kept
// in the player's folder finds the set that came with the program). An empty scenarioPath
// (a new map) takes the program's.
std::string SymbolSetFolder(const Game& g, const std::string& scenarioPath, const std::string& name);

// Reads the ".set" of set name from folder into set; false after a "Warning" box with the
// reason.
bool ReadSetFile(Frontend& fe, const std::string& folder, const std::string& name, SymbolSet& set);

// Reads the set name of the scenario at scenarioPath and has the window load and keep aside
// its sheets, all from SymbolSetFolder. Stops at the first failure with the messages of the
// part that failed; the window then keeps nothing.
std::optional<StagedSymbolSet> StageSymbolSet(const Game& g, Frontend& fe, const std::string& name,
                                              const std::string& scenarioPath);

// Puts a staged set in use: its description, its sheets, SymCell and the hex cell sizes.
void AdoptSymbolSet(Game& g, Frontend& fe, StagedSymbolSet&& staged);

// Loads the set named by SymSetName for the scenario at ScnPath. On failure the set in use
// stays as it was.
bool LoadSymbolSet(Game& g, Frontend& fe);

}  // namespace ov
