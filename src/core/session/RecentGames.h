#pragma once
// "games.lst" in the player's folder: the five most recently saved games, most recent first, offered
// in the File menu.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

inline constexpr int MaxRecentGames = 5;

// Parses the file; empty when it is damaged.
std::vector<std::string> DecodeRecentGames(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeRecentGames(const std::vector<std::string>& paths);

// The entries of "games.lst" that are still readable files, most recent first.
std::vector<std::string> ReadRecentGames(const Game& g);

// Records a saved game's path: a new one goes to the top (the oldest of six drops off), a
// known one leaves the order as it is. Returns the list for the menu.
std::vector<std::string> AddRecentGame(const Game& g, const std::string& path);

}  // namespace ov
