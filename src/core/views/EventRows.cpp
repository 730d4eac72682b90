/*
 * Turns the battle's event log into table rows in log order, dropping events that the reader from
 * EventReader may not know.
 */
#include "views/EventRows.h"

#include <string>

#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"

namespace ov {

const std::vector<ViewColumn>& EventColumns() {
  static const std::vector<ViewColumn> columns = {
      {"Turn", 45}, {"Side-Turn", 75}, {"Hex", 50}, {"Event", 420}};
  return columns;
}

int32_t EventReader(const Game& g) {
  // Checked first, so a finished battle shows everything even against the computer.
  if (g.Play.GameActive == 0) return 0;
  if (g.Set.ComputerSide == SideGerman || g.Set.ComputerSide == SideSoviet) return OtherSide(g.Set.ComputerSide);
  return g.Play.CurSide;
}

std::vector<ViewRow> EventRows(const Game& g, int32_t reader) {
  std::vector<ViewRow> rows;
  for (const BattleEvent& e : g.Play.Events) {
    // KnownTo is a set of side bits; reader 0 skips the test.
    if (reader != 0 && (e.KnownTo & KnownToSide(reader)) == 0) continue;
    const bool onMap = g.ValidHex(e.Hex);
    const std::string side = e.Side == SideGerman ? "German" : e.Side == SideSoviet ? "Soviet" : "-";
    rows.push_back({onMap ? e.Hex : 0, {std::to_string(e.Turn), side, onMap ? HexLabel(g, e.Hex) : "", e.Text}});
  }
  return rows;
}

}  // namespace ov
