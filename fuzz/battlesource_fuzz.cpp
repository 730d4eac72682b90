// Battle sources: whatever the text, the compiler refuses it with an error that names the
// source, or makes a battle whose file decompiles to a source compiling to the same bytes.

#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "battles/BattleSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ov::CompiledBattle c = ov::CompileBattleSource(text, "fuzz");
  if (!c.Battle) {
    FUZZ_CHECK(c.Error.rfind("fuzz", 0) == 0 && c.Bytes.empty());
    return 0;
  }
  std::string error;
  const std::string back = ov::DecompileScenario(c.Bytes, error);
  FUZZ_CHECK(!back.empty());
  FUZZ_CHECK(ov::CompileBattleSource(back, "back").Bytes == c.Bytes);
  return 0;
}
