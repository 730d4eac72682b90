#pragma once
// The modifier added to the combat die roll: fresh troops, leadership, formations fighting
// together, isolation, minor rivers, anti-armour weapons and towns. It reads the units of
// the combat from CombatLists.

#include <cstdint>
#include <span>
#include <vector>

#include "state/Game.h"

namespace ov {

int32_t CombatShift(const Game& g, int32_t atkHex, int32_t defHex);
// The same modifier by cause, in the order they apply; causes that do not count are left out.
std::vector<CombatTerm> DieShiftTerms(const Game& g, int32_t atkHex, int32_t defHex);

// The leader of unit's side within 6 hexes with the best rating, the first found on ties;
// 0 when none or when unit is 0.
int32_t BestSupportHQ(const Game& g, int32_t unit);

// How many formations fight nearly whole in the list: at least 3 of their units and at
// least 60 % of the formation (counted less one); 0 for fewer than 2 units.
int32_t FormationCohesion(const Game& g, std::span<const int32_t> list);

// Armour and anti-armour units among the attackers less those among the defenders, -2..+2.
int32_t AntiArmourShift(const Game& g);

}  // namespace ov
