#pragma once
// The order log kept beside a saved game ("NAME.ovl" beside "NAME.ovg") and inside a
// hand-over file: the seed, the rule settings the battle began with, every order since its
// start with the hand-overs between them, and the values of the battle in play that the
// saved game's format has no place for. The saved game stays exactly as its format is; a
// reader that knows only that format never sees the log.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/Digest.h"
#include "state/Game.h"

namespace ov {

// What a saved game's format leaves out of a battle in play.
struct PlayExtras {
  int32_t AirAdjUsed = 0;
  int32_t GrndAdjUsed = 0;
  int32_t CmdMode = CmdStack;
  int32_t UnitCyclePos = 0;
  std::array<int32_t, 3> TurnStartVP{};
  std::array<int32_t, 3> SideTurnStartVP{};
  std::array<int32_t, 3> AirRelocOK{};
  std::array<int32_t, 3> AttackThreshold{};
  std::array<int32_t, 3> AdvanceAfterCombat{};
  std::vector<int32_t> ReinfHexList;
  uint32_t RngSeed = 0;
  uint64_t RngDraws = 0;
  uint32_t RecordSeed = 0;
  int32_t HandOverWarnings = 0;
  bool operator==(const PlayExtras&) const = default;
};

PlayExtras ExtrasOf(const Game& g);
// Puts the values in g when each is in its range for g; false (g unchanged) otherwise.
bool ApplyExtras(Game& g, const PlayExtras& x);

struct BattleLog {
  bool FromStart = true;   // the orders reach back to the battle's start
  // The computer's and the adjutants' orders are among them (written since the third version);
  // in an older log they follow from the others and the dice.
  bool ComputerLogged = true;
  uint32_t Seed = 0;
  GameSettings Rules;      // only the settings that rules read are stored
  uint64_t StartHash = 0;  // of the battle as it began
  std::vector<Order> Orders;
  std::vector<HandOverLink> HandOvers;
  Digest Commitment{};     // to the next secret of the hand-over file's sender; none in a plain log
  int32_t OpponentWarnings = 0;  // the other player's count of warnings played past, as the writer holds it
  std::string TakenWarning;      // the finding of the last warning the writer played past
  uint64_t EndHash = 0;    // of the battle the orders lead to: the saved game's
  Digest GameDigest{};     // of the saved game's bytes the log belongs to
  PlayExtras Extras;
};

// The log's path for a saved game's path.
std::string BattleLogPath(const std::string& savedGamePath);

std::vector<uint8_t> EncodeBattleLog(const BattleLog& log);
// Nothing when the bytes are not a whole, well-formed log.
std::optional<BattleLog> DecodeBattleLog(std::span<const uint8_t> bytes);

// Copies the rule settings of from into to, leaving the player's preferences.
void CopyRuleSettings(GameSettings& to, const GameSettings& from);

}  // namespace ov
