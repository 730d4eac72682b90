#pragma once
// SHA-256 digests of files (OpenSSL's libcrypto): hand-over files name the file they were
// played from by its digest, and the dice of a side-turn follow from it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ov {

using Digest = std::array<uint8_t, 32>;

Digest Sha256(std::span<const uint8_t> bytes);
// The first 12 hex digits, enough for a player to compare two digests by eye.
std::string ShortHex(const Digest& d);

// The seed of a side-turn's dice: from the battle's seed and the digest of the hand-over
// file the side-turn is played from.
uint32_t SideTurnSeed(uint32_t battleSeed, const Digest& playedFrom);
// The seed of a side-turn whose player committed to secret, with a value the opponent fixed
// before that commitment was seen and cannot change with his file.
uint32_t CommittedSideTurnSeed(const Digest& secret, const Digest& opponents);

// A fresh secret from the system's random source; nothing when it cannot give one.
std::optional<Digest> NewSecret();
bool IsNone(const Digest& d);

}  // namespace ov
