/*
 * Copies a battle's tables, settings, play state and dice out of a game and back in. Snapshots are
 * shared and const, so several kept states, such as SideTurnStart and UndoBase, can hold one copy.
 */
#include "orders/Snapshot.h"

#include "rules/MoveRange.h"

namespace ov {

std::shared_ptr<const BattleSnapshot> TakeSnapshot(const Game& g) {
  auto s = std::make_shared<BattleSnapshot>();
  s->UnitTable = g.UnitTable;
  s->UnitCount = g.UnitCount;
  s->ScnUnitCount = g.ScnUnitCount;
  s->HexTable = g.HexTable;
  s->CityTable = g.CityTable;
  s->CityCount = g.CityCount;
  s->GroupTable = g.GroupTable;
  s->GroupCount = g.GroupCount;
  s->UnitCycle = g.UnitCycle;
  s->Set = g.Set;
  s->Play = g.Play;
  s->Rng = g.Rng;
  s->ReachUnit = g.Search.ReachUnit;
  return s;
}

void RestoreSnapshot(Game& g, const BattleSnapshot& s) {
  // Read before Set is overwritten whole, then put back: the delays are the player's and not the
  // battle's.
  const int32_t msgDelay = g.Set.MsgDelay;
  const int32_t combatWait = g.Set.CombatMsgWait;
  g.UnitTable = s.UnitTable;
  g.UnitCount = s.UnitCount;
  g.ScnUnitCount = s.ScnUnitCount;
  g.HexTable = s.HexTable;
  g.CityTable = s.CityTable;
  g.GroupTable = s.GroupTable;
  g.GroupCount = s.GroupCount;
  g.UnitCycle = s.UnitCycle;
  g.Set = s.Set;
  g.Set.MsgDelay = msgDelay;
  g.Set.CombatMsgWait = combatWait;
  g.Play = s.Play;
  g.Rng = s.Rng;
  // The marks came back with the hexes: the next search clears the whole map.
  InvalidateFloodMarks(g);
  g.Search.ReachUnit = s.ReachUnit;
}

// The order count ties the state to its place in the log: the orders from that index on came after
// it.
KeptState KeepState(const Game& g) { return {TakeSnapshot(g), g.Record.Orders.size()}; }

}  // namespace ov
