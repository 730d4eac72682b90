/*
 * Picks engineers by walking a hex's stack from the top and stopping at the first match; the
 * search on Spr asks only for active status, while IsActiveEngineer also needs supply, movement
 * and efficiency.
 */
#include "rules/Engineers.h"

#include "rules/Efficiency.h"
#include "rules/HexContents.h"

namespace ov {

int32_t HexEngineerUnit(const Game& g, int32_t hex) {
  for (int32_t unit : StackOf(g, hex)) {
    const UnitRec& u = g.Unit(unit);
    if (u.Spr != 0 && u.Status == StActive) return unit;
  }
  return 0;
}

bool IsActiveEngineer(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  return u.Dmo > 0 && u.CSSrc != 0 && u.Status == StActive && u.MPLeft > 3 && u.OnRail == 0 &&
         UnitEfficiency(g, unit) > EffShot;
}

int32_t HexActiveEngineer(const Game& g, int32_t hex) {
  for (int32_t unit : StackOf(g, hex)) {
    if (IsActiveEngineer(g, unit)) return unit;
  }
  return 0;
}

}  // namespace ov
