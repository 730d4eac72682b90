#include "turn/CombatMoves.h"

#include "rules/HexGrid.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "rules/Retreat.h"
#include "state/Text.h"
#include "turn/CombatReport.h"

namespace ov {

namespace {

// MoveStackTo moves the moving list in Stack mode; combat moves the list it is given.
bool MoveListAsOne(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t dest) {
  const int32_t mode = g.Play.CmdMode;
  g.Play.CmdMode = CmdStack;
  g.Play.MovingList = list;
  const MoveResult move = MoveStackTo(g, list.front(), dest);
  g.Play.CmdMode = mode;
  fe.Present(move.Shown);
  return move.Moved;
}

// Combat moves whole stacks, HQs among them, without a click of the player: the log says
// which units went where.
void LogCombatMove(const Game& g, Frontend& fe, const std::vector<int32_t>& list, const char* verb, int32_t from,
                   int32_t to) {
  std::string names;
  for (int32_t unit : list) names += (names.empty() ? "" : ", ") + std::string(TextOf(g.Unit(unit).Name));
  fe.LogLine(SideAdjective(g.Unit(list.front()).Side) + " units " + verb + " from hex " + HexLabel(g, from) +
             " to hex " + HexLabel(g, to) + ": " + names + ".");
}

}  // namespace

bool RetreatList(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t distance) {
  if (list.empty()) return false;
  const RetreatResult retreat = RetreatHex(g, list, distance);
  if (retreat.Target < 0) return false;
  const int32_t from = g.Unit(list.front()).Hex;
  if (!MoveListAsOne(g, fe, list, retreat.Target)) return false;
  LogCombatMove(g, fe, list, "retreat", from, retreat.Target);
  return true;
}

bool AdvanceList(Game& g, Frontend& fe, const std::vector<int32_t>& list, int32_t hex) {
  if (list.empty()) return false;
  const int32_t from = g.Unit(list.front()).Hex;
  const int32_t dir = HexDirection(g, from, hex).DirFrom;
  if (dir == 0) return false;
  // The units have spent their points attacking: the step they are granted is the only
  // hex of their reach, and it costs nothing.
  ClearFloodMarks(g);
  HexRec& step = g.Hex(hex);
  step.FloodDir = dir;
  step.FloodCost = 0;
  for (int32_t& cost : step.ClassCost) cost = 0;
  InvalidateFloodMarks(g);
  if (!MoveListAsOne(g, fe, list, hex)) return false;
  LogCombatMove(g, fe, list, "advance", from, hex);
  return true;
}

}  // namespace ov
