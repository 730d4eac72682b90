// A hand-over file from the other machine: split into its saved game and its log without
// reaching outside the bytes; a log that is taken encodes back to the same bytes.

#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "files/BattleLogFile.h"
#include "files/HandOverFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const ov::HandOverParts parts = ov::SplitHandOverFile(bytes);
  FUZZ_CHECK(parts.SavedGame.size() + parts.Log.size() <= size);
  const std::optional<ov::BattleLog> log = ov::DecodeBattleLog(parts.Log);
  // Logs of the first form are read, and written again in a later one; the second and third
  // forms are written as they were read.
  const bool present = parts.Log.size() >= 4 && (parts.Log[3] == '2' || parts.Log[3] == '3');
  if (log && present) {
    FUZZ_CHECK(ov::EncodeBattleLog(*log) == std::vector<uint8_t>(parts.Log.begin(), parts.Log.end()));
  }
  return 0;
}
