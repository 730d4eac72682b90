// Orders: what is refused and why, what a refusal leaves, the log, and undo.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "files/SavedGame.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/StateHash.h"
#include "session/Undo.h"

namespace ov {
namespace {

// German stack AB beside the Soviet a, a lone German C on a rail line, the Soviet b far off.
struct OrderFixture {
  MapBuilder B{R"(
    .AB  .a  .   .   .
      .+C  .+  .   .b  .
  )"};
  Game G;
  RecordingFrontend Fe;
  OrderFixture() {
    G = B.Build();
    G.Hdr.MaxTurns = 10;
    G.Play.GameActive = 1;
    G.Play.CurSide = 1;
    // Matches neither side, so no side-turn belongs to the computer until a case sets this to 1.
    G.Set.ComputerSide = 3;
    G.Set.VarFogOfWar = 0;
    G.View.MapLoaded = true;
    // Comes last, so that the log begins from the battle as set up above.
    RecordFromHere(G, 5);
  }
  int32_t Unit(char c) const { return B.UnitNo(c); }
  int32_t Hex(char c) const { return B.HexOf(c); }
  // The result is worth checking: the Prepare steps below drop it, so a refused selection there
  // would surface only as a wrong reason later.
  bool Give(const Order& o) { return Apply(G, Fe, o); }
};

// One order that must be refused. Prepare may be null when the fixture already fits; Make runs
// after it and builds the order from the prepared battle. Reason is compared as the exact text
// shown to the player.
struct Refusal {
  const char* Name;
  std::function<void(OrderFixture&)> Prepare;
  std::function<Order(const OrderFixture&)> Make;
  const char* Reason;
};

// Runs each case in a fresh battle and asks twice: WhyNot must name the reason, and Apply must
// then refuse the order, show the same reason in the status line, play the refusal sound and leave
// both the battle and the log alone.
TEST(Orders, IllegalOrdersAreRefusedWithTheirReasonAndChangeNothing) {
  const Refusal cases[] = {
      {"attack on a hex that is not adjacent", nullptr,
       [](const OrderFixture& f) { return Order{OrderKind::Attack, f.Unit('A'), f.Hex('b')}; },
       "That hex is not next to the attacking units."},
      {"attack by the side not moving", nullptr,
       [](const OrderFixture& f) { return Order{OrderKind::Attack, f.Unit('a'), f.Hex('A')}; },
       "That unit is not of the side to move."},
      {"attack by units that attacked already",
       [](OrderFixture& f) { f.G.Unit(f.Unit('A')).Attacked = f.G.Unit(f.Unit('B')).Attacked = 1; },
       [](const OrderFixture& f) { return Order{OrderKind::Attack, f.Unit('A'), f.Hex('a')}; },
       "These units have attacked already this turn."},
      {"attack without strength",
       [](OrderFixture& f) { f.G.Unit(f.Unit('A')).AtkStr = f.G.Unit(f.Unit('B')).AtkStr = 0; },
       [](const OrderFixture& f) { return Order{OrderKind::Attack, f.Unit('A'), f.Hex('a')}; },
       "These units have no strength to attack with."},
      {"attack by units without movement points",
       [](OrderFixture& f) { f.G.Unit(f.Unit('A')).MPLeft = f.G.Unit(f.Unit('B')).MPLeft = 0; },
       [](const OrderFixture& f) { return Order{OrderKind::Attack, f.Unit('A'), f.Hex('a')}; },
       "These units have no movement points left to attack with."},
      {"attack by units out of command and supply",
       [](OrderFixture& f) { f.G.Unit(f.Unit('A')).CSSrc = f.G.Unit(f.Unit('B')).CSSrc = 0; },
       [](const OrderFixture& f) { return Order{OrderKind::Attack, f.Unit('A'), f.Hex('a')}; },
       "Units out of command and supply cannot attack."},
      {"attack on an empty hex", nullptr,
       [](const OrderFixture& f) { return Order{OrderKind::Attack, f.Unit('A'), f.B.At(1, 2)}; },
       "There is no enemy unit in that hex."},
      {"move outside the unit's reach",
       [](OrderFixture& f) {
         // Lowered before the selection, because selecting is what searches the reach. Done
         // afterwards, the marks would still allow for the full points.
         f.G.Unit(f.Unit('C')).MPLeft = 1;
         f.Give(Order{OrderKind::SelectUnit, f.Unit('C')});
       },
       [](const OrderFixture& f) { return Order{OrderKind::Move, f.Unit('C'), f.B.At(1, 4)}; },
       "That hex is out of the unit's reach."},
      {"move of a unit that is not selected",
       [](OrderFixture& f) { f.Give(Order{OrderKind::SelectUnit, f.Unit('C')}); },
       [](const OrderFixture& f) { return Order{OrderKind::Move, f.Unit('A'), f.B.At(1, 2)}; },
       "Only the selected unit can be moved."},
      {"move of an enemy unit", nullptr,
       [](const OrderFixture& f) { return Order{OrderKind::Move, f.Unit('b'), f.B.At(1, 4)}; },
       "That unit is not of the side to move."},
      {"move with a reach searched for another unit",
       [](OrderFixture& f) {
         // Selecting C leaves C's reach on the map; the selection is then switched to A by hand. A
         // now passes as the selected unit, so the order gets as far as the check that the reach
         // was searched for the unit that moves.
         f.Give(Order{OrderKind::SelectUnit, f.Unit('C')});
         f.G.Play.SelUnit = f.Unit('A');
         f.G.Play.SelUnitHex = f.Hex('A');
       },
       [](const OrderFixture& f) { return Order{OrderKind::Move, f.Unit('A'), f.B.At(1, 2)}; },
       "Select the unit again: its reach has changed."},
      {"move after the game stopped",
       [](OrderFixture& f) {
         // Selected while the battle still runs, so that the stopped game is the only thing left
         // to refuse the move.
         f.Give(Order{OrderKind::SelectUnit, f.Unit('C')});
         f.G.Play.GameActive = 0;
       },
       [](const OrderFixture& f) { return Order{OrderKind::Move, f.Unit('C'), f.B.At(1, 2)}; },
       "No battle is in progress."},
      {"boarding where there is no rail",
       [](OrderFixture& f) { f.Give(Order{OrderKind::SelectUnit, f.Unit('A')}); },
       [](const OrderFixture&) { return Order{OrderKind::BoardRail}; }, "There is no rail line in this hex."},
      {"leaving the rail system with nobody aboard",
       [](OrderFixture& f) { f.Give(Order{OrderKind::SelectUnit, f.Unit('C')}); },
       [](const OrderFixture&) { return Order{OrderKind::LeaveRail}; }, "No unit here is on the rail system."},
      {"End Turn during the computer's side-turn", [](OrderFixture& f) { f.G.Set.ComputerSide = 1; },
       [](const OrderFixture&) { return Order{OrderKind::EndTurn}; }, ComputerMovingText},
      {"selection during the computer's side-turn", [](OrderFixture& f) { f.G.Set.ComputerSide = 1; },
       [](const OrderFixture& f) { return Order{OrderKind::SelectUnit, f.Unit('A')}; }, ComputerMovingText},
      {"selecting an enemy hex", nullptr,
       [](const OrderFixture& f) { return Order{OrderKind::SelectHex, 0, f.Hex('a')}; },
       "The units in that hex are not of the side to move."},
  };
  for (const Refusal& c : cases) {
    OrderFixture f;
    if (c.Prepare) c.Prepare(f);
    const Order o = c.Make(f);
    EXPECT_EQ(WhyNot(f.G, o), c.Reason) << c.Name;
    // Taken after Prepare, which may itself have changed units or logged a selection.
    const uint64_t before = StateHash(f.G);
    const size_t logged = f.G.Record.Orders.size();
    // Drops the sounds and status lines that Prepare caused, so the single sound 17 must come from
    // the refused order.
    f.Fe = RecordingFrontend();
    EXPECT_FALSE(Apply(f.G, f.Fe, o)) << c.Name;
    // The hash leaves out the view and the reach marks, so this covers the battle itself and not
    // what is drawn over it.
    EXPECT_EQ(StateHash(f.G), before) << c.Name;
    EXPECT_EQ(f.G.Record.Orders.size(), logged) << c.Name << ": a refused order is not logged";
    EXPECT_EQ(f.Fe.Sounds, std::vector<int>{17}) << c.Name;
    EXPECT_EQ(f.Fe.LastStatus(), c.Reason) << c.Name;
  }
}

TEST(Orders, CarriedOutOrdersAreLoggedInTurn) {
  OrderFixture f;
  const Order select{OrderKind::SelectUnit, f.Unit('C')};
  const Order move{OrderKind::Move, f.Unit('C'), f.B.At(1, 2)};
  ASSERT_TRUE(f.Give(select));
  ASSERT_TRUE(f.Give(move));
  EXPECT_EQ(f.G.Unit(f.Unit('C')).Hex, f.B.At(1, 2));
  // Selections are logged as well as moves, in the order they were given.
  EXPECT_EQ(f.G.Record.Orders, (std::vector<Order>{select, move}));
}

TEST(StateHashes, EveryPartOfTheBattleCountsButNotTheView) {
  OrderFixture f;
  const uint64_t base = StateHash(f.G);
  // Parts that must change the hash. The dice count even when just one number is drawn and nothing
  // else happens, so two equal positions with different rolls to come are told apart. So does the
  // order of a stack, though the same units stand in it.
  const std::vector<std::pair<const char*, std::function<void(Game&)>>> battle = {
      {"a unit's strength", [](Game& g) { g.Unit(1).AtkStr += 1; }},
      {"a hex's bomb damage", [](Game& g) { g.Hex(0).BombDmg = 1; }},
      {"a city's damage", [](Game& g) { g.CityTable[0].CityDmg = 1; g.CityCount = std::max(g.CityCount, 1); }},
      {"the score", [](Game& g) { g.Play.ScoreTable[1] += 5; }},
      {"the weather", [](Game& g) { g.Play.Weather = WxRain; }},
      {"the turn", [](Game& g) { g.Play.CurTurn += 1; }},
      {"the dice", [](Game& g) { g.Rng.Next(); }},
      {"the order of a stack", [&f](Game& g) { std::swap(g.Hex(f.Hex('A')).StackUnit[1], g.Hex(f.Hex('A')).StackUnit[2]); }},
  };
  for (const auto& [name, change] : battle) {
    // Each change is made to its own copy, so changes cannot add up or cancel out.
    Game g = f.G;
    change(g);
    EXPECT_NE(StateHash(g), base) << name;
  }
  // Marks and settings that serve display or the search for moves. They must not affect the hash,
  // or looking at the map would seem to alter the battle.
  const std::vector<std::pair<const char*, std::function<void(Game&)>>> view = {
      {"the zoom", [](Game& g) { g.View.ZoomIdx = 0; }},
      {"a reach mark", [](Game& g) { g.Hex(3).FloodCost = 4; g.Hex(3).FloodDir = 2; }},
      {"a formation mark", [](Game& g) { g.Hex(3).FormationMark = 1; }},
      {"the attack mark", [](Game& g) { g.View.AtkMarkHex = 3; }},
      {"the message delay", [](Game& g) { g.Set.MsgDelay = 10; }},
  };
  for (const auto& [name, change] : view) {
    Game g = f.G;
    change(g);
    EXPECT_EQ(StateHash(g), base) << name;
  }
}

// Takes two moves back one by one, the latest first, and checks the saved bytes after each step.
// It then shows that an attack closes off the moves made before it.
TEST(UndoMove, TakesBackMovesOneAtATimeAndStopsAtAnAttack) {
  OrderFixture f;
  EXPECT_EQ(WhyNoUndo(f.G), "There is no move to undo in this side-turn.");
  ASSERT_TRUE(f.Give(Order{OrderKind::SelectUnit, f.Unit('C')}));
  // Taken after the selection, so undoing the first move returns to a battle in which C is still
  // selected.
  const std::vector<uint8_t> beforeFirst = EncodeSavedGame(f.G);
  const uint64_t hashBeforeFirst = StateHash(f.G);
  ASSERT_TRUE(f.Give(Order{OrderKind::Move, f.Unit('C'), f.B.At(1, 1)}));
  const std::vector<uint8_t> beforeSecond = EncodeSavedGame(f.G);
  ASSERT_TRUE(f.Give(Order{OrderKind::Move, f.Unit('C'), f.B.At(1, 2)}));
  // Makes sure the second move really changed the saved bytes; otherwise the comparison after the
  // undo would prove nothing.
  ASSERT_NE(EncodeSavedGame(f.G), beforeSecond);

  ASSERT_TRUE(UndoMove(f.G, f.Fe));
  EXPECT_EQ(EncodeSavedGame(f.G), beforeSecond);
  ASSERT_TRUE(UndoMove(f.G, f.Fe));
  EXPECT_EQ(EncodeSavedGame(f.G), beforeFirst);
  EXPECT_EQ(StateHash(f.G), hashBeforeFirst);
  // The selection came back with its reach: the unit moves again at once.
  EXPECT_TRUE(f.Give(Order{OrderKind::Move, f.Unit('C'), f.B.At(1, 2)}));

  // An attack rolls the dice: the moves before it stay.
  ASSERT_TRUE(f.Give(Order{OrderKind::Attack, f.Unit('A'), f.Hex('a')}));
  // Cleared so that the status and sound checked below can only come from the refused undo.
  f.Fe = RecordingFrontend();
  const uint64_t afterAttack = StateHash(f.G);
  EXPECT_FALSE(UndoMove(f.G, f.Fe));
  // A different reason from the one at the start of the test: there is a move in this side-turn,
  // but the attack stands between it and now.
  EXPECT_EQ(f.Fe.LastStatus(), "Moves before an attack, a die roll or a sighting of the enemy cannot be undone.");
  EXPECT_EQ(f.Fe.Sounds, std::vector<int>{17});
  EXPECT_EQ(StateHash(f.G), afterAttack);
}

}  // namespace
}  // namespace ov
