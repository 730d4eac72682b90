/*
 * Works out the odds column at which one hex attacks another, and the account of how it came
 * about. Prediction and recorded combat share OddsOf, which adds ranged fire support, turns the
 * strengths into a ratio column and applies the column shifts. PredictOdds reads the hexes and
 * leaves the battle as it is. RecordCombatAccount records the strengths first, because the
 * efficiency shift then reads the attacker and defender lists, and it also stores the supporting
 * units in the play state.
 */
#include "rules/CombatOdds.h"

#include <algorithm>
#include <array>

#include "rules/CombatStrength.h"
#include "rules/Efficiency.h"
#include "rules/Engineers.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/OddsColumns.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

// Efficiency of the two sides: of the recorded lists when resolving, else of the hexes.
int32_t EfficiencyShift(const Game& g, int32_t atkHex, int32_t defHex, bool record) {
  const int32_t e1 = record ? ListAvgEfficiency(g, AttackerList) : HexEfficiency(g, atkHex);
  const int32_t e2 = record ? ListAvgEfficiency(g, DefenderList) : HexEfficiency(g, defHex);
  // A zero on either side leaves nothing to compare, so there is no shift; otherwise the better
  // side gains a single column however large its lead.
  if (e1 == 0 || e2 == 0) return 0;
  return e1 > e2 ? 1 : e1 < e2 ? -1 : 0;
}

// Hands each column shift to add with its cause, in the order they apply. One walk serves
// the odds and the combat report, so that the report names exactly what was counted; the
// odds, asked often by the computer, never build the list.
template <class Add>
void WalkColumnShifts(const Game& g, int32_t atkHex, int32_t defHex, bool record, Add&& add) {
  // Positive values favour the attacker, which is why the defender's terrain is subtracted. A new
  // cause belongs in this walk, so that the odds and the report both take it in.
  const bool fortified = g.Hex(defHex).Fort != 0;
  add(fortified && HexOwner(g, defHex) == SideGerman ? "Terrain and fortification" : "Terrain",
      -HexDefTerrain(g, defHex));
  add("Sappers against fortification", fortified && HexEngineerUnit(g, atkHex) != 0 ? 1 : 0);
  // Only a major river costs the attacker a column; a minor one adds nothing here.
  add("Major river", RiverBetween(g, atkHex, defHex) == MajorRiverSide ? -1 : 0);
  add("Air support", g.Hex(atkHex).AirSupport != 0 ? 1 : 0);
  const int32_t atkArmour = ArmourValue(g, atkHex, true);
  const int32_t defArmour = ArmourValue(g, defHex, false);
  add("Armour", atkArmour > defArmour ? 1 : atkArmour < defArmour ? -1 : 0);
  add("Defenders isolated", HexIsolated(g, defHex));
  add("Efficiency", EfficiencyShift(g, atkHex, defHex, record));
}

int32_t ColumnShifts(const Game& g, int32_t atkHex, int32_t defHex, bool record) {
  int32_t shift = 0;
  WalkColumnShifts(g, atkHex, defHex, record, [&](const char*, int32_t value) { shift += value; });
  return shift;
}

// One term of the fog, by whether the attacking and the defending side show a trait (no
// strength, an even hex index, units in the hex): +1 both, +2 the attacker only, -2 the
// defender only, -1 neither.
int32_t FogTerm(bool atk, bool def) {
  if (atk) return def ? 1 : 2;
  return def ? -2 : -1;
}

struct OddsParts {
  int32_t Column = FirstOddsColumn;
  int32_t AttackSupport = 0;
  int32_t DefenceSupport = 0;
  int32_t Attack = 0;  // with the ranged fire support
  int32_t Defence = 0;
  int32_t RatioColumn = FirstOddsColumn;
};

