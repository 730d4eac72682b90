/*
 * Lists the formations for the editor and carries out changes to their command tree. The tree
 * exists only as ParentGroup numbers in the group records; Above reads one step of it and is
 * shared by the listing and the ring check. The changing functions test first and write last, and
 * return an empty text or the reason for refusal. SetCommand relies on GroupSide, which
 * RefreshGroupSides derives from the units, so the sides should be current before it is called.
 * Group numbers run without gaps from 1 to GroupCount, which RemoveGroup preserves by renumbering.
 */
#include "editor/ArmyGroups.h"

#include <algorithm>

#include "editor/UnitEdit.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {

namespace {

constexpr int IndentPerEchelon = 3;

std::string GroupText(const Game& g, int32_t grp) { return "\"" + std::string(TextOf(g.Group(grp).Name)) + "\""; }

std::string GroupSideName(const Game& g, int32_t side) {
  return std::string(side == SideGerman ? TextOf(g.Hdr.Side1Name) : TextOf(g.Hdr.Side2Name));
}

bool ValidGroup(const Game& g, int32_t grp) { return grp >= 1 && grp <= g.GroupCount; }

// The group above grp, 0 at the top of its tree or for a group that does not exist.
int32_t Above(const Game& g, int32_t grp) {
  if (!ValidGroup(g, grp)) return 0;
  const int32_t p = g.Group(grp).ParentGroup;
  // Own parent, no parent and a parent out of range all become 0, so callers need only one test
  // for the top of a tree.
  return p == grp || !ValidGroup(g, p) ? 0 : p;
}

}  // namespace

ArmyView SideArmyView(const Game& g, int32_t side) {
  ArmyView v{"Editor: " + GroupSideName(g, side) + " Army Organization", {"Group", "Level", "Command"}, {200, 75, 125}, {}};
  std::vector<int32_t> hqs;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    // HQs without a valid group are left out here, which lets the row code below read their group
    // unchecked.
    if (u.Side == side && u.IsHQ != 0 && ValidGroup(g, u.Group)) hqs.push_back(n);
  }
  // Largest formation first; a selection sort taking the first strictly smallest.
  for (size_t i = 0; i < hqs.size(); ++i) {
    size_t best = i;
    for (size_t j = i + 1; j < hqs.size(); ++j) {
      // A smaller UnitSize is a larger formation. Equal sizes need not keep their unit order,
      // because the swap moves the displaced entry: A of size 3, B of size 3 and C of size 1
      // become C, B, A.
      if (g.Unit(hqs[j]).UnitSize < g.Unit(hqs[best]).UnitSize) best = j;
    }
    std::swap(hqs[i], hqs[best]);
  }
  std::vector<bool> placed(hqs.size(), false);
  auto row = [&](int32_t hq) {
    const UnitRec& u = g.Unit(hq);
    const int32_t parent = Above(g, u.Group);
    // The indent follows the size, not the depth in the tree: size 4 under a parent gets 3 * 3 = 9
    // spaces. Sizes above UnitSizeCount are capped, and a group at the top gets none.
    const int32_t steps = std::min(u.UnitSize, UnitSizeCount) - 1;
    const std::string indent(parent != 0 && steps > 0 ? static_cast<size_t>(IndentPerEchelon * steps) : 0, ' ');
    v.Rows.push_back({hq,
                      {indent + std::string(TextOf(g.Group(u.Group).Name)),
                       u.UnitType == TypeHQ ? std::string(SizeName(u.UnitSize)) : "N/A",
                       parent != 0 ? std::string(TextOf(g.Group(parent).Name)) : "-"}});
  };
  // The lambda receives itself as an argument because it cannot call itself by name.
  auto below = [&](auto&& self, int32_t grp) -> void {
    for (size_t i = 0; i < hqs.size(); ++i) {
      if (placed[i] || Above(g, g.Unit(hqs[i]).Group) != grp) continue;
      // Marked before descending, so a ring of groups ends and no HQ is listed twice.
      placed[i] = true;
      row(hqs[i]);
      self(self, g.Unit(hqs[i]).Group);
    }
  };
  // Starts a run from each HQ not yet placed, largest first. This also catches HQs whose parent
  // group has no HQ in the list, which no descent would reach.
  for (size_t i = 0; i < hqs.size(); ++i) {
    if (placed[i]) continue;
    placed[i] = true;
    row(hqs[i]);
    below(below, g.Unit(hqs[i]).Group);
  }
  return v;
}

ArmyView GroupsView(const Game& g) {
  ArmyView v{"Editor: All Groups", {"Group", "Army", "Active"}, {200, 75, 125}, {}};
  for (int32_t grp = 1; grp <= g.GroupCount; ++grp) {
    const int32_t side = g.Group(grp).GroupSide;
    v.Rows.push_back({grp,
                      {std::string(TextOf(g.Group(grp).Name)),
                       side == SideGerman ? "German" : side == SideSoviet ? "Soviet" : "-",
                       GroupUnused(g, grp) ? "-" : "X"}});
  }
  return v;
}

