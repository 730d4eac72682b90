#include "files/GameFiles.h"

#include "command/Selection.h"
#include "files/DiskFiles.h"
#include "files/RecentGames.h"
#include "files/SavedGame.h"
#include "files/UnsavedGame.h"
#include "orders/BattleLog.h"
#include "rules/HexStacks.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"
#include "turn/Score.h"
#include "turn/TurnSequence.h"

namespace ov {

const std::string& UserFolder(const Game& g) { return g.UserDir.empty() ? g.AppDir : g.UserDir; }

std::string GamesFolder(const Game& g) { return FindCaseInsensitive(UserFolder(g), "Games"); }

std::string ProgramGamesFolder(const Game& g) { return FindCaseInsensitive(g.AppDir, "Games"); }

std::string SavedGameFileName(const std::string& chosen) {
  const size_t slash = chosen.find_last_of('/');
  const size_t dot = chosen.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return hasExtension ? chosen : chosen + SavedGameExtension;
}

bool SaveGame(Game& g, Frontend& fe) {
  if (!WriteSavedGame(g, fe)) return false;
  if (!WriteBattleLogFor(g)) {
    fe.ShowStatus("The game was saved, but its order log could not be written beside it.", 0, true, 0);
  }
  fe.ShowRecentGames(AddRecentGame(g, g.SavedGamePath));
  g.GameTitled = true;
  fe.EnableCommand(Cmd::SaveGame, true);
  g.View.ScenarioDirty = false;
  MarkBattleSaved(g);
  fe.ShowStatus("Game saved: " + FileNamePart(g.SavedGamePath), 0, false, 0);
  return true;
}

bool LoadGameFile(Game& g, Frontend& fe, const std::string& path) {
  const std::string previous = g.SavedGamePath;
  g.SavedGamePath = path;
  fe.SetBusy(true);
  if (!ReadSavedGame(g, fe)) {
    g.SavedGamePath = previous;
    fe.SetBusy(false);
    return false;
  }
  // With its log the battle is rebuilt exactly as it was saved, stacks and dice included.
  const bool resumed = ResumeBattleRecord(g);
  g.GameTitled = true;
  g.View.MapLoaded = true;
  g.View.EditorOn = false;
  g.View.EditorMode = 0;
  if (!resumed) {
    SortHexStacksByType(g, 1);
    SortHexStacksByType(g, SortByLeader);
  }
  fe.ShowLoadedMap(false);
  fe.SetCaption(std::string(TextOf(g.Hdr.ScenarioName)) + " ");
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
  if (resumed && g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Play.SelUnitHex)) {
    // The selection came back with its reach; it is shown, not made again.
    MarkFormationHexes(g, g.Play.SelUnit);
    fe.CenterOnHex(g.Play.SelUnitHex);
    fe.ShowUnitPanel(g.Play.SelUnitHex, g.Play.MovingList.empty() ? 0 : g.Play.MovingList.front());
  } else if (g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Unit(g.Play.SelUnit).Hex)) {
    SelectUnit(g, fe, g.Play.SelUnit, true, false);
    MarkFormationHexes(g, g.Play.SelUnit);
  } else {
    g.Play.SelUnit = 0;
    g.Play.SelUnitHex = NoHex;
  }
  MarkBattleSaved(g);
  fe.CommandsChanged();
  fe.SetBusy(false);
  return true;
}

void RefreshRecentGames(const Game& g, Frontend& fe) { fe.ShowRecentGames(ReadRecentGames(g)); }

}  // namespace ov
