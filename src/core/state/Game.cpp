/*
 * Sizes the battle's fixed tables to full capacity and sets the defaults that the member
 * initialisers leave out.
 */
#include "state/Game.h"

#include "state/Text.h"

namespace ov {

Game::Game()
    : UnitTable(MaxUnits + 1),
      CityTable(MaxCities + 1),
      GroupTable(MaxGroups),
      MapTextTable(MaxMapTexts + 1),
      TerSymTable(MaxTerSyms) {
  SetText(Hdr.SymSetName, "ov");
  Hdr.SpecSym.fill(NoHex);
  Set.RuleFlags[RuleHQReplacement] = 1;
  Set.RuleFlags[RuleCompressSovCmd] = 1;
  for (auto& cycle : UnitCycle) cycle.assign(MaxCycleUnits + 1, 0);
  ResetGroupZero(*this);
}

// Writes through entry 0, so the group table must already have its size.
void ResetGroupZero(Game& g) {
  GroupRec& zero = g.GroupTable[0];
  zero.GroupSide = 0;
  zero.ParentGroup = 0;
  SetText(zero.Name, "Dynamic");
}

}  // namespace ov