void RefreshGroupSides(Game& g) {
  // Runs downwards so that the lowest-numbered unit writes last and wins: with units 3 and 7 in
  // one group, the side of 7 is overwritten by that of 3.
  for (int32_t n = g.UnitCount; n >= 1; --n) {
    const UnitRec& u = g.Unit(n);
    if (ValidGroup(g, u.Group)) g.Group(u.Group).GroupSide = u.Side;
  }
}

std::string SetCommand(Game& g, int32_t side, int32_t hq, int32_t commander) {
  // An invalid unit number changes nothing and gives the same empty text as success.
  if (!g.ValidUnit(hq) || !g.ValidUnit(commander)) return {};
  const int32_t grp = g.Unit(hq).Group;
  const int32_t top = g.Unit(commander).Group;
  if (!ValidGroup(g, grp) || !ValidGroup(g, top)) return "Only an HQ with a group can command or be commanded.";
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (g.Unit(n).Group == grp && g.Unit(n).Side != side) {
      return GroupText(g, grp) + " holds units of the other side.";
    }
  }
  // A GroupSide of 0 means no side yet and is accepted.
  if (g.Group(top).GroupSide != 0 && g.Group(top).GroupSide != side) {
    return GroupText(g, top) + " belongs to the other side.";
  }
  if (top != grp) {
    // The new parent may not stand below the group it is to command.
    int32_t at = top;
    // Climbs from the new parent to its top. With 5 under 3 under 1, putting 1 under 5 visits 5, 3
    // and 1 and is refused. The step limit ends the climb if the stored parents already form a
    // ring.
    for (int32_t steps = 0; at != 0 && steps <= g.GroupCount; ++steps) {
      if (at == grp) {
        return GroupText(g, grp) + " cannot come under " + GroupText(g, top) + ": " + GroupText(g, top) +
               " is under " + GroupText(g, grp) + " already.";
      }
      at = Above(g, at);
    }
  }
  // When both HQs share a group, this makes the group its own parent, which is how the top of a
  // tree is stored.
  g.Group(grp).ParentGroup = top;
  g.Group(grp).GroupSide = side;
  return {};
}

bool GroupUnused(const Game& g, int32_t grp) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (g.Unit(n).Group == grp) return false;
  }
  return true;
}

std::string AddGroup(Game& g, std::string_view name) {
  if (name.empty()) return "Type a name for the new group.";
  // Numbers start at 1 and must stay below MaxGroups, so one fewer than MaxGroups groups fit.
  if (g.GroupCount >= MaxGroups - 1) return GroupMaximumText;
  const int32_t grp = ++g.GroupCount;
  GroupRec& rec = g.Group(grp);
  rec = GroupRec{};
  // A new group starts as the top of its own tree until SetCommand places it.
  rec.ParentGroup = grp;
  SetText(rec.Name, name.substr(0, GroupNameChars));
  return {};
}

std::string RenameGroup(Game& g, int32_t grp, std::string_view name) {
  if (!ValidGroup(g, grp)) return {};
  SetText(g.Group(grp).Name, name.substr(0, GroupNameChars));
  return {};
}

std::string RemoveGroup(Game& g, int32_t grp) {
  if (!ValidGroup(g, grp)) return {};
  if (!GroupUnused(g, grp)) return GroupText(g, grp) + " still has units.";
  for (int32_t other = 1; other <= g.GroupCount; ++other) {
    // A top group names itself as parent, so its own record must not block the removal.
    if (other != grp && g.Group(other).ParentGroup == grp) {
      return GroupText(g, grp) + " commands " + GroupText(g, other) + ": give that group another command first.";
    }
  }
  // Closes the gap and then clears the last slot, which would otherwise remain as a duplicate.
  for (int32_t n = grp; n < g.GroupCount; ++n) g.Group(n) = g.Group(n + 1);
  g.Group(g.GroupCount) = GroupRec{};
  --g.GroupCount;
  for (int32_t n = 1; n <= g.GroupCount; ++n) {
    // Runs after the move, on the new positions. Removing 4 turns parent 6 into 5, and a top group
    // 5, now at 4, names itself again. No parent equals grp, as the check above refused that.
    if (g.Group(n).ParentGroup > grp) --g.Group(n).ParentGroup;
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    // Without this, units of later groups would slip into the next formation. No unit holds grp
    // itself, because the group was unused.
    if (g.Unit(n).Group > grp) --g.Unit(n).Group;
  }
  return {};
}

}  // namespace ov
