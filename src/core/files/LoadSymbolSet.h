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

// Reads the ".set" of set name from the folder "Battles" into set; false after a
// "Warning" box with the reason.
bool ReadSetFile(const Game& g, Frontend& fe, const std::string& name, SymbolSet& set);

// Reads the set name and has the window load and keep aside its sheets. Stops at the
// first failure with the messages of the part that failed; the window then keeps nothing.
std::optional<StagedSymbolSet> StageSymbolSet(const Game& g, Frontend& fe, const std::string& name);

// Puts a staged set in use: its description, its sheets, SymCell and the hex cell sizes.
void AdoptSymbolSet(Game& g, Frontend& fe, StagedSymbolSet&& staged);

// Loads the set named by SymSetName. On failure the set in use stays as it was.
bool LoadSymbolSet(Game& g, Frontend& fe);

}  // namespace ov
