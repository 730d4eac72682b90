/*
 * Builds the turn track in three steps: finished side-turns from the recorded history, the
 * side-turn in play from the live state, then the arrivals due to one side, turn by turn. The two
 * row builders fill the same eight cells in the order of TurnTrackColumns, so a column added or
 * moved there must be matched in both. Callers take the reader from TurnTrackReader and pass it to
 * TurnTrackOf; the game itself is only read.
 */
#include "views/TurnTrack.h"

#include <algorithm>
#include <array>
#include <string>

#include "rules/HexGrid.h"
#include "rules/MapSearches.h"
#include "rules/UnitKinds.h"
#include "rules/UnitRemoval.h"
#include "rules/Visibility.h"
#include "state/Text.h"
#include "views/WeatherName.h"

namespace ov {

namespace {

std::string SideName(int32_t side) { return side == SideGerman ? "German" : side == SideSoviet ? "Soviet" : "-"; }

std::string Mark(const Game& g, int32_t turn) {
  return g.Play.GameActive != 0 && turn == g.Play.CurTurn ? CurrentTurnMark : "";
}

// The points are indexed by side number, so element 0 is not shown. The last two cells stay empty
// because they belong to reinforcements.
ViewRow StandingRow(const Game& g, int32_t turn, int32_t side, int32_t weather, const std::array<int32_t, 3>& points) {
  return {NoHex,
          {Mark(g, turn), std::to_string(turn), SideName(side), WeatherName(weather),
           std::to_string(points[SideGerman]), std::to_string(points[SideSoviet]), "", ""}};
}

// The first turn whose side-turn of side is still to begin: the Soviets move first in a turn.
int32_t FirstArrivalTurn(const Game& g, int32_t side) {
  const int32_t now = g.Play.CurSide;
  // With turn 5 in play and the Soviets moving, Soviet arrivals can come at turn 6 at the
  // earliest, German ones still at turn 5. With the Germans moving, both sides wait for turn 6.
  const bool begun = side == now || (side == SideSoviet && now == SideGerman);
  return g.Play.CurTurn + (begun ? 1 : 0);
}

// A returning HQ comes back wherever its side then stands; any other unit at its entry hex.
int32_t KnownEntryHex(const Game& g, const UnitRec& u) {
  return u.IsHQ != IsHQReturning && g.ValidHex(u.Hex) ? u.Hex : NoHex;
}

void AddReinforcementRows(const Game& g, int32_t side, std::vector<ViewRow>& rows) {
  const int32_t first = FirstArrivalTurn(g, side);
  for (int32_t turn = g.Play.CurTurn; turn <= g.Hdr.MaxTurns; ++turn) {
    bool any = false;
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const UnitRec& u = g.Unit(n);
      // A unit due after the last turn would never enter, so it gets no row.
      if (u.Side != side || u.Status != StReinforcement || u.EntryTurn > g.Hdr.MaxTurns) continue;
      // An overdue unit is moved to the first turn it can still arrive: entry turn 3 with first at
      // 6 is listed under turn 6. Each unit therefore matches one turn at most.
      if (std::max(u.EntryTurn, first) != turn) continue;
      const int32_t hex = KnownEntryHex(g, u);
      rows.push_back({hex,
                      {Mark(g, turn), std::to_string(turn), SideName(side), "", "", "", std::string(TextOf(u.Name)),
                       g.ValidHex(hex) ? HexLabel(g, hex) : "?"}});
      any = true;
    }
    // Every turn to come is listed, with or without arrivals.
    if (!any && turn >= first) {
      // The test against first keeps "None" off the current turn when the side's own side-turn
      // there has already begun.
      rows.push_back({NoHex, {Mark(g, turn), std::to_string(turn), SideName(side), "", "", "", "None", ""}});
    }
  }
}

}  // namespace

const std::vector<ViewColumn>& TurnTrackColumns() {
  static const std::vector<ViewColumn> columns = {
      {"Now", 35, std::string(CurrentTurnMark) + " marks the turn in play"},
      {"Turn", 45},
      {"Side-Turn", 75},
      {"Weather", 80},
      {"German VP", 75, "Victory points held at the end of the side-turn; so far in the side-turn in play"},
      {"Soviet VP", 75, "Victory points held at the end of the side-turn; so far in the side-turn in play"},
      {"Reinforcement", 180, "Units due to arrive, own side only"},
      {"Hex", 50, "Where the unit enters; ? where its side will then stand"}};
  return columns;
}

int32_t TurnTrackReader(const Game& g) { return g.Play.GameActive != 0 ? WatchingSide(g) : 0; }

TurnTrack TurnTrackOf(const Game& g, int32_t reader) {
  TurnTrack t;
  for (const SideTurnMark& m : g.Play.TurnHistory) t.Rows.push_back(StandingRow(g, m.Turn, m.Side, m.Weather, m.Points));
  if (g.Play.GameActive == 0) return t;
  t.Rows.push_back(StandingRow(g, g.Play.CurTurn, g.Play.CurSide, g.Play.Weather, HeldVictoryPoints(g)));
  if (reader == SideGerman || reader == SideSoviet) AddReinforcementRows(g, reader, t.Rows);
  // Column 1 holds the turn number as text. The row just added for the side-turn in play matches,
  // so the search cannot run off the end; an earlier history row of the same turn is found before
  // it.
  const auto current = std::find_if(t.Rows.begin(), t.Rows.end(), [&](const ViewRow& r) {
    return r.Cells[1] == std::to_string(g.Play.CurTurn);
  });
  t.CurrentRow = static_cast<int32_t>(current - t.Rows.begin());
  return t;
}

}  // namespace ov
