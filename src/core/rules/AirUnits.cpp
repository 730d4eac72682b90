#include "rules/AirUnits.h"

namespace ov {

int32_t AirOdds(const Game& g, int32_t unitA, int32_t unitB) {
  const int32_t b = g.Unit(unitB).AtkStr;
  if (b == 0) return 5;
  const int32_t r = g.Unit(unitA).AtkStr * 100 / b;
  if (r <= 33) return 1;
  if (r <= 50) return 2;
  if (r <= 100) return 3;
  if (r <= 200) return 4;
  return 5;
}

std::vector<int32_t> AirUnitsOfMission(const Game& g, int32_t side, int32_t mission) {
  std::vector<int32_t> units;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side == side && u.Status > 0 && u.AirMission == mission && u.ActTurn <= g.Play.CurTurn &&
        u.AirReady == AirReadyToFly) {
      units.push_back(n);
    }
  }
  return units;
}

}  // namespace ov
