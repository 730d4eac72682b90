// ov_scncomp: the battle source compiler (docs/scenario-source.md).
//
//   ov_scncomp compile SOURCE OUT.scn      source -> scenario file (refused with file:line)
//   ov_scncomp decompile IN.scn OUT        scenario file -> source that compiles to the same bytes
//   ov_scncomp check IN.scn                loads a scenario and runs the battle checks
//   ov_scncomp stress SEED OUT.scn [OUT]   generates the stress battle (and its source)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battles/BattleCheck.h"
#include "battles/BattleSource.h"
#include "battles/MessageCollector.h"
#include "battles/StressBattle.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"

namespace {

// Returns status 2 so that callers can return the call itself; 1 is kept for work that was
// attempted and failed.
int Usage() {
  std::fprintf(stderr,
               "usage: ov_scncomp compile SOURCE OUT.scn\n"
               "       ov_scncomp decompile IN.scn OUT\n"
               "       ov_scncomp check IN.scn\n"
               "       ov_scncomp stress SEED OUT.scn [SOURCE-OUT]\n");
  return 2;
}

// Copies the bytes unchanged, with no newline conversion, and leaves text as it was when the file
// cannot be read.
bool ReadText(const std::string& path, std::string& text) {
  const auto bytes = ov::ReadWholeFile(path);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
    return false;
  }
  text.assign(bytes->begin(), bytes->end());
  return true;
}

// Serves both scenario bytes and source text: a std::string carries zero bytes, and the range copy
// keeps them. It reports its own failure, so callers only turn false into a status.
bool WriteBytes(const std::string& path, const std::string& text) {
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  if (ov::WriteFileAtomic(path, bytes)) return true;
  std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
  return false;
}

// Source is the text itself, not a path; name only tells the compiler what to call it. When the
// source is refused nothing is written, so a file already at out stays as it is.
int Compile(const std::string& source, const std::string& name, const std::string& out) {
  const ov::CompiledBattle c = ov::CompileBattleSource(source, name);
  if (!c.Battle) {
    std::fprintf(stderr, "%s\n", c.Error.c_str());
    return 1;
  }
  return WriteBytes(out, std::string(c.Bytes.begin(), c.Bytes.end())) ? 0 : 1;
}

int Check(const std::string& path) {
  ov::MessageCollector fe;
  const auto g = ov::LoadScenarioFile(path, fe);
  // Printed before the null test, so a scenario that fails to load still shows its reasons. A
  // scenario that loads with a message but passes CheckBattle also gives status 1.
  for (const std::string& m : fe.Messages) std::fprintf(stderr, "%s: loading shows \"%s\"\n", path.c_str(), m.c_str());
  if (!g) return 1;
  const ov::BattleProblems problems = ov::CheckBattle(*g);
  for (const ov::BattleProblem& p : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), p.Text.c_str());
  return problems.empty() && fe.Messages.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& cmd = args[0];
  if (cmd == "compile" && args.size() == 3) {
    std::string text;
    return ReadText(args[1], text) ? Compile(text, args[1], args[2]) : 1;
  }
  if (cmd == "decompile" && args.size() == 3) {
    const auto bytes = ov::ReadWholeFile(args[1]);
    if (!bytes) {
      std::fprintf(stderr, "%s: cannot be read\n", args[1].c_str());
      return 1;
    }
    std::string error;
    const std::string source = ov::DecompileScenario(*bytes, error);
    // An empty result is the sign of failure, with the reason in error; no output file is written
    // then.
    if (source.empty()) {
      std::fprintf(stderr, "%s: %s\n", args[1].c_str(), error.c_str());
      return 1;
    }
    return WriteBytes(args[2], source) ? 0 : 1;
  }
  if (cmd == "check" && args.size() == 2) return Check(args[1]);
  if (cmd == "stress" && (args.size() == 3 || args.size() == 4)) {
    char* end = nullptr;
    const unsigned long seed = std::strtoul(args[1].c_str(), &end, 10);
    // The whole argument must be a number: "12" is accepted, "12x" stops at the x, and "x" or an
    // empty argument leaves end at the start.
    if (end == args[1].c_str() || *end != '\0') return Usage();
    const std::string source = ov::StressBattleSource(static_cast<uint32_t>(seed));
    // Written before compiling, so the generated source is there to read even when the compiler
    // refuses it.
    if (args.size() == 4 && !WriteBytes(args[3], source)) return 1;
    return Compile(source, "stress battle (seed " + args[1] + ")", args[2]);
  }
  // Reached by an unknown command and by a known one with the wrong number of arguments.
  return Usage();
}
