#pragma once
// Battle sources: the readable text form of a scenario (docs/scenario-source.md). The
// compiler turns a source into the tables of a battle and the bytes of its ".scn" file;
// the decompiler turns any scenario back into a source that compiles to the same bytes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"

namespace ov {

struct CompiledBattle {
  std::unique_ptr<Game> Battle;  // the tables as the file holds them (not initialised for play)
  std::vector<uint8_t> Bytes;    // the ".scn" file
  std::string Error;             // "file:line: text" when the source was refused; Battle is then null
};

// Compiles a source. fileName only names the source in error texts.
CompiledBattle CompileBattleSource(std::string_view source, const std::string& fileName);

// The source of a scenario file's bytes; empty with error set when the bytes are not a
// scenario. Compiling the result gives the same bytes (the format version and the
// reserved byte are always written as 100 and 0).
std::string DecompileScenario(std::span<const uint8_t> bytes, std::string& error);

}  // namespace ov
