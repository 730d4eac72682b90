#pragma once
// The battle kept at the start of each of the player's side-turns in the player's folder
// ("Autosave"), the last few of them, and the one to offer again when the program stopped
// without the battle being left: a crash, a kill or a power cut.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.h"

namespace ov {

inline constexpr std::size_t AutosavesKept = 5;

std::string AutosaveFolder(const Game& g);

// "BATTLE - Turn N - SIDE.ovg": the battle's file name without its extension, the turn and the
// side to move; " vs Computer" follows the side in a game against the computer.
std::string AutosaveFileName(const Game& g);

// Writes the battle with its order log into the folder, keeps the last AutosavesKept of this
// game (its battle and the side the computer plays; other games' autosaves stay as they are)
// and notes this one as the battle to offer should the program stop without leaving it.
// False when it could not be written; earlier autosaves are then as they were.
bool WriteAutosave(const Game& g);

struct InterruptedBattle {
  std::string Path;  // the autosave to load
  int32_t Turn = 0;
};

// The battle the program was playing when it last stopped without leaving it.
std::optional<InterruptedBattle> FindInterruptedBattle(const Game& g);
// "Resume the battle interrupted at turn N?"
std::string ResumeQuestion(const InterruptedBattle& b);

// The battle was left properly (or the player declined it): nothing is offered at the next start.
void ForgetInterruptedBattle(const Game& g);

}  // namespace ov
