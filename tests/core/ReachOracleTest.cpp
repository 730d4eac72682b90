// The game's reach search and road route against their literal transcriptions, on many
// generated battles. Each battle runs a sequence of searches on the same game, with units
// moved in between, so that the fast search's partial clearing and caches are exercised.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "BattleGen.h"
#include "LiteralReach.h"
#include "RecordingFrontend.h"
#include "frontend/SilentFrontend.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/MoveRange.h"
#include "rules/Moving.h"
#include "rules/RoadRoute.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"

namespace ov {
namespace {

// Differences in the search results, as text (empty when the same).
std::string ReachDifference(const Game& fast, const Game& literal) {
  const PlayState& a = fast.Play;
  const PlayState& b = literal.Play;
  if (a.GovClass != b.GovClass) return "GovClass";
  if (a.ClassMP != b.ClassMP) return "ClassMP";
  if (a.ClassPresent != b.ClassPresent) return "ClassPresent";
  if (a.MoverAtk != b.MoverAtk) return "MoverAtk";
  for (int32_t h = 0; h < fast.Hdr.HexCount; ++h) {
    const HexRec& x = fast.Hex(h);
    const HexRec& y = literal.Hex(h);
    bool same = x.FloodDir == y.FloodDir && x.FloodCost == y.FloodCost;
    for (size_t i = 0; i < 7; ++i) same = same && x.ClassCost[i] == y.ClassCost[i];
    if (!same) {
      return "hex " + std::to_string(h) + ": FloodDir " + std::to_string(x.FloodDir) + "/" + std::to_string(y.FloodDir) +
             " FloodCost " + std::to_string(x.FloodCost) + "/" + std::to_string(y.FloodCost);
    }
  }
  return "";
}

std::string RouteDifference(const Game& fast, const Game& literal) {
  if (fast.Play.RouteList != literal.Play.RouteList) return "RouteList";
  for (int32_t h = 0; h < fast.Hdr.HexCount; ++h) {
    if (fast.Hex(h).PathMark != literal.Hex(h).PathMark) return "PathMark of hex " + std::to_string(h);
  }
  return "";
}

// The units that may lead a search: on a hex of the table, in play or not; and those of
// them that can move at all, so that most searches reach something.
struct Leaders {
  std::vector<int32_t> Any;
  std::vector<int32_t> Movable;