// The strengths a and d are those of the hexes, or of the lists just recorded.
OddsParts OddsOf(const Game& g, int32_t atkHex, int32_t defHex, int32_t a, int32_t d, bool recorded, int32_t fog) {
  OddsParts o;
  // Support is added before the ratio is formed, so it can change the column only through the
  // strengths. A 0 stands for no supporting unit.
  o.AttackSupport = RangedFireSupport(g, HexTopLand(g, atkHex), true, defHex);
  if (o.AttackSupport != 0) a += g.Unit(o.AttackSupport).AtkStr;
  o.DefenceSupport = RangedFireSupport(g, HexTopLand(g, defHex), false);
  if (o.DefenceSupport != 0) d += g.Unit(o.DefenceSupport).DefStr;
  o.Attack = a;
  o.Defence = d;
  // The ratio is a truncated percentage, 30 against 20 giving 150. A defence of 0 takes a fixed
  // ratio instead, since it cannot be divided by.
  o.RatioColumn = OddsColumnForRatio(d == 0 ? RatioAgainstNothing : a * 100 / d);
  int32_t column = o.RatioColumn + ColumnShifts(g, atkHex, defHex, recorded);
  if (fog != 0) column += OddsFogShift(g, atkHex, defHex, a, d);
  // Limited once, after all shifts are summed, so that opposite shifts cancel in full: from the
  // last column, +2 and -1 still end in the last column, not one below it.
  o.Column = std::clamp(column, FirstOddsColumn, LastOddsColumn);
  return o;
}

}  // namespace

int32_t PredictOdds(const Game& g, int32_t atkHex, int32_t defHex, int32_t fog) {
  // An invalid hex gives the lowest column, so a scan for good odds passes over it without a
  // special case.
  if (!g.ValidHex(atkHex) || !g.ValidHex(defHex)) return FirstOddsColumn;
  return OddsOf(g, atkHex, defHex, HexCombatStrength(g, atkHex, CombatAttack),
                HexCombatStrength(g, defHex, CombatDefence), false, fog)
      .Column;
}

int32_t RecordCombatOdds(Game& g, int32_t atkHex, int32_t defHex) {
  if (!g.ValidHex(atkHex) || !g.ValidHex(defHex)) return FirstOddsColumn;
  return RecordCombatAccount(g, atkHex, defHex).Column;
}

CombatAccount RecordCombatAccount(Game& g, int32_t atkHex, int32_t defHex) {
  // Both strengths must be recorded before OddsOf runs with recorded set, since that makes the
  // efficiency shift read the lists. The hexes are not checked here: RecordCombatOdds does it
  // before calling, and any other caller has to pass valid ones.
  const int32_t a = RecordCombatStrength(g, atkHex, CombatAttack);
  const int32_t d = RecordCombatStrength(g, defHex, CombatDefence);
  const OddsParts o = OddsOf(g, atkHex, defHex, a, d, true, 0);
  g.Play.AttackSupportUnit = o.AttackSupport;
  g.Play.DefenceSupportUnit = o.DefenceSupport;
  CombatAccount account;
  account.AtkHex = atkHex;
  account.DefHex = defHex;
  account.AtkStrength = o.Attack;
  account.DefStrength = o.Defence;
  for (int32_t unit : g.Play.CombatLists.Defenders) {
    const UnitRec& u = g.Unit(unit);
    // Only a count for the account; the defence strength was settled above and is not altered by
    // it.
    if (!IsAirUnit(u) && u.CSSrc == 0 && u.Status != StRabble && u.DefStr > 0) ++account.HalvedDefenders;
  }
  account.RatioColumn = o.RatioColumn;
  // Walks the same shifts again with the same lists, so the terms add up to what OddsOf counted.
  // RatioColumn plus the terms equals Column unless the result was limited to the table.
  account.ColumnShifts = ColumnShiftTerms(g, atkHex, defHex, true);
  account.Column = o.Column;
  return account;
}

std::vector<CombatTerm> ColumnShiftTerms(const Game& g, int32_t atkHex, int32_t defHex, bool record) {
  std::vector<CombatTerm> terms;
  WalkColumnShifts(g, atkHex, defHex, record, [&](const char* cause, int32_t value) {
    // Causes that shifted nothing are left out; the sum stays the same without them.
    if (value != 0) terms.push_back({cause, value});
  });
  return terms;
}

