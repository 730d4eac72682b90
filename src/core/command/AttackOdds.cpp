#include "command/AttackOdds.h"

#include <algorithm>

#include "rules/AttackSearch.h"
#include "rules/CombatOdds.h"

namespace ov {

namespace {

constexpr int32_t EvenOdds = 5;  // "1/1"

}  // namespace

OddsPreview PreviewOddsOf(const Game& g, int32_t unit, int32_t hex) {
  const int32_t atkHex = g.Unit(unit).Hex;
  const int32_t fog = HiddenDefenders(g, hex);
  const int32_t column = PredictOdds(g, atkHex, hex, fog);
  OddsPreview p;
  p.Kind = column >= EvenOdds ? OddsGoodKind : OddsBadKind;
  p.Text = "Atk/Def Odds: ";
  if (fog == 0) {
    p.Text += OddsText(column);
    return p;
  }
  // The blur never moves the odds further than the fog's bound, so the attack's own odds
  // lie within that many columns of the blurred ones.
  const int32_t bound = std::max(g.Set.VarFogOfWar, 0);
  const int32_t low = std::max(column - bound, FirstOddsColumn);
  const int32_t high = std::min(column + bound, LastOddsColumn);
  p.Text += "~" + OddsText(low);
  if (high != low) p.Text += " to " + OddsText(high);
  return p;
}

std::optional<OddsPreview> PreviewOddsAt(const Game& g, int32_t hex) {
  const int32_t unit = g.Play.SelUnit;
  const bool target = g.Play.GameActive != 0 && g.ValidUnit(unit) && g.ValidHex(g.Unit(unit).Hex) &&
                      g.ValidHex(hex) && g.Hex(hex).UnitCnt > 0 && g.Play.SelAtkStr != 0;
  if (!target) return std::nullopt;
  const EnemyNeighbours enemies = ListEnemyNeighbours(g, unit);
  if (std::find(enemies.begin() + 1, enemies.end(), hex) == enemies.end()) return std::nullopt;
  return PreviewOddsOf(g, unit, hex);
}

bool PointAtHex(Game& g, Frontend& fe, int32_t hex) {
  const std::optional<OddsPreview> odds = PreviewOddsAt(g, hex);
  if (!odds) {
    // Odds of a hex the pointer has left must not stay in the command bar.
    if (g.View.OddsHex != 0) fe.ShowStatus("", 0, false, 0);
    g.View.OddsHex = 0;
    return false;
  }
  fe.ShowStatus(odds->Text, odds->Kind, false, 0);
  g.View.OddsHex = hex;
  return true;
}

}  // namespace ov
