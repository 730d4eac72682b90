#pragma once
// What a file brought to a load is, before it takes the place of the battle in play: a
// hand-over file or a plain saved game, a file this machine sent itself, a file of another game.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "files/BattleLogFile.h"
#include "state/Game.h"

namespace ov {

// The file carries its battle's log after the saved game, whichever command opens it.
bool IsHandOverFile(std::span<const uint8_t> bytes);
bool IsHandOverFileAt(const std::string& path);

// A hand-over file that this machine sent itself (one of those it keeps as sent).
bool SentFromHere(const Game& g, std::span<const uint8_t> file);

// Takes note of a received file once it is taken: this machine's own count of warnings played
// past (as the last file it sent says, and the one just played past, whose finding is named; never
// what the opponent's file claims), the opponent's claimed count, the commitment the file carries,
// and the file's digest as the answer taken to the file it answers. False when that digest could
// not be kept.
bool RecordReceivedFile(Game& g, const std::optional<BattleLog>& log, std::span<const uint8_t> file,
                        const std::string& warningTaken);

// inPlay is a battle on the map that the loaded file does not continue: its scenario or its
// seed differs. The empty window and the editor hold no battle to lose.
bool AnotherGame(const Game& inPlay, const Game& loaded, uint32_t loadedSeed);
// The question before another game's file replaces the battle in play: which game it is.
std::string AnotherGameQuestion(const Game& loaded, uint32_t loadedSeed);

inline constexpr const char* NotHandOverText =
    "This file is not a hand-over file: it is a saved game. Open it with Load Game.";
inline constexpr const char* OwnFileText = "This is the file you sent; wait for your opponent's answer";
inline constexpr const char* AnotherGameRefusedText = "The file was not loaded; the battle is as it was.";

}  // namespace ov