int32_t OddsFogShift(const Game& g, int32_t atkHex, int32_t defHex, int32_t a, int32_t d) {
  // Not a die roll: the same hexes and strengths give the same shift each time. Strengths of 12
  // and 8 give -1, hexes 10 and 7 give +2 and units in both give +1, in sum 2; with VarFogOfWar at
  // 1 the shift is 1.
  const int32_t f = FogTerm(a == 0, d == 0) + FogTerm(atkHex % 2 == 0, defHex % 2 == 0) +
                    FogTerm(g.Hex(atkHex).UnitCnt > 0, g.Hex(defHex).UnitCnt > 0);
  // A negative setting would put the lower limit above the upper one, which std::clamp does not
  // allow.
  const int32_t bound = std::max(g.Set.VarFogOfWar, 0);
  return std::clamp(f, -bound, bound);
}

std::string OddsText(int32_t column) {
  // Column 1 is the first entry, so column 6 reads "3/2". The size follows LastOddsColumn: raising
  // it without adding texts leaves null pointers at the end, from which no string can be built.
  static constexpr std::array<const char*, LastOddsColumn> texts = {
      "1/4", "1/3", "1/2", "3/4", "1/1", "3/2", "2/1", "3/1", "4/1", "5/1", "6/1", "7/1", "8/1", "9/1", "10/1"};
  if (column < FirstOddsColumn || column > LastOddsColumn) return "?/?";
  return texts[static_cast<size_t>(column - 1)];
}

int32_t RiverBetween(const Game& g, int32_t hexA, int32_t hexB) {
  if (!g.ValidHex(hexA) || !g.ValidHex(hexB)) return NoRiver;
  const Direction dir = HexDirection(g, hexA, hexB);
  // No direction from one hex to the other means no shared hexside, hence no river.
  if (dir.DirFrom == 0) return NoRiver;
  const RiverSides a = HexRiverSides(g, hexA);
  const RiverSides b = HexRiverSides(g, hexB);
  // Either hex may carry the mark for the shared side, so both are read. Major is tested first and
  // wins when the two hexes differ.
  if (a.Major[dir.DirFrom] != 0 || b.Major[dir.DirBack] != 0) return MajorRiverSide;
  if (a.Minor[dir.DirFrom] != 0 || b.Minor[dir.DirBack] != 0) return MinorRiverSide;
  return NoRiver;
}

int32_t HexIsolated(const Game& g, int32_t hex) {
  // An empty hex has no one to isolate. The result goes straight into the column shifts, so 1 is
  // worth one column to the attacker.
  if (!g.ValidHex(hex) || g.Hex(hex).UnitCnt == 0) return 0;
  const int32_t side = HexOwner(g, hex);
  const int32_t zoc = g.Hex(hex).ZocSide;
  const NeighbourList neighbours = ListNeighbours(g, hex);
  for (int32_t d = 1; d <= 6; ++d) {
    const int32_t n = neighbours[static_cast<size_t>(d)];
    // Takes the hex as isolated until a neighbour proves otherwise. Empty neighbours prove
    // nothing, so a hex with no occupied neighbour comes out as 1.
    if (n == NoHex || g.Hex(n).UnitCnt == 0) continue;
    const int32_t ground = HexTopGround(g, n);
    if (ground != 0 && g.Unit(ground).Side == side) return 0;
    // A neighbour whose units include no ground unit helps only while the hex's own ZocSide is 0
    // or the defender's side; one topped by the other side's ground unit never helps.
    if (ground == 0 && (zoc == 0 || zoc == side)) return 0;
  }
  return 1;
}

int32_t HiddenDefenders(const Game& g, int32_t hex) {
  if (g.Set.VarFogOfWar == 0) return 0;
  int32_t n = 0;
  for (int32_t unit : StackOf(g, hex)) {
    // A unit counts as hidden until its CombatsTotal leaves 0; with VarFogOfWar at 0 the count is
    // always 0.
    if (g.Unit(unit).CombatsTotal == 0) ++n;
  }
  return n;
}

}  // namespace ov
