#include <string>
#include <vector>

#include "command/Selection.h"
#include "frontend/Frontend.h"
#include "rules/HexGrid.h"
#include "rules/MapSearches.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "rules/Rail.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"
#include "state/Text.h"
#include "turn/Engineering.h"
#include "turn/TurnSequence.h"
#include "turn/WarsawUprising.h"

namespace ov {

namespace {

// The unit alone, allowed to move although out of command and supply.
std::vector<int32_t> ForcedReach(Game& g, int32_t unit) {
  const int32_t one[] = {unit};
  if (!ComputeMoveRange(g, one)) return {};
  return ReachedHexes(g);
}

// The player gives no order for these moves: the log says what moved, and why.
void MoveForced(Game& g, Frontend& fe, int32_t unit, int32_t dest, const char* why) {
  const int32_t from = g.Unit(unit).Hex;
  SelectUnit(g, fe, unit, false, false);
  const MoveResult move = MoveStackTo(g, unit, dest);
  fe.Present(move.Shown);
  if (!move.Moved) return;
  fe.LogLine(std::string(TextOf(g.Unit(unit).Name)) + " " + why + " from hex " + HexLabel(g, from) + " to hex " +
             HexLabel(g, g.Unit(unit).Hex) + ".");
}

// Units cut off from command and supply fall back westwards, unless they hold victory points.
void RetreatOutOfSupply(Game& g, Frontend& fe) {
  fe.ShowStatus("Checking for Units Out of Command/Supply...", 3, false, 0);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Status != StActive || u.CSSrc != 0 || u.Side != g.Play.CurSide || !g.ValidHex(u.Hex)) continue;
    if (g.Hex(u.Hex).HexVP != 0) continue;
    const int32_t col = HexRowCol(g, u.Hex).Col;
    std::vector<int32_t> west;
    for (int32_t h : ForcedReach(g, n)) {
      if (HexRowCol(g, h).Col < col) west.push_back(h);
    }
    if (west.empty()) continue;
    MoveForced(g, fe, n, west[static_cast<size_t>(g.Rng.Draw(static_cast<int32_t>(west.size())))],
               "falls back out of command and supply");
  }
}

// Rabble runs to the nearest HQ of its side, or anywhere when it has none.
void MoveRabble(Game& g, Frontend& fe) {
  fe.ShowStatus("Checking for Rabble...", 3, false, 0);
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Status != StRabble || u.Side != g.Play.CurSide || !g.ValidHex(u.Hex)) continue;
    const int32_t hq = NearestHQ(g, n);
    const std::vector<int32_t> reach = ForcedReach(g, n);
    if (reach.empty()) continue;
    int32_t dest = reach.front();
    if (hq != 0) {
      int32_t best = HexDistance(g, dest, g.Unit(hq).Hex);
      for (int32_t h : reach) {
        const int32_t d = HexDistance(g, h, g.Unit(hq).Hex);
        if (d < best) {
          best = d;
          dest = h;
        }
      }
    } else {
      dest = reach[static_cast<size_t>(g.Rng.Draw(static_cast<int32_t>(reach.size())))];
    }
    MoveForced(g, fe, n, dest, "runs as Rabble");
  }
  fe.ShowStatus("", 0, false, 0);
}

}  // namespace

void EndTurn(Game& g, Frontend& fe) {
  if (g.Play.GameActive == 0 || g.Play.CurSide == 0) return;
  const int32_t formationDisplay = g.View.FormationDisplay;
  g.View.FormationDisplay = 0;
  fe.ShowHexBar(NoHex);
  g.View.EditorMode = 0;
  fe.DisplayMap();
  fe.Present(EngineeringRepairs(g));

  const int32_t cmdMode = g.Play.CmdMode;
  g.Play.CmdMode = CmdUnit;
  g.Play.ForceMove = true;
  RetreatOutOfSupply(g, fe);
  MoveRabble(g, fe);
  g.Play.ForceMove = false;
  g.Play.CmdMode = cmdMode;

  ClearRailStatusOffRail(g);
  if (g.Play.CurSide == SideSoviet) fe.Present(WarsawUprising(g));
  g.View.FormationDisplay = formationDisplay;
  // A play-by-e-mail side-turn passes on when the other machine loads its hand-over file.
  if (g.Set.PBEMGame == 0) NextSide(g, fe);
}

}  // namespace ov
