#pragma once
// How the player watches the computer's (and the adjutants') moves: each wait the move
// animation, the messages and the sounds would make in full, shortened, or none at all.
// The computer decides the same either way; only the time shown to the player changes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ov {

enum class ComputerPace : int32_t { WatchEachMove = 0, Fast = 1, Instant = 2 };

// The key of the pace among the kept preferences.
inline constexpr const char* ComputerPaceKey = "ComputerMoves";

// "Computer moves: Watch each move", "Computer moves: Fast", "Computer moves: Instant".
std::string_view ComputerPaceCaption(ComputerPace p);
// The pace the menu item changes to: each in turn.
ComputerPace NextComputerPace(ComputerPace p);
// The pace a kept value names; nothing for a value out of range.
std::optional<ComputerPace> ComputerPaceOf(int64_t value);

// How long a wait of ms lasts while the computer acts at pace p.
int ComputerWaitMs(ComputerPace p, int ms);
// Whether a sound that would hold the game until it has played still holds it at pace p.
bool ComputerSoundHolds(ComputerPace p);

}  // namespace ov
