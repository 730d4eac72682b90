#include "files/HandOverIntake.h"

#include <optional>

#include "files/BattleLogFile.h"
#include "files/Digest.h"
#include "files/DiskFiles.h"
#include "files/HandOverFile.h"
#include "files/SentFiles.h"
#include "state/Text.h"

namespace ov {

bool IsHandOverFile(std::span<const uint8_t> bytes) { return !SplitHandOverFile(bytes).Log.empty(); }

bool IsHandOverFileAt(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return bytes && IsHandOverFile(*bytes);
}

bool SentFromHere(const Game& g, std::span<const uint8_t> file) {
  const std::optional<BattleLog> log = DecodeBattleLog(SplitHandOverFile(file).Log);
  if (!log) return false;
  const Digest digest = Sha256(file);
  // The battle's folder is named by its first file, which is this one when nothing was handed over before it.
  const Digest first = log->HandOvers.empty() ? digest : log->HandOvers.front().Digest;
  return KeptAsSent(g, first, digest);
}

bool RecordReceivedFile(Game& g, const std::optional<BattleLog>& log, std::span<const uint8_t> file,
                        const std::string& warningTaken) {
  std::optional<BattleLog> mine;
  if (log && !log->HandOvers.empty()) {
    const auto sent = LastSentFile(g, log->HandOvers.front().Digest);
    if (sent) mine = DecodeBattleLog(SplitHandOverFile(*sent).Log);
  }
  g.HandOverWarnings = (mine ? mine->Extras.HandOverWarnings : 0) + (warningTaken.empty() ? 0 : 1);
  g.TakenWarning = !warningTaken.empty() ? warningTaken : mine ? mine->TakenWarning : std::string();
  g.OpponentWarnings = log ? log->Extras.HandOverWarnings : 0;
  if (!log) return true;
  g.Record.Commitment = log->Commitment;
  const Digest digest = Sha256(file);
  const Digest first = log->HandOvers.empty() ? digest : log->HandOvers.front().Digest;
  return KeepReceivedDigest(g, first, static_cast<int32_t>(log->HandOvers.size()) + 1, digest);
}

bool AnotherGame(const Game& inPlay, const Game& loaded, uint32_t loadedSeed) {
  if (!inPlay.View.MapLoaded || inPlay.View.EditorOn) return false;
  return inPlay.Record.Seed != loadedSeed || FileNamePart(inPlay.ScnPath) != FileNamePart(loaded.ScnPath);
}

std::string AnotherGameQuestion(const Game& loaded, uint32_t loadedSeed) {
  const bool german = loaded.Play.CurSide == 1;
  const std::string side(german ? TextOf(loaded.Hdr.Side1Name) : TextOf(loaded.Hdr.Side2Name));
  return "This file belongs to another game: " + std::string(TextOf(loaded.Hdr.ScenarioName)) + " (seed " +
         std::to_string(loadedSeed) + "), the " + side + " side-turn of turn " +
         std::to_string(loaded.Play.CurTurn) + " of " + std::to_string(loaded.Hdr.MaxTurns) +
         ". Replace the battle in play with it?";
}

}  // namespace ov
