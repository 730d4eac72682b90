/*
 * Checks a battle's tables and gathers every finding as text in one list, without changing the
 * battle. CheckCompiledBattle first sends the tables through the file encoding and a load, then
 * hands the result to CheckBattle, which runs the single checks in a fixed order, each appending
 * to the same list. PlacementProblem is shared: active units are tested with it where they stand,
 * reinforcements where they are to enter. StackCount likewise serves both the stacks on the map
 * and the groups arriving together.
 */
#include "battles/BattleCheck.h"

#include <map>
#include <tuple>

#include "battles/CheckParts.h"
#include "battles/MessageCollector.h"
#include "battles/SourceNames.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "rules/UnitPictures.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {

namespace {

bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// A running count: callers add one unit at a time and ask Excess after each, so the unit that
// breaks a limit can be named. Excess returns the first limit broken, or an empty string.
struct StackCount {
  int32_t Air = 0, HQ = 0, Ground = 0;
  void Add(const UnitRec& u) {
    if (IsAirUnit(u)) ++Air;
    else if (u.IsHQ != 0) ++HQ;
    else ++Ground;
  }
  // The limits moves obey: 20 units (16 in a city or town), 4 HQs, 8 air units, 8 other
  // German or 6 other Soviet units (2 fewer in a city or town).
  std::string Excess(bool city, int32_t side) const {
    if (Air + HQ + Ground > (city ? 16 : MaxStack)) return "more units than a hex holds";
    if (HQ > 4) return "more than 4 HQs";
    if (Air > 8) return "more than 8 air units";
    // For a Soviet stack in a city this is 6 - 2 = 4, so the fifth ground unit is reported; HQs
    // and air units are counted apart.
    if (Ground > (side == SideGerman ? 8 : 6) - (city ? 2 : 0)) return "more ground units than the limit";
    return {};
  }
};

}  // namespace

std::string PlacementProblem(const Game& g, const UnitRec& u, int32_t hex) {
  if (!g.ValidHex(hex)) return "has no hex on the map";
  const int32_t cat = UnitCategory(u);
  const int32_t ter = HexMoveTerrain(g, hex);
  // Air units are settled before the terrain tests, since the airfield alone decides for them on a
  // playable hex.
  if (cat == CatAir) {
    return IsPlayableHex(g, hex) && g.Hex(hex).AirField != 0 ? std::string() : "is not on an airfield";
  }
  if (IsOffMap(g, hex)) return "stands in the off-map frame";
  if (cat == CatNaval) {
    // One river side is enough, so a naval unit may stand on a land hex beside a river.
    const bool water = ter == TerLake || ter == TerSea || HexRiverSides(g, hex).Count > 0;
    return water ? std::string() : "is a naval unit away from water";
  }
  if (ter < 0 || ter == TerSwamp || ter == TerLake || ter == TerSea || ter == TerMapBorder) {
    return "stands in " + std::string(ter < 0 ? "a hex without terrain" : TerrainName(ter)) + ", which it cannot enter";
  }
  return {};
}

namespace check {

std::string UnitName(const Game& g, int32_t n) {
  return "Unit " + std::to_string(n) + " \"" + std::string(TextOf(g.Unit(n).Name)) + "\"";
}

void Units(const Game& g, BattleProblems& out) {
  const int32_t maxTurns = g.Hdr.MaxTurns;
  // What a picture shows is known only for the default set, so battles with another set skip the
  // picture checks.
  const bool defaultSet = src::IsDefaultSet(TextOf(g.Hdr.SymSetName));
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    auto problem = [&](const std::string& what) { out.push_back({UnitName(g, n) + " " + what + ".", n}); };
    if (u.Side != SideGerman && u.Side != SideSoviet) problem("has no side");
    if (TypeInfo(u.UnitType).ListPos < 0) problem("has no unit type");
    if (!Within(u.UnitClass, 1, UnitClassCount)) problem("has no unit class");
    if (!Within(u.UnitSize, 1, UnitSizeCount)) problem("has no unit size");
    if (!Within(u.AtkStr, 0, 9) || !Within(u.DefStr, 0, 9)) problem("has strengths outside 0..9");
    if (!Within(u.LdrRtg, -5, 5)) problem("has a leader rating outside -5..5");
    if (!Within(u.RF, 0, 4)) problem("has a ranged fire distance outside 0..4");
    if ((u.IsHQ != 0) != (u.UnitType == TypeHQ)) problem("is an HQ by type or by flag, not both");
    if (u.EntryTurn != NeverTurn && !Within(u.EntryTurn, 1, maxTurns)) problem("enters outside the battle's turns");
    if (u.IsHQ != 0 && u.Status != StOutOfPlay) {
      if (!Within(u.ActTurn, u.EntryTurn, maxTurns)) problem("is activated outside the battle's turns");
      // The upper bound is one past the last turn, for an HQ that stays to the end: in a 10-turn
      // battle an HQ activated on turn 3 may leave on turns 4 to 11.
      if (!Within(u.DeactTurn, u.ActTurn + 1, maxTurns + 1)) problem("leaves before it is activated");
    }
    if (u.Status == StActive) {
      if (const std::string p = PlacementProblem(g, u, u.Hex); !p.empty()) problem(p);
    }
    if (defaultSet) {
      // The default set's pictures show a side and an HQ's echelon.
      const defsym::UnitSymbolInfo picture = defsym::DescribeUnitSymbol(u.Symbol);
      // A picture that shows no side, or below no echelon, is not compared.
      if (picture.Side != 0 && picture.Side != u.Side) problem("has a picture of the other side");
      const int32_t shown = HQSizeOfLook(picture.Look);
      if (u.IsHQ != 0 && shown != 0 && !HQSizeShown(shown, u.UnitSize)) {
        problem("has the size " + std::string(SizeName(u.UnitSize)) + ", but its HQ picture shows " +
                std::string(SizeName(shown)));
      }
    }
  }
}

