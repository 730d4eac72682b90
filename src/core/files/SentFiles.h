#pragma once
// The hand-over files a machine has sent, kept in a folder per battle under the player's
// "Games" folder, so that the file that comes back can be checked against the last one sent.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/Digest.h"

namespace ov {

struct Game;

// The folder of the battle whose first hand-over file has digest first.
std::string SentFolder(const Game& g, const Digest& first);
// Keeps bytes as the number-th file sent (1 for the first); false when it cannot be written.
bool KeepSentFile(const Game& g, const Digest& first, int32_t number, std::span<const uint8_t> bytes);
// The last file kept in the battle's folder, or nothing when none was sent.
std::optional<std::vector<uint8_t>> LastSentFile(const Game& g, const Digest& first);
// Whether a file of digest sent is among those kept in the battle's folder.
bool KeptAsSent(const Game& g, const Digest& first, const Digest& sent);

// The secret the number-th file sent committed this machine's next dice to, kept apart from the
// files so that it never travels with one; false when it cannot be written.
bool KeepSentSecret(const Game& g, const Digest& first, int32_t number, const Digest& secret);
// Nothing when it was never kept or cannot be read.
std::optional<Digest> SentSecret(const Game& g, const Digest& first, int32_t number);

// The digest of the number-th file of the battle as it was received and taken here, so that a
// second answer to a file sent is told from the first; false when it cannot be written.
bool KeepReceivedDigest(const Game& g, const Digest& first, int32_t number, const Digest& received);
std::optional<Digest> ReceivedDigest(const Game& g, const Digest& first, int32_t number);

}  // namespace ov
