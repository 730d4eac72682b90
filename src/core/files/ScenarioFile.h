#pragma once
// The scenario ("battle definition") file: a flat sequence of items holding the header,
// the description, the army organisation, the units, the cities, the map, the map labels,
// the terrain classification and the special symbols, closed by an end marker.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Parses scenario bytes into a fresh game: no initialisation after loading. False after
// a "Warning" box when the bytes are not a whole, consistent scenario.
bool DecodeScenario(std::span<const uint8_t> bytes, Game& fresh, Frontend& fe);

// The bytes of g's scenario as it stands: ScnRevision and TerSymCount are written as held.
std::vector<uint8_t> EncodeScenario(const Game& g);

// Reads the scenario at path into a fresh game and initialises it as a load does.
// Nothing (after its message) when the file cannot be used.
std::unique_ptr<Game> LoadScenarioFile(const std::string& path, Frontend& fe);

// Replaces g's scenario tables by those of a loaded game and resets what a scenario load
// resets (view corner, loss statistics, uprising); settings and the rest of the view stay.
void AdoptScenario(Game& g, Game&& loaded);

// Reads the file named by ScnPath. On failure (after its message) g is as it was.
bool ReadScenario(Game& g, Frontend& fe);

// Writes g to SavePath with the next ScnRevision and, when a symbol set is loaded, its
// number of terrain symbols as TerSymCount. False (after its message) when the file
// cannot be written or has the name of a battle that came with the program
// (HasBundledBattleName); the previous file is then as it was.
bool WriteScenario(Game& g, Frontend& fe);

}  // namespace ov