  explicit Leaders(const Game& g) {
    for (int32_t n = 1; n <= g.UnitCount; ++n) {
      const UnitRec& u = g.Unit(n);
      if (!g.ValidHex(u.Hex)) continue;
      Any.push_back(n);
      if (u.Status == StActive && u.CSSrc != 0 && u.MPLeft > 2 && !IsOffMap(g, u.Hex)) Movable.push_back(n);
    }
  }
  int32_t Pick(std::mt19937& rng) const {
    const std::vector<int32_t>& from = Movable.empty() || rng() % 5 == 0 ? Any : Movable;
    return from[rng() % from.size()];
  }
};

struct Coverage {
  int Searches = 0;
  int Reached = 0;
  int Rail = 0;
  int Air = 0;
  int Naval = 0;
  int Retreat = 0;
  int MixedClasses = 0;
  int Routes = 0;
};

TEST(ReachOracle, FastSearchGivesTheLiteralMarksOnGeneratedBattles) {
  Coverage cover;
  SilentFrontend silent;
  for (uint32_t seed = 1; seed <= 240; ++seed) {
    Game fast = RandomBattle(seed);
    Game literal = fast;
    std::mt19937 rng(seed * 7919u);
    const Leaders leaders(fast);
    if (leaders.Any.empty()) continue;
    for (int k = 0; k < 6; ++k) {
      const int32_t unit = leaders.Pick(rng);
      std::vector<int32_t> list;
      switch (rng() % 3) {
        case 0: list = {unit}; break;
        case 1: fast.Play.CmdMode = CmdStack; list = BuildMovingList(fast, unit, MovingListKind::Player); break;
        default:
          for (int32_t n : StackOf(fast, fast.Unit(unit).Hex)) list.push_back(n);
          break;
      }
      if (rng() % 8 == 0) fast.Play.RetreatMode = literal.Play.RetreatMode = !fast.Play.RetreatMode;
      if (rng() % 8 == 0) fast.Play.ForceMove = literal.Play.ForceMove = !fast.Play.ForceMove;

      const bool a = fast.Play.RetreatMode ? ComputeRetreatRange(fast, list) : ComputeMoveRange(fast, list);
      const bool b = LiteralComputeMoveRange(literal, list);
      ASSERT_EQ(a, b) << "seed " << seed << " search " << k;
      const std::string diff = ReachDifference(fast, literal);
      ASSERT_EQ(diff, "") << "seed " << seed << " search " << k << " unit " << unit;

      const std::vector<int32_t> reached = ReachedHexes(fast);
      ++cover.Searches;
      if (!reached.empty()) {
        ++cover.Reached;
        if (fast.Play.GovClass == RailMoveClass) ++cover.Rail;
        if (fast.Play.GovClass == CatAir) ++cover.Air;
        if (fast.Play.ClassPresent[CatNaval]) ++cover.Naval;
        if (fast.Play.RetreatMode) ++cover.Retreat;
        if (fast.Play.ClassPresent[0] > 1) ++cover.MixedClasses;
        // Move the leader to a reached hex in both games, as a player would, and go on.
        const int32_t dest = reached[rng() % reached.size()];
        Outcome unseen;
        MoveUnitTo(fast, unit, dest, unseen);
        MoveUnitTo(literal, unit, dest, unseen);
        ComputeZonesOfControl(fast);
        ComputeZonesOfControl(literal);
      }

      // A road route in between: it shares the search's working memory.
      const int32_t from = static_cast<int32_t>(rng() % static_cast<uint32_t>(fast.Hdr.HexCount));
      const int32_t to = static_cast<int32_t>(rng() % static_cast<uint32_t>(fast.Hdr.HexCount));
      ASSERT_EQ(RoadRoute(fast, silent, from, to), LiteralRoadRoute(literal, silent, from, to)) << "seed " << seed;
      ASSERT_EQ(RouteDifference(fast, literal), "") << "seed " << seed << " route " << from << "->" << to;
      if (!fast.Play.RouteList.empty()) ++cover.Routes;
    }
  }
  // The comparison means something only when the searches reached hexes of every kind.
  EXPECT_GE(cover.Searches, 1000);
  EXPECT_GE(cover.Reached, 500);
  EXPECT_GT(cover.Rail, 20);
  EXPECT_GT(cover.Air, 20);
  EXPECT_GT(cover.Naval, 10);
  EXPECT_GT(cover.Retreat, 20);
  EXPECT_GT(cover.MixedClasses, 20);
  EXPECT_GT(cover.Routes, 50);
}

// Road routes on larger road nets of both kinds with gaps, where routes run long.
TEST(ReachOracle, RoadRouteMatchesTheLiteralRouteOnLargeNets) {
  SilentFrontend silent;
  int found = 0;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    std::mt19937 rng(seed);
    Game fast;
    RoadRailMap(fast, 30, 30);
    // Knock out roads at random and make some minor, so that routes must wind.
    for (HexRec& h : fast.HexTable) {
      if (rng() % 4 == 0) h.TerLayer[0] = NoHex;
      else if (rng() % 3 == 0) h.TerLayer[1] = NoHex;
    }
    const int32_t minor = fast.TerSymCount++;
    fast.TerSym(minor) = TerSymRec{TerMinorRoad, 6, {1, 1, 1, 1, 1, 1}};
    for (HexRec& h : fast.HexTable) {
      if (h.TerLayer[0] != NoHex && rng() % 3 == 0) h.TerLayer[0] = minor;
    }
    Game literal = fast;
    for (int k = 0; k < 10; ++k) {
      const int32_t from = static_cast<int32_t>(rng() % 900u);
      const int32_t to = static_cast<int32_t>(rng() % 900u);
      const int32_t n = RoadRoute(fast, silent, from, to);
      ASSERT_EQ(n, LiteralRoadRoute(literal, silent, from, to)) << "seed " << seed;
      ASSERT_EQ(RouteDifference(fast, literal), "") << "seed " << seed;
      if (n > 10) ++found;
    }
  }
  EXPECT_GT(found, 30);
}

}  // namespace
}  // namespace ov
