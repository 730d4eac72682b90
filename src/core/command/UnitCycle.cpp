/*
 * Keeps for each side an order in which its units are walked, and steps through it for the side to
 * move. Building lists the HQs down the formation tree, puts the other units behind their HQs and
 * stores the result in g.UnitCycle, with the count in entry 0 and the units from entry 1. The
 * walks share g.Play.UnitCyclePos and test each unit's status as they pass, so the order needn't
 * be rebuilt when a unit is lost. Peeking walks on a copy of the position.
 */
#include "command/UnitCycle.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ov {

namespace {

int32_t CycleParentOf(const Game& g, int32_t group) {
  return group >= 0 && group < MaxGroups ? g.Group(group).ParentGroup : 0;
}

// The side's HQs that are in play, highest echelon (smallest UnitSize) first.
std::vector<int32_t> HQsByEchelon(const Game& g, int32_t side) {
  std::vector<int32_t> hqs;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == side && u.IsHQ != 0 && u.Status != StOutOfPlay) hqs.push_back(n);
  }
  // A selection sort that doesn't keep equal sizes in order: HQs A, B, C of sizes 3, 3, 1 become
  // C, B, A. A stable sort would change the walk.
  for (size_t i = 0; i < hqs.size(); ++i) {
    size_t smallest = i;
    for (size_t k = i + 1; k < hqs.size(); ++k) {
      if (g.Unit(hqs[k]).UnitSize < g.Unit(hqs[smallest]).UnitSize) smallest = k;
    }
    std::swap(hqs[i], hqs[smallest]);
  }
  return hqs;
}

// Depth first: after an HQ come the HQs whose formation hangs below its formation.
std::vector<int32_t> HQsAlongTree(const Game& g, const std::vector<int32_t>& hqs) {
  std::vector<int32_t> order;
  std::vector<bool> taken(hqs.size(), false);
  for (size_t start = 0; start < hqs.size(); ++start) {
    if (taken[start]) continue;
    taken[start] = true;
    order.push_back(hqs[start]);
    // The path holds the HQs from the tree's head down to the current one; when no untaken HQ
    // hangs below the last, it is dropped and the search goes on one level up. With formations 2
    // and 3 under 1, and 4 under 2, the order is 1, 2, 4, 3. Marking HQs as taken also ends the
    // search where a formation is its own parent.
    std::vector<size_t> path{start};
    while (!path.empty()) {
      const int32_t formation = g.Unit(hqs[path.back()]).Group;
      size_t next = hqs.size();
      for (size_t i = 0; i < hqs.size() && next == hqs.size(); ++i) {
        if (!taken[i] && CycleParentOf(g, g.Unit(hqs[i]).Group) == formation) next = i;
      }
      if (next == hqs.size()) {
        path.pop_back();
      } else {
        taken[next] = true;
        order.push_back(hqs[next]);
        path.push_back(next);
      }
    }
  }
  return order;
}

// The first HQ of the order whose Group is group, or the end.
std::vector<int32_t>::iterator FirstHQOf(const Game& g, std::vector<int32_t>& order, int32_t group) {
  return std::find_if(order.begin(), order.end(), [&](int32_t n) {
    const UnitRec& u = g.Unit(n);
    return u.IsHQ != 0 && u.Group == group;
  });
}

// Within each HQ's run of units, the units of the HQ's own formation come first.
void OwnFormationFirst(const Game& g, std::vector<int32_t>& order) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (g.Unit(order[i]).IsHQ == 0) continue;
    const int32_t formation = g.Unit(order[i]).Group;
    // The run ends before the next HQ or at the end of the order, so units without an HQ, appended
    // at the end, count in the last HQ's run.
    size_t end = i + 1;
    while (end < order.size() && g.Unit(order[end]).IsHQ == 0) ++end;
    auto own = [&](size_t k) { return g.Unit(order[k]).Group == formation ? 1 : 0; };
    for (size_t j = i + 1; j + 1 < end; ++j) {
      size_t best = j;
      for (size_t k = j + 1; k < end; ++k) {
        if (own(k) > own(best)) best = k;
      }
      // Swapping can reorder the rest: in a run of groups 7, 8, 5 under an HQ of group 5, the
      // result is 5, 8, 7.
      std::swap(order[j], order[best]);
    }
  }
}

}  // namespace

