// The generated battle compiles whatever its seed and size, and its size is the one asked for.

#include <gtest/gtest.h>

#include "battles/BattleSource.h"
#include "battles/StressBattle.h"

namespace ov {
namespace {

TEST(StressBattle, EverySeedAndSizeGivesABattleThatCompiles) {
  // Seed 7 at full size and some of the small ones are drawn again.
  for (int32_t size : {MinStressSize, 150}) {
    for (uint32_t seed = size == 150 ? 7u : 1u; seed <= 7u; ++seed) {
      const CompiledBattle c = CompileBattleSource(StressBattleSource(seed, size), "stress");
      ASSERT_TRUE(c.Battle) << "size " << size << " seed " << seed << ": " << c.Error;
      EXPECT_EQ(c.Battle->Hdr.MapCols, size);
      EXPECT_EQ(c.Battle->Hdr.MapRows, size);
    }
  }
  EXPECT_EQ(StressBattleSource(7, 60), StressBattleSource(7, 60));
}

}  // namespace
}  // namespace ov
