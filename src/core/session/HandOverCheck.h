#pragma once
// The check of a received hand-over file: it must follow, by the rules and the dice, from the
// last file this machine sent. Its record of orders is replayed from the battle's start and
// the battle it leads to is compared with the one in the file.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

struct HandOverCheck {
  std::string Title;               // what is wrong in a few words; empty for an honest file
  std::vector<std::string> Lines;  // what differs
  // An honest file's battle as its orders rebuilt it, with its record, ready to be taken up.
  std::shared_ptr<Game> Rebuilt;
  bool Honest() const { return Title.empty(); }
};

// g: the battle read from the file's saved-game part (the folders are g's); file: the whole file.
HandOverCheck CheckHandOver(const Game& g, std::span<const uint8_t> file);

// The findings' titles.
inline constexpr const char* NoRecordTitle = "This file carries no record of its orders, so it cannot be checked.";
inline constexpr const char* NotFromStartTitle = "This file's record of orders does not reach back to the battle's start.";
inline constexpr const char* NoneSentTitle = "This machine has sent no file of this battle to answer.";
inline constexpr const char* OlderTitle = "This file is older than the last file you sent.";
inline constexpr const char* OtherPredecessorTitle = "This file was not played from the last file you sent.";
inline constexpr const char* EarlierDifferTitle = "The earlier side-turns in this file differ from the file you sent.";
inline constexpr const char* StartDiffersTitle = "This file's battle did not begin as this machine's battle does.";
inline constexpr const char* RefusedTitle = "An order in this file is against the rules where it stands.";
inline constexpr const char* NotEndedTitle = "This file does not end with the End Turn of its side-turn.";
inline constexpr const char* StateDiffersTitle = "The battle in this file is not the one its orders lead to.";
inline constexpr const char* SecretDiffersTitle = "A secret revealed in this file is not the one its player committed the dice to.";
inline constexpr const char* LostSecretTitle = "The secret this machine committed its dice to cannot be found.";
// Followed by the file taken before.
inline constexpr const char* AlreadyAnsweredText = "You have already received an answer to this turn: ";
inline constexpr const char* DiceDifferTitle = "The state of the dice in this file is not the one its orders lead to.";

}  // namespace ov
