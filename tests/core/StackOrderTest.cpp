#include <gtest/gtest.h>

#include <string>

#include "MapBuilder.h"
#include "rules/HexContents.h"
#include "rules/StackOrder.h"
#include "state/Text.h"

namespace ov {
namespace {

// The stack of a hex as the units' letters, top first.
std::string StackLetters(const Game& g, int32_t hex) {
  std::string out;
  for (int32_t n : StackOf(g, hex)) out += n == 0 ? '0' : TextOf(g.Unit(n).Name)[0];
  return out;
}

TEST(StackOrder, RemoveRotateAndToTop) {
  MapBuilder b(".ABCD  .");
  Game g = b.Build();
  const int32_t hex = b.At(0, 0);
  RemoveUnitFromHex(g, b.UnitNo('B'), hex);
  EXPECT_EQ(StackLetters(g, hex), "ACD");
  EXPECT_EQ(g.Hex(hex).StackUnit[4], 0);
  RemoveUnitFromHex(g, b.UnitNo('B'), hex);  // not there: nothing changes
  RemoveUnitFromHex(g, b.UnitNo('A'), NoHex);
  EXPECT_EQ(StackLetters(g, hex), "ACD");
  RotateHexStack(g, hex);
  EXPECT_EQ(StackLetters(g, hex), "DAC");
  UnitToTopOfHex(g, b.UnitNo('C'));
  EXPECT_EQ(StackLetters(g, hex), "CAD");  // a swap with the top, not a shift
  UnitToTopOfHex(g, b.UnitNo('C'));
  EXPECT_EQ(StackLetters(g, hex), "CAD");
  const int32_t single = b.At(0, 1);
  RotateHexStack(g, single);
  EXPECT_EQ(StackLetters(g, single), "");
}

TEST(StackOrder, AirUnitsAreSwappedToTheTop) {
  MapBuilder b(".ABCDE");
  b.Kind('B', 26).Kind('D', 39);
  Game g = b.Build();
  SortHexStacksAirFirst(g);
  // Position 1 takes B (swapping A down to 2), position 2 then takes D (swapping A to 4).
  EXPECT_EQ(StackLetters(g, b.At(0, 0)), "BDCAE");
}

TEST(StackOrder, FormationFirstAndClassLastKeepTheOrderOtherwise) {
  MapBuilder b(".ABCDE");
  b.Kind('B', 26).Kind('D', 26);
  b.Set('C', [](UnitRec& u) { u.Group = 3; }).Set('E', [](UnitRec& u) { u.Group = 3; });
  Game g = b.Build();
  const int32_t hex = b.At(0, 0);
  SortHexClassLast(g, hex, 4);
  EXPECT_EQ(StackLetters(g, hex), "ACEBD");
  SortHexByFormation(g, 3, hex);
  EXPECT_EQ(StackLetters(g, hex), "CEABD");
}

TEST(StackOrder, ShiftLeavesTheTopEmpty) {
  MapBuilder b(".AB");
  Game g = b.Build();
  const int32_t hex = b.At(0, 0);
  ShiftHexList(g, hex);
  EXPECT_EQ(g.Hex(hex).StackUnit[1], 0);
  EXPECT_EQ(g.Hex(hex).StackUnit[2], b.UnitNo('A'));
  EXPECT_EQ(g.Hex(hex).StackUnit[3], b.UnitNo('B'));
  EXPECT_EQ(g.Hex(hex).UnitCnt, 2);  // the caller counts the unit it puts on top
}

}  // namespace
}  // namespace ov
