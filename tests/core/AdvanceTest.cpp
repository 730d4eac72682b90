/*
 * Checks CanAdvanceInto, the yes-or-no rule for following up from one hex into the next, against a
 * table of one-row maps. Every table row builds a new game from its picture, gives A a unit type,
 * applies an optional change and asks about the step from column 0 to column 1. No combat is run,
 * so the answer rests on the map and the units alone. A second test covers targets that are no
 * real step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/Advance.h"

namespace ov {
namespace {

struct AdvanceCase {
  std::string Name;
  std::string Picture;  // A advances from picture column 0 into column 1
  int32_t Type;         // A's unit type
  std::function<void(Game&, const MapBuilder&)> Map;
  bool Allowed;
};

TEST(Advance, TerrainRiversAndBridgesDecideWhoMayFollowUp) {
  const auto same = [](Game&, const MapBuilder&) {};
  const int32_t foot = 2, motorised = 14, support = 15, naval = 30;
  // The digit is the side of the hex the river runs along: side 3 of column 0 and side 6 of column
  // 1 are the same border, while a river on side 2 does not lie in the way. A bridge counts in the
  // hex that carries the river mark, so with !3 the pontoon unit P helps in column 0 but not in
  // column 1.
  const std::vector<AdvanceCase> cases = {
      {"clear", ".A .", motorised, same, true},
      {"into a friend", ".A .B", motorised, same, true},
      {"into an enemy", ".A .b", foot, same, false},
      {"no terrain", ".A _", foot, same, false},
      {"swamp", ".A s", foot, same, false},
      {"map border", ".A #", foot, same, false},
      {"lake on foot", ".A w", foot, same, false},
      {"sea, motorised", ".A ~", motorised, same, false},
      {"lake, support", ".A w", support, same, false},
      {"lake by boat", ".A w", naval, same, true},
      {"heavy forest on foot", ".A F", foot, same, true},
      {"heavy forest, motorised", ".A F", motorised, same, false},
      {"heavy forest, support", ".A F", support, same, false},
      {"light forest, motorised", ".A f", motorised, same, true},
      {"boat along a river", ".?3A .?6", naval, same, true},
      {"boat onto land", ".?3A .", naval, same, false},
      {"boat from a lake to a river bank", "wA .?1", naval, same, false},
      {"unbridged major river, motorised", ".!3A .", motorised, same, false},
      {"unbridged major river, support", ".A .!6", support, same, false},
      {"unbridged major river on foot", ".!3A .", foot, same, true},
      {"minor river, motorised", ".?3A .", motorised, same, true},
      {"major river on another side", ".!2A .", motorised, same, true},
      {"road bridge of the marking hex", ".!3^A .", motorised, same, true},
      {"road bridge across in the other hex", ".A .!6^", motorised, same, true},
      {"bombed bridge", ".!3^*A .", motorised, same, false},
      {"rail bridge only", ".!3%A .", motorised, same, false},
      {"own pontoon bridge in the marking hex", ".!3AP .", motorised,
       [](Game& g, const MapBuilder& b) { g.Unit(b.UnitNo('P')).UnitType = 34; }, true},
      {"pontoon bridge in the other hex", ".!3A .P", motorised,
       [](Game& g, const MapBuilder& b) { g.Unit(b.UnitNo('P')).UnitType = 34; }, false},
  };
  for (const AdvanceCase& c : cases) {
    MapBuilder b(c.Picture);
    b.Kind('A', c.Type);
    Game g = b.Build();
    c.Map(g, b);
    EXPECT_EQ(CanAdvanceInto(g, b.UnitNo('A'), b.At(0, 0), b.At(0, 1)), c.Allowed) << c.Name;
  }
}

TEST(Advance, OnlyIntoAnotherHexOnTheMap) {
  MapBuilder b(".A .");
  Game g = b.Build();
  const int32_t a = b.UnitNo('A');
  EXPECT_FALSE(CanAdvanceInto(g, a, b.At(0, 0), b.At(0, 0)));
  EXPECT_FALSE(CanAdvanceInto(g, a, b.At(0, 0), NoHex));
  EXPECT_FALSE(CanAdvanceInto(g, a, b.At(0, 0), -1));
  // The same call with a real neighbour succeeds, so the refusals above come from the target hex
  // alone.
  EXPECT_TRUE(CanAdvanceInto(g, a, b.At(0, 0), b.At(0, 1)));
}

}  // namespace
}  // namespace ov
