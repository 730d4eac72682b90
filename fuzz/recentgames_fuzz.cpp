// "games.lst": refused (an empty list), or at most five paths that write back to the same bytes.

#include "FuzzCheck.h"
#include "session/RecentGames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> paths = ov::DecodeRecentGames({data, size});
  FUZZ_CHECK(paths.size() <= ov::MaxRecentGames);
  if (!paths.empty()) FUZZ_CHECK(ov::EncodeRecentGames(paths) == std::vector<uint8_t>(data, data + size));
  return 0;
}
