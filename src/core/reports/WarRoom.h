#pragma once
// The war room: both sides compared over the whole battle and over the present game turn,
// with the victory status if the battle ended now. Plain rows for the window's grids.

#include <array>
#include <string>
#include <vector>

namespace ov {

struct Game;

using ReportRow = std::array<std::string, 3>;  // label, side 1, side 2

struct WarRoomReport {
  std::string TurnLabel;           // "Turn: " and the game turn
  std::vector<ReportRow> Battle;   // the side names, then seven rows of the whole battle
  std::vector<ReportRow> Turn;     // the side names, then the game turn's losses and points
  std::string Status;              // "Victory Status: ..."
  std::string Seed;                // the seed the battle's dice follow
  std::string Note;                // the battle went on past a hand-over warning; empty otherwise
};

// Reads the battle; changes nothing.
WarRoomReport WarRoomOf(const Game& g);

// The loss and point rows of one statistics row (2 the game turn, 3 the side-turn), the side
// names first; the points are measured from start (TurnStartVP or SideTurnStartVP).
std::vector<ReportRow> LossRows(const Game& g, int32_t statRow, const std::array<int32_t, 3>& start);

// What the average efficiency cell shows when no unit of the side qualifies.
inline constexpr const char* NoEfficiencyText = "N/A";

}  // namespace ov
