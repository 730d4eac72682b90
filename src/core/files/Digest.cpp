#include "files/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

#include <cstdio>
#include <vector>

namespace ov {

Digest Sha256(std::span<const uint8_t> bytes) {
  Digest d{};
  unsigned int size = 0;
  // EVP_Digest fails only when the library cannot allocate; the all-zero digest then
  // matches no file, so a check fails rather than passes.
  if (EVP_Digest(bytes.data(), bytes.size(), d.data(), &size, EVP_sha256(), nullptr) != 1 || size != d.size()) {
    d.fill(0);
  }
  return d;
}

std::string ShortHex(const Digest& d) {
  std::string out;
  char two[3];
  for (size_t i = 0; i < 6; ++i) {
    std::snprintf(two, sizeof two, "%02x", d[i]);
    out += two;
  }
  return out;
}

namespace {
uint32_t SeedOf(const Digest& d) {
  return static_cast<uint32_t>(d[0]) << 24 | static_cast<uint32_t>(d[1]) << 16 | static_cast<uint32_t>(d[2]) << 8 | d[3];
}
}  // namespace

uint32_t SideTurnSeed(uint32_t battleSeed, const Digest& playedFrom) {
  std::vector<uint8_t> input(playedFrom.begin(), playedFrom.end());
  for (int shift = 24; shift >= 0; shift -= 8) input.push_back(static_cast<uint8_t>(battleSeed >> shift));
  return SeedOf(Sha256(input));
}

uint32_t CommittedSideTurnSeed(const Digest& secret, const Digest& opponents) {
  std::vector<uint8_t> input(secret.begin(), secret.end());
  input.insert(input.end(), opponents.begin(), opponents.end());
  return SeedOf(Sha256(input));
}

std::optional<Digest> NewSecret() {
  Digest d{};
  // An all-zero secret reads as none: draw again in that (all but impossible) case.
  for (int tries = 0; tries < 4; ++tries) {
    if (RAND_bytes(d.data(), static_cast<int>(d.size())) != 1) return std::nullopt;
    if (!IsNone(d)) return d;
  }
  return std::nullopt;
}

bool IsNone(const Digest& d) { return std::all_of(d.begin(), d.end(), [](uint8_t b) { return b == 0; }); }

}  // namespace ov
