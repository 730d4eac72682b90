#include "files/HandOverFile.h"

namespace ov {

namespace {

constexpr uint8_t FooterMagic[4] = {'O', 'V', 'H', 'B'};
constexpr size_t FooterSize = 8;  // the log's length, then the magic

}  // namespace

HandOverParts SplitHandOverFile(std::span<const uint8_t> bytes) {
  HandOverParts parts{bytes, {}};
  if (bytes.size() < FooterSize) return parts;
  const auto footer = bytes.last(FooterSize);
  for (size_t i = 0; i < 4; ++i) {
    if (footer[4 + i] != FooterMagic[i]) return parts;
  }
  const size_t length = static_cast<size_t>(footer[0]) << 24 | static_cast<size_t>(footer[1]) << 16 |
                        static_cast<size_t>(footer[2]) << 8 | footer[3];
  if (length > bytes.size() - FooterSize) return parts;
  const size_t game = bytes.size() - FooterSize - length;
  parts.SavedGame = bytes.first(game);
  parts.Log = bytes.subspan(game, length);
  return parts;
}

std::vector<uint8_t> JoinHandOverFile(std::span<const uint8_t> savedGame, std::span<const uint8_t> log) {
  std::vector<uint8_t> out(savedGame.begin(), savedGame.end());
  out.insert(out.end(), log.begin(), log.end());
  const auto length = static_cast<uint32_t>(log.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(length >> shift));
  out.insert(out.end(), FooterMagic, FooterMagic + 4);
  return out;
}

}  // namespace ov
