#include "session/GameFiles.h"

#include <memory>

#include "command/Selection.h"
#include "files/DiskFiles.h"
#include "files/HandOverFile.h"
#include "files/HandOverIntake.h"
#include "files/SavedGame.h"
#include "reports/HandOverReport.h"
#include "reports/Messages.h"
#include "reports/WindowCaption.h"
#include "rules/HexStacks.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "session/BattleLog.h"
#include "session/HandOverCheck.h"
#include "session/PlayByEmail.h"
#include "session/RecentGames.h"
#include "session/UnsavedGame.h"
#include "state/Text.h"
#include "turn/Score.h"
#include "turn/TurnSequence.h"

namespace ov {

namespace {

// The log of a game: inside a hand-over file, else beside the saved game.
std::optional<BattleLog> LogIn(const HandOverParts& parts, const std::string& path) {
  if (!parts.Log.empty()) return DecodeBattleLog(parts.Log);
  const auto beside = ReadWholeFile(BattleLogPath(path));
  return beside ? DecodeBattleLog(*beside) : std::nullopt;
}

void ShowLoadedGame(Game& g, Frontend& fe, bool resumed, bool handOver);
bool LoadAnyGameFile(Game& g, Frontend& fe, const std::string& path, bool handOver, std::optional<Digest>* passLater);

}  // namespace

bool SaveGame(Game& g, Frontend& fe) {
  if (!WriteSavedGame(g, fe)) return false;
  if (!WriteBattleLogFor(g)) {
    fe.ShowStatus("The game was saved, but its order log could not be written beside it.", 0, true, 0);
  }
  fe.ShowRecentGames(AddRecentGame(g, g.SavedGamePath));
  g.GameTitled = true;
  fe.SetCaption(WindowCaption(g));
  fe.EnableCommand(Cmd::SaveGame, true);
  g.View.ScenarioDirty = false;
  MarkBattleSaved(g);
  fe.ShowStatus("Game saved: " + FileNamePart(g.SavedGamePath), 0, false, 0);
  return true;
}

bool LoadGameFile(Game& g, Frontend& fe, const std::string& path, bool handOver) {
  return LoadAnyGameFile(g, fe, path, handOver, nullptr);
}

bool ReceiveGameFile(Game& g, Frontend& fe, const std::string& path, std::optional<Digest>& passLater) {
  passLater.reset();
  return LoadAnyGameFile(g, fe, path, true, &passLater);
}

namespace {

bool LoadAnyGameFile(Game& g, Frontend& fe, const std::string& path, bool handOver, std::optional<Digest>* passLater) {
  const auto file = ReadWholeFile(path);
  if (!file) {
    fe.MessageBox("Warning", "Could not open selected file.");
    return false;
  }
  const HandOverParts parts = SplitHandOverFile(*file);
  if (handOver && !IsHandOverFile(*file)) {
    fe.MessageBox("PBEM", NotHandOverText);
    return false;
  }
  // Opened as a plain game, a hand-over file would leave the sender's side-turn to be ended
  // and sent again: whichever command opens it, it is received.
  handOver = IsHandOverFile(*file);
  if (handOver && SentFromHere(g, *file)) {
    fe.MessageBox("PBEM", OwnFileText);
    return false;
  }
  const std::string previous = g.SavedGamePath;
  // A refused hand-over file leaves the battle as it was.
  std::unique_ptr<Game> before = handOver ? std::make_unique<Game>(g) : nullptr;
  g.SavedGamePath = path;
  fe.SetBusy(true);
  if (!ReadSavedGame(g, fe)) {
    g.SavedGamePath = previous;
    fe.SetBusy(false);
    return false;
  }
  // A sender still watching the battle it handed over watches nothing of the one loaded.
  g.View.ViewerSide = 0;
  if (handOver) {
    const std::optional<BattleLog> log = LogIn(parts, path);
    const uint32_t seed = log ? log->Seed : 0;
    if (AnotherGame(*before, g, seed)) {
      fe.SetBusy(false);
      if (fe.ShowMsgBox(MsgModeYesNo, 0, "PBEM", AnotherGameQuestion(g, seed)) != MsgResult::Ok) {
        g = std::move(*before);
        fe.ShowStatus(AnotherGameRefusedText, 0, false, 0);
        return false;
      }
      fe.SetBusy(true);
    }
    const HandOverCheck check = CheckHandOver(g, *file);
    if (!check.Honest()) {
      fe.SetBusy(false);
      if (!fe.AcceptHandOverDespite(HandOverWarning{check.Title, check.Lines})) {
        g = std::move(*before);
        fe.ShowStatus("The hand-over file was refused; the battle is as it was.", 0, false, 0);
        return false;
      }
      fe.SetBusy(true);
    }
    // An honest file's battle was rebuilt by its check; a doubtful one is taken as it can be.
    bool resumed = check.Rebuilt != nullptr;
    if (resumed) {
      AdoptRebuiltBattle(g, *check.Rebuilt, *LogIn(parts, path));
    } else {
      resumed = ResumeBattleRecord(g, LogIn(parts, path), parts.SavedGame);
    }
    // Each program counts the warnings it showed; the opponent's count is only his claim.
    if (!RecordReceivedFile(g, log, *file, check.Honest() ? std::string() : check.Title)) {
      fe.ShowStatus("The file was taken, but this machine could not note it as answered.", 4, true, 0);
    }
    // Until the move has passed, the receiving side sees the battle as itself, not as the sender did.
    g.View.ViewerSide = g.Play.CurSide == SideGerman ? SideSoviet : SideGerman;
    ShowLoadedGame(g, fe, resumed, true);
    // "Save Game" asks for a name of its own: a plain save must not take the hand-over file's place.
    g.GameTitled = false;
    fe.SetCaption(WindowCaption(g));
    // The battle counts as saved as it came in: once the move has passed it is the receiver's own.
    const bool pass = ReportHandOver(g, fe);
    MarkBattleSaved(g);
    if (pass && passLater != nullptr) *passLater = Sha256(*file);
    else if (pass) PassReceivedHandOver(g, fe, Sha256(*file));
    fe.CommandsChanged();
    fe.SetBusy(false);
    return true;
  }
  // With its log the battle is rebuilt exactly as it was saved, stacks and dice included.
  const bool resumed = ResumeBattleRecord(g, LogIn(parts, path), parts.SavedGame);
  ShowLoadedGame(g, fe, resumed, false);
  // A battle saved after its end is shown ended, as it was.
  if (g.Play.CurSide == 0) StopGame(g, fe, 0);
  MarkBattleSaved(g);
  fe.CommandsChanged();
  fe.SetBusy(false);
  return true;
}

void ShowLoadedGame(Game& g, Frontend& fe, bool resumed, bool handOver) {
  g.GameTitled = true;
  g.View.MapLoaded = true;
  g.View.EditorOn = false;
  g.View.EditorMode = 0;
  // The editor's changes went with the scenario the game replaced.
  g.View.ScenarioDirty = false;
  if (!resumed) {
    SortHexStacksByType(g, 1);
    SortHexStacksByType(g, SortByLeader);
  }
  fe.ShowLoadedMap(false);
  fe.SetCaption(WindowCaption(g));
  fe.EnableCommand(Cmd::SaveGame, true);
  fe.EnableCommand(Cmd::SaveGameAs, true);
  fe.ShowStatus("", 0, false, 0);
  fe.ShowHexBar(NoHex);
  g.Play.GameActive = 1;

  if (!resumed) ComputeZonesOfControl(g);
  fe.DisplayMap();
  ShowTurnPanel(g, fe);
  fe.RefreshPanels();
  if (!resumed) ShowScore(g, fe);
  fe.EnableCommand(Cmd::AirAdjutant, g.Play.AirAdjUsed == 0);
  fe.EnableCommand(Cmd::GroundAdjutant, g.Play.GrndAdjUsed == 0);
  fe.EnableCommand(Cmd::HoldUnits, g.Play.GrndAdjUsed == 0);
  if (!handOver && resumed && g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Play.SelUnitHex)) {
    // The selection came back with its reach; it is shown, not made again.
    MarkFormationHexes(g, g.Play.SelUnit);
    fe.CenterOnHex(g.Play.SelUnitHex);
    fe.ShowUnitPanel(g.Play.SelUnitHex, g.Play.MovingList.empty() ? 0 : g.Play.MovingList.front());
  } else if (!handOver && g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Unit(g.Play.SelUnit).Hex)) {
    SelectUnit(g, fe, g.Play.SelUnit, true, false);
    MarkFormationHexes(g, g.Play.SelUnit);
  } else {
    g.Play.SelUnit = 0;
    g.Play.SelUnitHex = NoHex;
    fe.HideUnitPanel();  // nothing is selected: no unit of the last side-turn stays on show
  }
}

}  // namespace

void RefreshRecentGames(const Game& g, Frontend& fe) { fe.ShowRecentGames(ReadRecentGames(g)); }

}  // namespace ov
