/*
 * Builds the arrival message's rows by walking the stacks on the reinforcement hexes.
 */
#include "views/Arrivals.h"

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "state/Text.h"

namespace ov {

std::vector<ArrivalRow> ArrivalRows(const Game& g) {
  std::vector<ArrivalRow> rows;
  for (int32_t hex : g.Play.ReinfHexList) {
    if (!g.ValidHex(hex)) continue;
    for (int32_t n : StackOf(g, hex)) {
      const UnitRec& u = g.Unit(n);
      // Units already standing there share the stack, so side and entry turn pick out the
      // newcomers.
      if (u.Side != g.Play.CurSide || u.EntryTurn != g.Play.CurTurn) continue;
      rows.push_back({n, hex, std::string(TextOf(u.Name)) + " at " + HexLabel(g, hex)});
    }
  }
  return rows;
}

}  // namespace ov
