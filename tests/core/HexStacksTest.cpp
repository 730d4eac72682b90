/*
 * Checks the order in which SortHexStacksByType arranges a hex's stack, by unit type and then by
 * leader rating.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/HexStacks.h"

namespace ov {
namespace {

TEST(HexStacks, HQsThenLeadersComeToTheTop) {
  Game g;
  g.Hdr.HexCount = 2;
  g.HexTable.assign(2, HexRec{});
  struct Member {
    int32_t type, ldr;
  };
  const Member members[] = {{2, 0}, {1, 2}, {8, 3}, {1, 1}};  // infantry, HQ, tank, HQ
  HexRec& h = g.Hex(1);
  for (const Member& s : members) {
    UnitRec& u = g.Unit(++g.UnitCount);
    u.UnitType = s.type;
    u.LdrRtg = s.ldr;
    h.StackUnit[++h.UnitCnt] = g.UnitCount;
  }
  auto stack = [&] { return std::vector<int32_t>(h.StackUnit + 1, h.StackUnit + 1 + h.UnitCnt); };

  SortHexStacksByType(g, 1);
  EXPECT_EQ(stack(), (std::vector<int32_t>{2, 4, 3, 1}));
  // The stack arrives as 2, 4, 3, 1 with leader ratings 2, 1, 3, 0, so highest rating first gives
  // 3, 2, 4, 1.
  SortHexStacksByType(g, SortByLeader);
  EXPECT_EQ(stack(), (std::vector<int32_t>{3, 2, 4, 1}));
  EXPECT_EQ(g.Hex(0).UnitCnt, 0);
}

}  // namespace
}  // namespace ov
