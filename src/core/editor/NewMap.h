#pragma once
// "Create Scenario": a new battle on an empty map of the chosen size, drawn with the
// current symbol set, opened in the editor.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

inline constexpr int32_t MinMapSide = 10;
inline constexpr int32_t MinTurnCount = 5;
inline constexpr size_t NewMapNameChars = 20;  // the dialog's limit of each name

// What the new-map dialog asks for.
struct NewMapChoice {
  std::string Name;
  std::string Side1;
  std::string Side2;
  std::vector<std::string> History;  // the description, line by line
  int32_t Rows = 35;
  int32_t Cols = 65;
  int32_t Turns = 30;
};

// The dialog's first turn count for a battle of maxTurns (30 when there is none yet).
int32_t NewMapTurns(int32_t maxTurns);

// What of a map of cols x rows is played on: the two outer rings are the off-map frame,
// where no unit may stand. "Playable: 10 cols x 8 rows inside the off-map frame".
std::string PlayableAreaText(int32_t cols, int32_t rows);

// Why the choice cannot be made: the game message box kind (a missing name or side
// name), or 0 when it can. Sizes and turns out of range come as the text of a warning.
int NewMapRefusal(const NewMapChoice& c);
std::string NewMapRangeError(const NewMapChoice& c);

// Every hex of the MapCols x MapRows map empty ground, no units, cities, groups or labels; the
// default set's classification and special symbols with "ov". The hex cell sizes come from
// the symbol set in use.
bool InitEmptyMap(Game& g, Frontend& fe);

// Replaces g's battle by a new one of choice on an empty map in editor mode, untitled and
// unsaved. Refused (false, after the message box) for a choice the dialog should not have
// let through or a symbol set that cannot be loaded; g is then as it was.
bool CreateScenario(Game& g, Frontend& fe, const NewMapChoice& c);

}  // namespace ov
