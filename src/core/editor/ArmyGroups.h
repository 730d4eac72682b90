#pragma once
// The army organisation as the editor shows and changes it: a side's HQs arranged as their
// command tree, every group with its side, and the changes to the tree (which HQ commands
// which, new, renamed and removed groups). A change that would make a group command itself,
// leave a group under one that no longer exists, or put a unit in a group of the other side
// is refused with the reason, and nothing changes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"

namespace ov {

inline constexpr int32_t AllGroupsView = 3;

struct ArmyRow {
  int32_t Id;  // the HQ unit in a side's view, the group in the view of all groups
  std::array<std::string, 3> Cells;
};

struct ArmyView {
  std::string Caption;
  std::array<std::string, 3> Columns;
  std::array<int, 3> Widths;
  std::vector<ArmyRow> Rows;
};

// A side's HQs (with a group) in command order: by echelon, each followed depth first by
// the HQs of the groups under its group.
ArmyView SideArmyView(const Game& g, int32_t side);
// Every group with its side ("German", "Soviet" or "-") and whether units use it.
ArmyView GroupsView(const Game& g);

// Every group takes the side of the first unit in it; a group without units keeps its side.
void RefreshGroupSides(Game& g);

// The group of hq comes under the group of commander (the same HQ: the group is at the top
// of its tree) and belongs to side.
std::string SetCommand(Game& g, int32_t side, int32_t hq, int32_t commander);

// A group no unit uses; only such a group can be removed.
bool GroupUnused(const Game& g, int32_t grp);
std::string AddGroup(Game& g, std::string_view name);
std::string RenameGroup(Game& g, int32_t grp, std::string_view name);
// Removes an unused group: the groups and units after it are renumbered.
std::string RemoveGroup(Game& g, int32_t grp);

}  // namespace ov
