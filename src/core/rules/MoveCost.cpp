/*
 * Works out which class governs a stack's move, then prices single steps for it. StackMoveClass
 * writes the classes and their points into PlayState, and MoveCost reads that state, so it must
 * run after the stack has been set up. Movement classes index the arrays directly.
 */
#include "rules/MoveCost.h"

#include <algorithm>

#include "rules/HexGrid.h"
#include "rules/MoveStep.h"
#include "rules/UnitKinds.h"

namespace ov {

int32_t StackMoveClass(Game& g, std::span<const int32_t> list, bool rail, bool retreat) {
  PlayState& p = g.Play;
  p.ClassPresent.fill(0);
  p.ClassMP.fill(0);
  p.GovClass = 0;
  if (list.empty() || !g.ValidUnit(list.front())) return 0;
  const UnitRec& first = g.Unit(list.front());
  // The first unit decides for the whole list: an air unit in front makes it an air move with that
  // unit's points.
  if (IsAirUnit(first)) {
    p.ClassPresent[CatAir] = 1;
    p.ClassPresent[0] = 1;
    p.ClassMP[CatAir] = first.MPLeft;
    p.GovClass = CatAir;
    return first.MPLeft;
  }
  constexpr int32_t Unset = 99;
  int32_t railMin = Unset;
  for (int32_t n : list) {
    if (!g.ValidUnit(n)) continue;
    const UnitRec& u = g.Unit(n);
    const int32_t c = UnitCategory(u);
    if (c < CatMotorised || c > CatNaval) continue;
    const size_t ci = static_cast<size_t>(c);
    if (rail) {
      if (u.RailMP != 0) railMin = std::min(railMin, u.RailMP);
    } else {
      // A class moves at the pace of its slowest unit: 6 and 4 give 4. ClassPresent must be set
      // only afterwards, since it tells whether ClassMP already holds a value.
      p.ClassMP[ci] = std::min(p.ClassPresent[ci] ? p.ClassMP[ci] : Unset, u.MPLeft);
    }
    p.ClassPresent[ci] = 1;
  }
  if (rail) {
    // Units whose rail points are spent give the stack none; it does not move on 99.
    p.ClassMP[RailMoveClass] = railMin == Unset ? 0 : railMin;
    p.GovClass = RailMoveClass;
    p.ClassPresent[RailMoveClass] = 1;
  } else {
    // Entry 0 becomes the number of different classes present.
    for (int32_t c = CatMotorised; c <= CatNaval; ++c) p.ClassPresent[0] += p.ClassPresent[static_cast<size_t>(c)];
    // The first class present in this order governs, whatever its points: motorised with 8 and leg
    // with 4 returns 8.
    for (int32_t c : {CatMotorised, CatLeg, CatSupport, CatNaval}) {
      if (p.ClassPresent[static_cast<size_t>(c)]) {
        p.GovClass = c;
        break;
      }
    }
  }
  // Runs after the normal points are set, so 9 replaces them, even spent ones.
  if (retreat) {
    for (int32_t c = 1; c <= RailMoveClass; ++c) {
      if (p.ClassPresent[static_cast<size_t>(c)]) p.ClassMP[static_cast<size_t>(c)] = 9;
    }
  }
  return p.ClassMP[static_cast<size_t>(p.GovClass)];
}

StepPrice MoveCost(const Game& g, int32_t unit, int32_t from, int32_t to, bool retreat) {
  const Mover m = MoverOf(g, unit, g.Play.MovingList, retreat);
  // An invalid target gets direction 0 and is passed to StepCost as -1.
  const int32_t dir = g.ValidHex(to) ? HexDirection(g, from, to).DirFrom : 0;
  HexStepInfo fromInfo;
  HexStepInfo toInfo;
  ReadStepInfo(g, m, from, fromInfo);
  ReadStepInfo(g, m, to, toInfo);
  StepPrice price;
  price.Cost = StepCost(m, fromInfo, toInfo, g.ValidHex(to) ? to : -1, dir, price.PerClass);
  return price;
}

}  // namespace ov
