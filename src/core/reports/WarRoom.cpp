/*
 * Gathers the figures that compare the two sides and lays them out as rows of label, side 1 and
 * side 2. WarRoomOf makes one pass over the units into a SideCount per side, turns the sums into
 * text, then blanks what fog hides from the watching side. LossRows builds the smaller table of
 * losses and point changes for one statistics row and serves the war room's turn table. Everything
 * is read from the battle and nothing is written back.
 */
#include "reports/WarRoom.h"

#include <algorithm>

#include "reports/Victory.h"
#include "rules/Efficiency.h"
#include "rules/LossStats.h"
#include "rules/MapSearches.h"
#include "rules/Visibility.h"
#include "state/Game.h"
#include "state/Text.h"

namespace ov {

namespace {

struct SideCount {
  int32_t Listed = 0;   // not out of play: the whole order of battle
  int32_t Active = 0;   // active or Rabble
  int32_t Atk = 0;
  int32_t Def = 0;
  int32_t EffSum = 0;   // over active units that are not HQs
  int32_t EffCount = 0;
};

std::string WithPercent(int32_t n, int32_t of, const char* gap) {
  // A side with no listed units prints 0%, because Percent answers 0 for a zero base instead of
  // dividing.
  return std::to_string(n) + gap + "(" + std::to_string(Percent(n, of)) + "%" + ")";
}

std::string EfficiencyText(const SideCount& c) {
  if (c.EffCount == 0) return NoEfficiencyText;
  // Ten times the average, less ten times its whole part, is the first decimal. A sum of 5 over 2
  // units gives 25 - 20 = 5, so 2 becomes 3; a sum of 9 over 4 gives 22 - 20 = 2 and stays 2.
  int32_t e = c.EffSum / c.EffCount;
  // Rounded half up on the first decimal.
  if (c.EffSum * 10 / c.EffCount - e * 10 > 4) ++e;
  // Good takes every value from EffGood up, while Fair and Poor must match exactly; whatever is
  // left reads as Shot.
  if (e >= EffGood) return "Good";
  if (e == EffFair) return "Fair";
  if (e == EffPoor) return "Poor";
  return "Shot";
}

ReportRow Names(const Game& g) {
  return {"", std::string(TextOf(g.Hdr.Side1Name)), std::string(TextOf(g.Hdr.Side2Name))};
}

// In play with fog, the side not watching keeps its strength, efficiency and rail to itself;
// its losses and points are known from combat and the map. 0 when nothing is hidden.
int32_t HiddenSide(const Game& g) {
  if (g.Play.GameActive == 0 || g.View.EditorOn || g.Set.VisAlways != 0) return 0;
  const int32_t watching = WatchingSide(g);
  // With sides 1 and 2, 3 - watching is the other side: 1 gives 2 and 2 gives 1.
  return watching == 1 || watching == 2 ? 3 - watching : 0;
}

}  // namespace

std::vector<ReportRow> LossRows(const Game& g, int32_t statRow, const std::array<int32_t, 3>& start) {
  const std::array<int32_t, 3> held = HeldVictoryPoints(g);
  const PlayState& p = g.Play;
  std::vector<ReportRow> rows{Names(g)};
  rows.push_back({"Units Losses", std::to_string(p.StatUnitsLost[statRow][1]), std::to_string(p.StatUnitsLost[statRow][2])});
  rows.push_back({"Step Losses", std::to_string(p.StatStepsLost[statRow][1]), std::to_string(p.StatStepsLost[statRow][2])});
  // The change since start, negative when points were lost: 120 at the start and 105 held now
  // shows -15.
  rows.push_back({"Point Differential", std::to_string(held[1] - start[1]), std::to_string(held[2] - start[2])});
  return rows;
}

WarRoomReport WarRoomOf(const Game& g) {
  WarRoomReport r;
  // The turn counter can stand past the last turn once the battle is over, so the label stops at
  // MaxTurns.
  r.TurnLabel = "Turn: " + std::to_string(std::min(g.Play.CurTurn, g.Hdr.MaxTurns));
  SideCount c[3];
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    // Side is the index into c, so a unit of neither side must be left out before the lookup.
    if (u.Side != 1 && u.Side != 2) continue;
    SideCount& s = c[u.Side];
    if (u.Status != StOutOfPlay) ++s.Listed;
    if (u.Status > 0) {
      ++s.Active;
      s.Atk += u.AtkStr;
      s.Def += u.DefStr;
    }
    // Narrower than the strength sums above: units in Rabble and HQs add to the strengths but not
    // to the average efficiency.
    if (u.Status == StActive && u.IsHQ == 0) {
      s.EffSum += UnitEfficiency(g, n);
      ++s.EffCount;
    }
  }
  const Verdict v = VerdictOf(g);
  const PlayState& p = g.Play;
  r.Battle.push_back(Names(g));
  r.Battle.push_back({"Active Units ", WithPercent(c[1].Active, c[1].Listed, " "),
                      WithPercent(c[2].Active, c[2].Listed, " ")});
  r.Battle.push_back({"     Attack Strength", std::to_string(c[1].Atk), std::to_string(c[2].Atk)});
  r.Battle.push_back({"     Defense Strength", std::to_string(c[1].Def), std::to_string(c[2].Def)});
  r.Battle.push_back({"     Avg. Efficiency", EfficiencyText(c[1]), EfficiencyText(c[2])});
  r.Battle.push_back({"Units Lost", WithPercent(p.StatUnitsLost[StatGame][1], c[1].Listed, " "),
                      WithPercent(p.StatUnitsLost[StatGame][2], c[2].Listed, "  ")});
  r.Battle.push_back({"Total Points", std::to_string(v.Points[1]), std::to_string(v.Points[2])});
  r.Battle.push_back({"Rail Capacity", std::to_string(p.RailCapacity[1][0]) + "/" + std::to_string(p.RailCapacity[1][1]),
                      std::to_string(p.RailCapacity[2][0]) + "/" + std::to_string(p.RailCapacity[2][1])});
  if (const int32_t hidden = HiddenSide(g); hidden != 0) {
    // These are positions in r.Battle as pushed above: active units, attack, defence, efficiency
    // and rail. Adding or moving a row means changing them, or the wrong cells are masked. The
    // column is the hidden side's own number, since column 0 holds the label.
    for (const size_t row : {1u, 2u, 3u, 4u, 7u}) r.Battle[row][static_cast<size_t>(hidden)] = "?";
  }
  r.Status = VictoryStatusText(v);
  r.Turn = LossRows(g, StatGameTurn, p.TurnStartVP);
  r.Seed = "Battle seed: " + std::to_string(g.Record.Seed);
  r.Note = HandOverNote(g);
  return r;
}

}  // namespace ov
