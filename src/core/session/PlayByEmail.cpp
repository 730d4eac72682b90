#include "session/PlayByEmail.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "files/BattleLogFile.h"
#include "files/DiskFiles.h"
#include "files/GameFolders.h"
#include "files/HandOverFile.h"
#include "files/SavedGame.h"
#include "files/SentFiles.h"
#include "frontend/Frontend.h"
#include "orders/HandOver.h"
#include "reports/HandOverReport.h"
#include "reports/Messages.h"
#include "reports/Victory.h"
#include "session/BattleLog.h"
#include "state/Game.h"
#include "turn/TurnSequence.h"

namespace ov {

namespace {
constexpr int ReportSound = 22;
}  // namespace

std::string PBEMFilePath(const Game& g) { return GamesFolder(g) + "/" + PBEMFileName(g); }

bool WritePBEMFile(Game& g, Frontend& fe) {
  // The file commits this side to the secret of its next dice before the answer exists.
  const std::optional<Digest> secret = NewSecret();
  const Digest committed = g.Record.Commitment;
  if (secret) g.Record.Commitment = Sha256(*secret);
  const std::vector<uint8_t> saved = EncodeSavedGame(g);
  const std::vector<uint8_t> bytes = JoinHandOverFile(saved, EncodeBattleLog(LogOf(g, saved)));
  const std::string path = PBEMFilePath(g);
  const std::vector<HandOverLink>& links = g.Record.HandOvers;
  const Digest first = links.empty() ? Sha256(bytes) : links.front().Digest;
  const auto number = static_cast<int32_t>(links.size()) + 1;
  // The player's games folder is made on the first hand-over, as on the first save.
  std::error_code ec;
  std::filesystem::create_directories(GamesFolder(g), ec);
  if (!secret || !KeepSentSecret(g, first, number, *secret) || !WriteFileAtomic(path, bytes)) {
    g.Record.Commitment = committed;
    fe.MessageBox("Warning", "Could not write save game file!");
    return false;
  }
  g.SavedGamePath = path;
  if (!KeepSentFile(g, first, number, bytes)) {
    fe.ShowStatus("The hand-over file was written, but no copy could be kept to check the answer against.", 4, true,
                  0);
  }
  return true;
}

bool HandOverSideTurn(Game& g, Frontend& fe) {
  if (!WritePBEMFile(g, fe)) {
    fe.SetBusy(false);
    return false;
  }
  const MsgBoxContent box = MsgBoxFor(MsgModeOk, MsgPBEMGenerated, "");
  fe.ShowMsgBox(MsgModeOk, MsgPBEMGenerated, box.Caption, PBEMGeneratedText(g.SavedGamePath));
  if (PBEMBattleOver(g)) {
    ShowVictory(g, fe);
    StopGame(g, fe, 0);
  } else {
    // The sender goes on watching the battle as its own side until the answer comes.
    g.View.ViewerSide = g.Play.CurSide;
    StopGame(g, fe, 1);
  }
  fe.SetBusy(false);
  return true;
}

bool ReportHandOver(Game& g, Frontend& fe) {
  fe.PlaySoundNo(ReportSound, SoundMode::Async);
  fe.ShowHandOverReport(HandOverReportOf(g));
  fe.CommandsChanged();
  if (!PBEMBattleOver(g)) return true;
  g.View.ViewerSide = 0;
  ShowVictory(g, fe);
  StopGame(g, fe, 0);
  return false;
}

void PassReceivedHandOver(Game& g, Frontend& fe, const Digest& received) {
  const std::vector<HandOverLink>& links = g.Record.HandOvers;
  HandOverLink link{.Digest = received, .Commitment = g.Record.Commitment};
  // The secret this machine committed to in the file it sent last, which the received one answers.
  if (!links.empty() && !IsNone(links.back().Commitment)) {
    const std::optional<Digest> secret = SentSecret(g, links.front().Digest, static_cast<int32_t>(links.size()));
    if (secret && Sha256(*secret) == links.back().Commitment) link.Secret = *secret;
  }
  PassHandOver(g, fe, link);
  g.View.ViewerSide = 0;
}

void ReceiveHandOver(Game& g, Frontend& fe, const Digest& received) {
  if (ReportHandOver(g, fe)) PassReceivedHandOver(g, fe, received);
}

}  // namespace ov