void BuildUnitCycle(Game& g, int32_t side) {
  if (side != 1 && side != 2) return;
  std::vector<int32_t> order = HQsAlongTree(g, HQsByEchelon(g, side));
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != side || u.Status <= 0 || u.IsHQ != 0) continue;
    // The HQ is looked up anew for each unit, as an insertion invalidates iterators into the
    // order. The unit's own formation is tried first, then the parent formation.
    auto hq = FirstHQOf(g, order, u.Group);
    if (hq == order.end()) hq = FirstHQOf(g, order, CycleParentOf(g, u.Group));
    if (hq == order.end()) {
      order.push_back(n);
    } else {
      // Inserting directly behind the HQ puts later units ahead of earlier ones: units 10 and 11
      // of HQ 4 give 4, 11, 10.
      order.insert(hq + 1, n);
    }
  }
  OwnFormationFirst(g, order);

  std::vector<int32_t>& cycle = g.UnitCycle[static_cast<size_t>(side)];
  // Units beyond MaxCycleUnits are left out. The cycle is filled in place, so it must already have
  // room for the count and the units.
  const size_t count = std::min(order.size(), static_cast<size_t>(MaxCycleUnits));
  std::fill(cycle.begin(), cycle.end(), 0);
  cycle[0] = static_cast<int32_t>(count);
  std::copy_n(order.begin(), count, cycle.begin() + 1);
}

void AddToUnitCycle(Game& g, int32_t unit) {
  const int32_t side = g.Unit(unit).Side;
  if (side != 1 && side != 2) return;
  std::vector<int32_t>& cycle = g.UnitCycle[static_cast<size_t>(side)];
  const int32_t count = cycle[0];
  if (count >= MaxCycleUnits) return;
  // A unit already listed is not added twice. A new one goes to the end, whatever its HQ, until
  // the order is next built.
  if (std::find(cycle.begin() + 1, cycle.begin() + 1 + count, unit) != cycle.begin() + 1 + count) return;
  cycle[static_cast<size_t>(count) + 1] = unit;
  cycle[0] = count + 1;
}

namespace {

// The side to move's order, or nothing outside a side-turn.
const std::vector<int32_t>* CycleOfSideToMove(const Game& g) {
  const int32_t side = g.Play.CurSide;
  if (side != 1 && side != 2) return nullptr;
  const std::vector<int32_t>& cycle = g.UnitCycle[static_cast<size_t>(side)];
  return cycle.empty() ? nullptr : &cycle;
}

// Destroyed, not yet arrived, withdrawn and Rabble units are stepped over.
bool Commandable(const Game& g, int32_t unit) {
  if (!g.ValidUnit(unit)) return false;
  const int32_t status = g.Unit(unit).Status;
  return status >= StActive && status != StRabble;
}

}  // namespace

namespace {

// The walks over the side's order from pos, which they move on.
int32_t StepNext(const Game& g, int32_t& pos) {
  const std::vector<int32_t>* cycle = CycleOfSideToMove(g);
  if (cycle == nullptr) return 0;
  while (true) {
    ++pos;
    // Past the end the position becomes 1, so another plain step would look at entry 2 first;
    // StepFirst starts from 0 to include entry 1.
    if (pos > (*cycle)[0]) {
      pos = 1;
      return 0;
    }
    if (Commandable(g, (*cycle)[static_cast<size_t>(pos)])) return (*cycle)[static_cast<size_t>(pos)];
  }
}

int32_t StepFirst(const Game& g, int32_t& pos) {
  pos = 0;
  const int32_t unit = StepNext(g, pos);
  if (unit == 0) pos = 1;
  return unit;
}

int32_t StepPrev(const Game& g, int32_t& pos) {
  const std::vector<int32_t>* cycle = CycleOfSideToMove(g);
  if (cycle == nullptr) return 0;
  // A position beyond the order is pulled back to just past its end: with 5 units, position 9
  // becomes 6 and entry 5 is tried first.
  pos = std::min(pos, (*cycle)[0] + 1);
  while (true) {
    --pos;
    if (pos < 1) {
      pos = 1;
      return 0;
    }
    if (Commandable(g, (*cycle)[static_cast<size_t>(pos)])) return (*cycle)[static_cast<size_t>(pos)];
  }
}

}  // namespace

int32_t NextUnit(Game& g) { return StepNext(g, g.Play.UnitCyclePos); }

int32_t FirstUnit(Game& g) { return StepFirst(g, g.Play.UnitCyclePos); }

int32_t PrevUnit(Game& g) { return StepPrev(g, g.Play.UnitCyclePos); }

int32_t PeekNextUnit(const Game& g) {
  int32_t pos = g.Play.UnitCyclePos;
  const int32_t unit = StepNext(g, pos);
  // Wraps to the first unit as SelectNextUnit does, so the peek names the unit that command would
  // select.
  return unit != 0 ? unit : StepFirst(g, pos);
}

int32_t PeekPrevUnit(const Game& g) {
  int32_t pos = g.Play.UnitCyclePos;
  return StepPrev(g, pos);
}

}  // namespace ov
