#pragma once
// The order log kept beside a saved game ("NAME.ovl" beside "NAME.ovg"): the seed, the
// rule settings the battle began with, and every order since its start. The saved game
// stays exactly as its format is; a reader that knows only that format never sees the log.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

struct BattleLog {
  uint32_t Seed = 0;
  GameSettings Rules;      // only the settings that rules read are stored
  uint64_t StartHash = 0;  // of the battle as it began
  std::vector<Order> Orders;
  uint64_t EndHash = 0;    // of the battle the orders lead to: the saved game's
};

// The log's path for a saved game's path.
std::string BattleLogPath(const std::string& savedGamePath);

std::vector<uint8_t> EncodeBattleLog(const BattleLog& log);
// Nothing when the bytes are not a whole, well-formed log.
std::optional<BattleLog> DecodeBattleLog(std::span<const uint8_t> bytes);

// Copies the rule settings of from into to, leaving the player's preferences.
void CopyRuleSettings(GameSettings& to, const GameSettings& from);

}  // namespace ov
