#include <gtest/gtest.h>

#include "MapBuilder.h"
#include "rules/Reinforcements.h"

namespace ov {
namespace {

// A Soviet reinforcement due at hex.
int32_t Reinforcement(Game& g, int32_t hex) {
  const int32_t n = ++g.UnitCount;
  g.Unit(n) = DefaultUnit(2);
  g.Unit(n).Status = StReinforcement;
  g.Unit(n).Hex = hex;
  return n;
}

TEST(Reinforcements, OwnHexWhenFreeElseTheNearestEdgeHex) {
  MapBuilder b(R"(
    .   .   .   .   .
    .   .   .   .   .
    .   .   .   .   .
    .   .   .A  .bcdefg  .
    .   .   .   .   .
  )");
  Game g = b.Build();
  EXPECT_EQ(ReinforcementHex(g, Reinforcement(g, b.At(2, 2))), b.At(2, 2));
  // Its hex is held by the enemy: the nearest hex of the edge ring, the lowest on ties
  // (both southern neighbours are on the ring).
  EXPECT_EQ(ReinforcementHex(g, Reinforcement(g, b.HexOf('A'))), b.At(4, 2));
  // Its hex is full of its own side: the ring's east column touches it too, at a lower index.
  EXPECT_EQ(ReinforcementHex(g, Reinforcement(g, b.HexOf('b'))), b.At(2, 4));
}

TEST(Reinforcements, ReturningLeadersGoToTheNearestHeldVictoryHex) {
  MapBuilder b(".@A  .  .  .@B  .@c  .");
  Game g = b.Build();
  const int32_t hq = ++g.UnitCount;
  g.Unit(hq) = g.Unit(b.UnitNo('A'));
  g.Unit(hq).IsHQ = 10;
  g.Unit(hq).Status = StReinforcement;
  g.Unit(hq).Hex = b.At(0, 5);
  EXPECT_EQ(ReinforcementHex(g, hq), b.At(0, 3));  // the Soviet-held hex is passed over
  g.Hex(b.At(0, 3)).HexVP = 0;
  EXPECT_EQ(ReinforcementHex(g, hq), b.At(0, 0));
  g.Hex(b.At(0, 0)).HexVP = 0;
  EXPECT_EQ(ReinforcementHex(g, hq), NoHex);
}

}  // namespace
}  // namespace ov
