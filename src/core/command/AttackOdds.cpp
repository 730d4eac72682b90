#include "command/AttackOdds.h"

#include <algorithm>
#include <string>

#include "rules/AttackSearch.h"
#include "rules/CombatOdds.h"

namespace ov {

namespace {

constexpr int32_t EvenOdds = 5;  // "1/1"

}  // namespace

void ShowOdds(Game& g, Frontend& fe, int32_t unit, int32_t hex) {
  const int32_t fog = HiddenDefenders(g, hex);
  const int32_t column = CombatOdds(g, g.Unit(unit).Hex, hex, false, fog);
  std::string text = "Atk/Def Odds: ";
  if (fog != 0) text += "~";
  text += OddsText(column);
  fe.ShowStatus(text, column >= EvenOdds ? OddsGoodKind : OddsBadKind, false, 0);
  g.Play.LastOddsHex = hex;
}

bool PointAtHex(Game& g, Frontend& fe, int32_t hex) {
  const int32_t unit = g.Play.SelUnit;
  const bool target = g.Play.GameActive != 0 && g.ValidUnit(unit) && g.ValidHex(g.Unit(unit).Hex) &&
                      g.ValidHex(hex) && g.Hex(hex).UnitCnt > 0 && g.Play.SelAtkStr != 0;
  if (target) {
    const EnemyNeighbours enemies = ListEnemyNeighbours(g, unit);
    if (std::find(enemies.begin() + 1, enemies.end(), hex) != enemies.end()) {
      ShowOdds(g, fe, unit, hex);
      return true;
    }
  }
  g.Play.LastOddsHex = 0;
  return false;
}

}  // namespace ov
