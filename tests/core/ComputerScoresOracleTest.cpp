// The computer's safety test looks only at the hexes within reach of an attack; the literal
// rule walks the whole map. Both must agree on every hex of generated battles.

#include <gtest/gtest.h>

#include "BattleGen.h"
#include "ai/HexScores.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"

namespace ov {
namespace {

// The rule as written: any hex not held by side within 5 rows plus columns and 3 steps whose
// attack exceeds hex's defence plus one makes hex unsafe.
bool LiteralIsSafeHex(const Game& g, int32_t hex, int32_t side) {
  const int32_t def = HexCombatStrength(g, hex, CombatDefence) + 1;
  for (int32_t i = 0; i < g.Hdr.HexCount; ++i) {
    if (HexOwner(g, i) == side) continue;
    if (HexDistance(g, hex, i, HexDistanceGrid) < 6 && HexDistance(g, hex, i) < 4 && StackAttackStrength(g, i) > def) {
      return false;
    }
  }
  return true;
}

TEST(ComputerScoresOracle, TheBoundedSafetyTestAgreesWithTheWholeMapWalk) {
  int unsafe = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Game g = RandomBattle(seed);
    for (int32_t side : {SideGerman, SideSoviet}) {
      g.Play.CurSide = side;
      for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
        const bool literal = LiteralIsSafeHex(g, h, side);
        ASSERT_EQ(IsSafeHex(g, h, side), literal) << "seed " << seed << " side " << side << " hex " << h;
        unsafe += literal ? 0 : 1;
      }
    }
  }
  EXPECT_GT(unsafe, 0);  // the battles do hold threatened hexes
}

}  // namespace
}  // namespace ov