void Stacks(const Game& g, BattleProblems& out) {
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    StackCount count;
    int32_t side = 0;
    for (int32_t n : StackOf(g, hex)) {
      const UnitRec& u = g.Unit(n);
      // The first unit in the stack sets the side the others are measured against.
      if (side == 0) side = u.Side;
      if (u.Side != side) {
        out.push_back({UnitName(g, n) + " shares hex " + HexLabel(g, hex) + " with the other side.", n, 0, 0, hex});
        break;
      }
      count.Add(u);
      if (const std::string e = count.Excess(HexCity(g, hex) != 0, side); !e.empty()) {
        out.push_back({"Hex " + HexLabel(g, hex) + " holds " + e + " (from " + UnitName(g, n) + " on).", n, 0, 0, hex});
        // Stopping here leaves one problem for each hex; otherwise every further unit in the stack
        // would repeat it.
        break;
      }
    }
  }
}

void Reinforcements(const Game& g, BattleProblems& out) {
  // Keyed by turn as well as hex, so units due at one hex on different turns do not count against
  // each other. Units already standing there are not counted either.
  std::map<std::tuple<int32_t, int32_t>, StackCount> arriving;  // (hex, turn) -> units
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Status != StReinforcement) continue;
    auto problem = [&](const std::string& what) { out.push_back({UnitName(g, n) + " " + what + ".", n}); };
    if (const std::string p = PlacementProblem(g, u, u.Hex); !p.empty()) {
      problem("cannot enter: it " + p);
      continue;
    }
    if (HexOwner(g, u.Hex) == OtherSide(u.Side)) {
      problem("cannot enter: the other side holds " + HexLabel(g, u.Hex));
      continue;
    }
    // Only units that passed the two tests above reach the count, so one that cannot enter anyway
    // takes no room from the rest.
    StackCount& c = arriving[{u.Hex, u.EntryTurn}];
    c.Add(u);
    // Unlike Stacks, this goes on after a hit: each unit past the limit gets its own problem.
    if (const std::string e = c.Excess(HexCity(g, u.Hex) != 0, u.Side); !e.empty()) {
      problem("cannot enter: " + HexLabel(g, u.Hex) + " takes " + e + " on turn " + std::to_string(u.EntryTurn));
    }
  }
}

}  // namespace check

BattleProblems CheckBattle(const Game& g) {
  BattleProblems out;
  check::Units(g, out);
  check::Stacks(g, out);
  check::Reinforcements(g, out);
  check::HQTrees(g, out);
  check::Cities(g, out);
  check::Bridges(g, out);
  check::DrawnBridges(g, out);
  check::Labels(g, out);
  return out;
}

BattleProblems CheckCompiledBattle(const Game& raw) {
  MessageCollector fe;
  Game loaded;
  const std::vector<uint8_t> bytes = EncodeScenario(raw);
  // The tables are initialised for play only when decoding succeeded; the short circuit skips that
  // step otherwise.
  const bool ok = DecodeScenario(bytes, loaded, fe) && InitAfterScenarioRead(loaded, fe);
  // Tables from a failed load may be half filled, so they are not checked and only the load's own
  // messages are reported.
  BattleProblems out = ok ? CheckBattle(loaded) : BattleProblems{};
  for (const std::string& m : fe.Messages) out.push_back({"Loading the battle shows \"" + m + "\"."});
  // An empty list means the battle passed, so a load that fails silently must still add a problem.
  if (!ok && fe.Messages.empty()) out.push_back({"The battle does not load."});
  return out;
}

}  // namespace ov
