#pragma once
// The main window's title.

#include <string>

namespace ov {

struct Game;

// "Ordavin" without a map; in the editor the scenario's name and "[Editor]"; in play the
// scenario's name and, once the game has a file, the file's name ("Vistula - mine.ovg").
std::string WindowCaption(const Game& g);

}  // namespace ov
