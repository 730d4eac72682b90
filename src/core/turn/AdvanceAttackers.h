#pragma once
// Advance after combat: attackers following up into the hex their attack emptied.

#include <cstdint>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// What the advance needs to know of the combat that emptied the hex.
struct CombatSummary {
  int32_t Column = 0;
  std::vector<int32_t> Attackers;    // the attackers left, in list order
  int32_t FirstDefender = 0;
  int32_t AttackerLossPercent = 0;   // steps lost of the attackers' total step value
  bool AttackersGone = false;        // destroyed, or moved off in a retreat
  bool DefendersDestroyed = false;
};

// Up to four attackers (into a city or town), else any number, advance from atkHex into
// the empty defHex when the side's order allows it and atkHex is no fortified, airfield or
// victory-point hex; each draws a score for its eagerness. The first to advance becomes
// the selected unit and all advance as one move. combat is false when the hex was emptied
// without a fight.
void AdvanceAttackers(Game& g, Frontend& fe, int32_t atkHex, int32_t defHex, const CombatSummary& summary,
                      bool combat);

}  // namespace ov
