#pragma once
// Whether the battle in play has changed since it was last saved, and the question asked
// before such a battle is left behind (New Game, Load Game, a recent game, the editor, Exit).

#include <cstdint>
#include <functional>
#include <string>

namespace ov {

struct Game;
class Frontend;

// A fingerprint of everything a saved game keeps of the battle except the selection, which
// a player changes without changing the battle.
uint64_t BattleFingerprint(const Game& g);

// The battle as it stands now counts as saved (after a save, a load, or its start).
void MarkBattleSaved(Game& g);

// A battle is in play or played to its end, and differs from what was last saved, loaded or begun.
bool BattleChangedSinceSaved(const Game& g);

// When the battle changed since it was last saved, asks "Save the game in play before leaving
// it?" with Yes, No and Cancel. Yes saves the game (an untitled one to the path chooseSavePath returns;
// empty: cancelled). Returns whether the caller may go on: false for Cancel, a cancelled
// path and a failed save, which leave the battle as it is.
bool OfferToSaveGame(Game& g, Frontend& fe, const std::function<std::string()>& chooseSavePath);

}  // namespace ov
