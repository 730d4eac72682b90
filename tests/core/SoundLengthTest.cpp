/*
 * Builds small RIFF/WAVE images in memory, chunk by chunk, and checks the playing time WavLengthMs
 * reads from them. The time follows from the byte rate in the format chunk and the data bytes
 * really present. Where either chunk is missing or the rate is 0 there is no answer at all, which
 * is not the same as a length of 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "files/SoundLength.h"

namespace {

using ov::WavLengthMs;

// Least significant byte first, as RIFF stores its numbers.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters and no NUL, so a shorter tag needs its padding space, as in "fmt
// ".
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A RIFF/WAVE file: the "fmt " chunk with byteRate, an optional chunk before the data, and
// a data chunk that claims dataSize bytes but holds only present of them.
std::vector<uint8_t> Wav(uint32_t byteRate, uint32_t dataSize, uint32_t present, uint32_t extraChunk = 0,
                         bool withFmt = true) {
  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  // The overall RIFF size stays 0 even in the images that must give a length.
  Put32(b, 0);
  PutTag(b, "WAVE");
  if (withFmt) {
    PutTag(b, "fmt ");
    Put32(b, 16);
    // 0x22, 0x56 is 0x5622, or 22050, low byte first; these 8 bytes, the byte rate and the 4 of
    // the tail make up the 16 announced.
    const uint8_t fmt[8] = {1, 0, 1, 0, 0x22, 0x56, 0, 0};  // PCM, mono, 22050 Hz
    b.insert(b.end(), fmt, fmt + 8);
    Put32(b, byteRate);
    const uint8_t tail[4] = {2, 0, 16, 0};
    b.insert(b.end(), tail, tail + 4);
  }
  if (extraChunk != 0) {
    PutTag(b, "LIST");
    Put32(b, extraChunk);
    // Chunks start on even offsets: a size of 3 is written as 3 but followed by 4 bytes.
    b.insert(b.end(), extraChunk + (extraChunk & 1u), 'x');
  }
  PutTag(b, "data");
  Put32(b, dataSize);
  b.insert(b.end(), present, 0);
  return b;
}

TEST(SoundLength, TheHeaderGivesThePlayingTime) {
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
    std::optional<int32_t> Ms;
  };
  // The time is bytes * 1000 / byte rate, rounded up: 45 bytes at 44100 give 1.02, hence 2 ms.
  // When 44100 bytes are claimed but 22050 are there, the latter count, hence 500 ms.
  const std::vector<Case> cases = {
      {"one second of 16-bit mono at 22050 Hz", Wav(44100, 44100, 44100), 1000},
      {"a part of a millisecond counts as a whole one", Wav(44100, 45, 45), 2},
      {"an odd-sized chunk before the data is skipped with its pad byte", Wav(44100, 4410, 4410, 3), 100},
      {"a data chunk cut short plays what is there", Wav(44100, 44100, 22050), 500},
      {"no data at all", Wav(44100, 0, 0), 0},
      {"no format chunk", Wav(44100, 44100, 44100, 0, false), std::nullopt},
      {"a byte rate of 0", Wav(0, 44100, 44100), std::nullopt},
      {"no data chunk", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, std::nullopt},
      {"not a wave file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, std::nullopt},
      {"empty", {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WavLengthMs(c.Bytes), c.Ms) << c.What;
}

}  // namespace
