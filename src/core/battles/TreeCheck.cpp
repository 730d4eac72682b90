// The HQ trees of a battle: groups form trees of one side each, every group has one HQ,
// an HQ commands at a lower echelon than the HQ above it, Soviet units sit close enough
// below their front to be supplied, and the HQs that spread command nets stand on roads
// or rails.

#include <vector>

#include "battles/CheckParts.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov::check {

namespace {

std::string TreeGroupName(const Game& g, int32_t grp) {
  return "Group " + std::to_string(grp) + " \"" + std::string(TextOf(g.Group(grp).Name)) +
         "\"";
}

// The group above grp, 0 at the top of a tree.
int32_t TreeParentOf(const Game& g, int32_t grp) {
  const int32_t p = g.Group(grp).ParentGroup;
  return p == grp ? 0 : p;
}

bool OnRoadOrRail(const Game& g, int32_t hex) {
  return g.ValidHex(hex) && (HexHasRoad(g, hex) || HexHasRail(g, hex));
}

}  // namespace

void HQTrees(const Game& g, BattleProblems& out) {
  const int32_t groups = g.GroupCount;
  std::vector<bool> sound(static_cast<size_t>(groups) + 1, true);
  for (int32_t grp = 1; grp <= groups; ++grp) {
    auto problem = [&](const std::string& what) { out.push_back({TreeGroupName(g, grp) + " " + what + ".", 0, 0, grp}); };
    const int32_t parent = g.Group(grp).ParentGroup;
    if (parent < 0 || parent > groups) {
      problem("has a parent that does not exist");
      sound[static_cast<size_t>(grp)] = false;
      continue;
    }
    int32_t at = grp;
    int32_t steps = 0;
    while (at != 0 && steps <= groups) {
      at = TreeParentOf(g, at);
      ++steps;
    }
    if (at != 0) {
      problem("is its own ancestor");
      sound[static_cast<size_t>(grp)] = false;
    }
    const int32_t side = g.Group(grp).GroupSide;
    if (side != SideGerman && side != SideSoviet) problem("belongs to no side");
    if (const int32_t p = TreeParentOf(g, grp); p != 0 && g.Group(p).GroupSide != side) {
      problem("is of another side than the group above it");
    }
  }

  // The HQ of each group, and the units of a group against its side.
  std::vector<int32_t> hqOf(static_cast<size_t>(groups) + 1, 0);
  std::vector<int32_t> hqCount(static_cast<size_t>(groups) + 1, 0);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Status == StOutOfPlay || u.Group <= 0 || u.Group > groups) continue;
    if (u.Side != g.Group(u.Group).GroupSide) {
      out.push_back({UnitName(g, n) + " is of another side than its " + TreeGroupName(g, u.Group) + ".", n});
    }
    if (u.IsHQ == 0) continue;
    ++hqCount[static_cast<size_t>(u.Group)];
    if (hqOf[static_cast<size_t>(u.Group)] == 0) hqOf[static_cast<size_t>(u.Group)] = n;
  }
  for (int32_t grp = 1; grp <= groups; ++grp) {
    const int32_t count = hqCount[static_cast<size_t>(grp)];
    if (count != 1) {
      out.push_back({TreeGroupName(g, grp) + (count == 0 ? " has no HQ." : " has more than one HQ."), 0, 0, grp});
      continue;
    }
    const int32_t p = sound[static_cast<size_t>(grp)] ? TreeParentOf(g, grp) : 0;
    const int32_t hq = hqOf[static_cast<size_t>(grp)];
    const int32_t above = p > 0 ? hqOf[static_cast<size_t>(p)] : 0;
    if (above != 0 && g.Unit(hq).UnitSize <= g.Unit(above).UnitSize) {
      out.push_back({UnitName(g, hq) + " commands at the echelon of the HQ above it, or higher.", hq});
    }
  }

  // A Soviet unit is supplied by its front's nets only when its group, the group's parent
  // or its grandparent is the front's own group.
  std::vector<bool> front(static_cast<size_t>(groups) + 1, false);
  bool anyFront = false;
  for (int32_t grp = 1; grp <= groups; ++grp) {
    const int32_t hq = hqOf[static_cast<size_t>(grp)];
    if (hq != 0 && g.Unit(hq).Side == SideSoviet && g.Unit(hq).UnitSize == 2) {
      front[static_cast<size_t>(grp)] = anyFront = true;
    }
  }
  for (int32_t n = 1; anyFront && n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != SideSoviet || u.Status == StOutOfPlay || u.Group <= 0 || u.Group > groups) continue;
    bool reached = false;
    for (int32_t grp = u.Group, up = 0; grp > 0 && up < 3 && sound[static_cast<size_t>(grp)]; ++up) {
      reached = reached || front[static_cast<size_t>(grp)];
      grp = TreeParentOf(g, grp);
    }
    if (!reached) out.push_back({UnitName(g, n) + " stands more than two groups below its front's HQ.", n});
  }

  // HQs that trace supply must stand on a road or a rail line; Soviet HQs below army level
  // trace none.
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.IsHQ == 0 || u.Status == StOutOfPlay || (u.Side == SideSoviet && u.UnitSize > 3)) continue;
    if (!OnRoadOrRail(g, u.Hex)) {
      out.push_back({UnitName(g, n) + " is on neither road nor rail, so it never connects to supply.", n});
    }
  }
}

}  // namespace ov::check
