/*
 * Checks which unit of a stack is picked for demolition and which as sapper. In both, the first
 * unit that qualifies wins, an unfit one is passed over for the next, and 0 means that none was
 * found.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "rules/Engineers.h"

namespace ov {
namespace {

TEST(Engineers, ActiveEngineerIsTheFirstUnitAbleToDemolishNow) {
  struct Case {
    std::string Name;
    std::function<void(UnitRec&)> Change;
    bool Able;
  };
  // The pairs mark the limits: 4 movement points are enough and 3 are not, fatigue 5 still serves
  // and 6 does not.
  const std::vector<Case> cases = {
      {"ready", [](UnitRec&) {}, true},
      {"no charges", [](UnitRec& u) { u.Dmo = 0; }, false},
      {"out of supply", [](UnitRec& u) { u.CSSrc = 0; }, false},
      {"Rabble", [](UnitRec& u) { u.Status = StRabble; }, false},
      {"3 points left", [](UnitRec& u) { u.MPLeft = 3; }, false},
      {"4 points left", [](UnitRec& u) { u.MPLeft = 4; }, true},
      {"shot", [](UnitRec& u) { u.Fatigue = 6; }, false},
      {"poor", [](UnitRec& u) { u.Fatigue = 5; }, true},
      {"on rail", [](UnitRec& u) { u.OnRail = 1; }, false},
  };
  for (const Case& c : cases) {
    MapBuilder b(".ABC .");
    b.Set('B', [](UnitRec& u) { u.Dmo = 3; });
    // Must follow the line that hands out charges, or the case without charges would get them
    // back.
    b.Set('B', c.Change);
    // C can always step in with its one charge, so an unfit B shows as C's number and not as 0.
    b.Set('C', [](UnitRec& u) { u.Dmo = 1; });
    Game g = b.Build();
    EXPECT_EQ(HexActiveEngineer(g, b.At(0, 0)), c.Able ? b.UnitNo('B') : b.UnitNo('C')) << c.Name;
  }
  MapBuilder b(".A .");
  Game g = b.Build();
  EXPECT_EQ(HexActiveEngineer(g, b.At(0, 0)), 0);
  EXPECT_EQ(HexActiveEngineer(g, b.At(0, 1)), 0);
}

TEST(Engineers, SapperIsTheFirstActiveUnitWithTheSapperFlag) {
  MapBuilder b(".ABC .");
  b.Set('B', [](UnitRec& u) {
    u.Spr = 1;
    u.Status = StRabble;
  });
  b.Set('C', [](UnitRec& u) { u.Spr = 1; });
  Game g = b.Build();
  EXPECT_EQ(HexEngineerUnit(g, b.At(0, 0)), b.UnitNo('C'));
  // Once active again, B comes before C, as it stands first in the stack.
  g.Unit(b.UnitNo('B')).Status = StActive;
  EXPECT_EQ(HexEngineerUnit(g, b.At(0, 0)), b.UnitNo('B'));
  EXPECT_EQ(HexEngineerUnit(g, b.At(0, 1)), 0);
}

}  // namespace
}  // namespace ov
