#include "files/SoundLength.h"

#include <algorithm>
#include <cstring>

namespace ov {

namespace {

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}

bool TagAt(std::span<const uint8_t> b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<int32_t> WavLengthMs(std::span<const uint8_t> bytes) {
  constexpr size_t ChunkHead = 8;
  constexpr size_t ByteRateAt = 8;  // within the "fmt " chunk's body
  if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return std::nullopt;
  uint32_t byteRate = 0;
  size_t at = 12;
  while (at + ChunkHead <= bytes.size()) {
    const uint32_t size = Le32(bytes, at + 4);
    const size_t body = at + ChunkHead;
    if (TagAt(bytes, at, "fmt ") && size >= ByteRateAt + 4 && body + ByteRateAt + 4 <= bytes.size()) {
      byteRate = Le32(bytes, body + ByteRateAt);
    }
    if (TagAt(bytes, at, "data")) {
      if (byteRate == 0) return std::nullopt;
      // A data chunk cut short by the end of the file plays only what is there.
      const uint64_t data = std::min<uint64_t>(size, bytes.size() - body);
      return static_cast<int32_t>((data * 1000 + byteRate - 1) / byteRate);
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

}  // namespace ov
