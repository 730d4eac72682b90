#include "session/UnsavedGame.h"

#include "files/GameFolders.h"
#include "files/SavedGame.h"
#include "frontend/Frontend.h"
#include "reports/Messages.h"
#include "session/GameFiles.h"
#include "state/Game.h"

namespace ov {

uint64_t BattleFingerprint(const Game& g) {
  Game battle = g;
  battle.Play.SelUnit = 0;
  battle.Play.SelUnitHex = NoHex;
  // FNV-1a over the saved game's bytes.
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t b : EncodeSavedGame(battle)) {
    hash ^= b;
    hash *= 1099511628211ull;
  }
  return hash;
}

void MarkBattleSaved(Game& g) { g.SavedBattle = BattleFingerprint(g); }

bool BattleChangedSinceSaved(const Game& g) {
  // A battle played to its end is still the player's to keep; one stopped for a hand-over
  // lives on in the file it was handed over in.
  const bool ended = g.Play.CurTurn > g.Hdr.MaxTurns;
  if (!g.View.MapLoaded || g.View.EditorOn || (g.Play.GameActive == 0 && !ended)) return false;
  return BattleFingerprint(g) != g.SavedBattle;
}

bool OfferToSaveGame(Game& g, Frontend& fe, const std::function<std::string()>& chooseSavePath) {
  if (!BattleChangedSinceSaved(g)) return true;
  const MsgResult answer = ShowGameMsgBox(fe, MsgModeYesNoCancel, MsgSaveGame, "");
  if (answer == MsgResult::Cancel) return false;
  if (answer == MsgResult::No) return true;
  if (!g.GameTitled) {
    const std::string path = chooseSavePath();
    if (path.empty()) return false;
    g.SavedGamePath = SavedGameFileName(path);
  }
  return SaveGame(g, fe);
}

}  // namespace ov
