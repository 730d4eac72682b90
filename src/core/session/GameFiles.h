#pragma once
// The File menu's saved games: saving to the game's file and loading one to play on.

#include <optional>
#include <string>

#include "files/Digest.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// "Save Game": writes the game to SavedGamePath. On success the file heads the recent games,
// the game is titled, "Save Game" is enabled, the editor has nothing unsaved, the battle
// counts as saved and the command bar says "Game saved: " and the file's name; on failure
// (after its message) nothing else changes.
bool SaveGame(Game& g, Frontend& fe);

// Loads the saved game at path and goes on playing it inside the side-turn it was saved in:
// the map in game mode at zoom 2, leaders and HQs on top, zones of control, the panels, the
// air and adjutant commands, the selection as it was. A file that cannot be loaded leaves
// the game and the window as they were.
// handOver: a play-by-e-mail hand-over file. It is checked against the last file this machine
// sent; a doubtful one is loaded only when the player decides to play on with it. Then its
// report, and the next side-turn or the victory screen.
bool LoadGameFile(Game& g, Frontend& fe, const std::string& path, bool handOver = false);

// Receives the hand-over file at path as LoadGameFile does, but stops after its report, for a
// window that shows the sender's side-turn before the receiver's own begins: passLater is the
// digest to pass the move with (PassReceivedHandOver), empty when the battle ended with the file.
bool ReceiveGameFile(Game& g, Frontend& fe, const std::string& path, std::optional<Digest>& passLater);

// The File menu's recent games as "games.lst" holds them now; files that have gone drop out.
void RefreshRecentGames(const Game& g, Frontend& fe);

}  // namespace ov
