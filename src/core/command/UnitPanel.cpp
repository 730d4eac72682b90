/*
 * Turns a unit, or the top unit of a hex, into finished texts, colours and picture numbers for
 * display, without changing the game. UnitPanelOf first settles which hex and unit are meant and
 * returns early when there is nothing to show. It then derives a few flags from the unit's
 * visibility and the command mode, and the later texts choose between a real value and "?" and
 * between one unit's value and the stack's. The small helpers each produce one text or sum and
 * keep no state. PanelHexUnderMouse chooses which hex to show while the mouse moves.
 */
#include "command/UnitPanel.h"

#include <string>

#include "rules/CombatOdds.h"
#include "rules/CombatShift.h"
#include "rules/Efficiency.h"
#include "rules/HexContents.h"
#include "rules/Moving.h"
#include "rules/UnitKinds.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {

namespace {

// A VisFlag of this value makes the unit fully known, whatever its VisLevel says.
constexpr int32_t PanelAlwaysSeen = 100;

using C = PanelColour;

std::string GroupName(const Game& g, int32_t group) {
  if (group < 0 || group >= MaxGroups) return {};
  return std::string(TextOf(g.Group(group).Name));
}

// An out-of-range group gives 0, which FormationChain takes as the end of the chain.
int32_t ParentOf(const Game& g, int32_t group) {
  return group >= 0 && group < MaxGroups ? g.Group(group).ParentGroup : 0;
}

// " Army . Front" and so on, up to the grandparent; a formation that heads its tree (its
// own parent, or none) ends the chain.
std::string FormationChain(const Game& g, int32_t group) {
  std::string text = " " + GroupName(g, group);
  int32_t current = group;
  // The bound of two steps also ends the walk when parents form a ring: with 5 under 3 and 3 under
  // 5 the text names 5, 3 and 5 and stops.
  for (int step = 0; step < 2; ++step) {
    const int32_t parent = ParentOf(g, current);
    if (parent == 0 || parent == current) break;
    text += " . " + GroupName(g, parent);
    current = parent;
  }
  return text;
}

std::string EfficiencyText(int32_t rating) {
  switch (rating) {
    case EffGood: return "Ef:Good";
    case EffFair: return "Ef:Fair";
    case EffPoor: return "Ef:Poor";
    case EffShot: return "Ef:Shot";
    default: return "Ef:-";
  }
}

std::string MissionText(int32_t mission) {
  static const char* const names[] = {"NF", "AS", "GS", "OB", "Rcn", "Rel"};
  // The range test guards the array, so an unlisted mission gives an empty text.
  return mission >= 0 && mission <= 5 ? names[mission] : "";
}

// The supply state: "*" when the hex mixes units in and out of command and supply, "+" when
// its best HQ is connected.
PanelText SupplyText(const Game& g, const UnitRec& u, int32_t hex) {
  // The unit's own missing source decides at once; a supplied neighbour in the stack does not
  // change the result.
  if (u.CSSrc == 0) return {"C/S:-", g.View.EditorOn ? C::Grey : C::Red};
  bool in = false;
  bool out = false;
  for (int32_t n : StackOf(g, hex)) {
    // Air units do not count towards the mix, so ground units with sources 4, 0 and 4 give
    // "*C/S:OK" and an air unit without a source adds no star.
    if (!g.ValidUnit(n) || IsAirUnit(g.Unit(n))) continue;
    (g.Unit(n).CSSrc != 0 ? in : out) = true;
  }
  std::string text = in && out ? "*C/S:OK" : "C/S:OK";
  const int32_t hq = HexBestHQ(g, hex);
  if (hq != 0 && g.Unit(hq).CSState != 0) text += "+";
  return {text, u.CSWarn != 0 ? C::Yellow : C::White};
}

// The member pointer lets one loop serve both strengths. Ground units of 4 and 3 stacked with an
// air unit of 6 sum to 7.
int32_t StackSum(const Game& g, int32_t hex, int32_t UnitRec::*value) {
  int32_t sum = 0;
  for (int32_t n : StackOf(g, hex)) {
    if (g.ValidUnit(n) && !IsAirUnit(g.Unit(n))) sum += g.Unit(n).*value;
  }
  return sum;
}

}  // namespace

UnitPanel UnitPanelOf(const Game& g, int32_t hex, int32_t unit) {
  UnitPanel p;
  // Noted before unit is replaced below, because single needs to know how the caller asked.
  const bool askedForHex = !g.ValidUnit(unit);
  if (!askedForHex) {
    // A valid unit overrides the hex passed in: the panel follows the unit's own position.
    hex = g.Unit(unit).Hex;
  } else if (g.ValidHex(hex)) {
    // Stack slots count from 1, with the top unit in slot 1. The 0 of an empty hex leads to the
    // Empty result below.
    unit = g.Hex(hex).UnitCnt > 0 ? g.Hex(hex).StackUnit[1] : 0;
  }
  if (!g.ValidHex(hex)) return p;
  p.Hex = hex;
  if (!g.ValidUnit(unit)) {
    p.What = UnitPanel::Show::Empty;
    return p;
  }
  const UnitRec& u = g.Unit(unit);
  // What is still Nothing here, not Empty, so an unseen unit does not make its hex look vacant.
  if (u.VisFlag == 0) return p;
  p.What = UnitPanel::Show::Unit;
  p.Unit = unit;

  // Lower levels reveal more: 1 gives the values, 2 still gives name, formation, symbol and stack
  // count, and above that those are hidden too.
  const int32_t v = u.VisFlag == PanelAlwaysSeen ? 1 : u.VisLevel;
  const bool known = v == 1;
  const bool named = v <= 2;
  // Stricter than known: even at level 1 the rating stays hidden while HiddenDefenders reports
  // something in the hex.
  const bool efficiencyHidden = u.VisFlag != PanelAlwaysSeen && (v > 1 || HiddenDefenders(g, hex) != 0);
  const C arrived = u.EntryTurn <= g.Play.CurTurn ? C::White : C::Grey;
  const bool rabble = u.Status == StRabble;
  const bool air = IsAirUnit(u);
  const bool german = u.Side == SideGerman;
  const bool unitMode = g.Play.CmdMode == CmdUnit;
  // Selects white for one unit's values and lime for those of the stack. An air unit is shown
  // alone in any mode.
  const bool single = unitMode || air || (askedForHex && g.Hex(hex).UnitCnt == 1);
  const C valueColour = single ? C::White : C::Lime;
  const PanelText unknown{"?", C::Silver};

  // The picture.
  if (named) {
    p.Symbol = rabble ? (german ? defsym::USymGermanRabble : defsym::USymSovietRabble) : u.Symbol;
  } else {
    p.Symbol = german ? defsym::USymGermanUnknown : defsym::USymSovietUnknown;
  }
  if (known && !air && u.LdrRtg == 0) {
    // Sizes count from 1 and rows from 0, so size 3 uses row 2. A partisan or a size out of range
    // keeps -1 and has no bar, but the digits are still drawn.
    if (!IsPartisan(u) && u.UnitSize >= 1 && u.UnitSize <= UnitSizeCount) p.EchelonRow = u.UnitSize - 1;
    p.Digits = true;
    p.DigitValues = {u.AtkStr, u.DefStr, u.MPLeft};
  }

  p.Supply = known ? SupplyText(g, u, hex) : PanelText{"C/S:?", C::Silver};
  p.Count = named ? PanelText{"UIH:" + std::to_string(g.Hex(hex).UnitCnt)} : PanelText{"UIH:?", C::Silver};
  p.Side = {german ? "GER" : "SOV"};
  p.SideMoved = u.Side == g.Play.CurSide && u.Moved != 0;
  if (!named) {
    p.Formation = unknown;
    p.Name = unknown;
  } else {
    p.Formation = {rabble ? "-" : FormationChain(g, u.Group), arrived};
    p.Name = {rabble ? "Rabble" : std::string(TextOf(u.Name)), arrived};
  }

  // Air units show the same two strength fields under other labels.
  const std::string atkLabel = air ? "AtA:" : "Atk:";
  const std::string defLabel = air ? "AtG:" : "Def:";
  if (known) {
    // Outside CmdUnit mode a ground unit stands for its whole stack: attacks of 4, 3 and 2 read
    // "Atk:9", while in CmdUnit mode the first unit alone reads "Atk:4".
    const bool sum = !air && !unitMode;
    p.Attack = {atkLabel + std::to_string(sum ? StackSum(g, hex, &UnitRec::AtkStr) : u.AtkStr), valueColour};
    p.Defence = {defLabel + std::to_string(sum ? StackSum(g, hex, &UnitRec::DefStr) : u.DefStr), valueColour};
    const int32_t leader = BestSupportHQ(g, unit);
    p.Leader = {"LI:" + (leader != 0 ? std::string(TextOf(g.Unit(leader).Name)) : std::string("-"))};
  } else {
    p.Attack = {atkLabel + "?", C::Silver};
    p.Defence = {defLabel + "?", C::Silver};
    p.Leader = {"LI:?", C::Silver};
  }

  if (efficiencyHidden) {
    p.Efficiency = {"Ef:?", C::Silver};
  } else if (single) {
    p.Efficiency = {EfficiencyText(UnitEfficiency(g, unit))};
  } else {
    p.Efficiency = {EfficiencyText(HexEfficiency(g, hex)), C::Lime};
  }

  const std::string movLabel = air ? "Rng:" : "Mov:";
  if (known) {
    const int32_t points = ShownMovePoints(g, hex, unit, false);
    // Integer division drops the odd point: an air unit with 15 points shows "Rng:7".
    p.Move = {movLabel + std::to_string(air ? points / 2 : points), valueColour};
  } else {
    p.Move = {movLabel + "?", C::Silver};
  }

  if (known) {
    // In CmdUnit mode only the unit's own flag counts; otherwise one anti-air unit of its side in
    // the hex is enough.
    const bool aa = unitMode ? u.AA != 0 : CountAAA(g, hex, u.Side) != 0;
    p.AntiAir = {aa ? "AAA:+" : "AAA:-"};
    p.Demolition = {HexDemoUnit(g, hex) != 0 ? "Dmo:+" : "Dmo:-"};
  } else {
    p.AntiAir = {"AAA:?", C::Silver};
    p.Demolition = {"Dmo:?", C::Silver};
  }

  p.Rail = u.OnRail != 0 ? PanelText{"Rail:+"} : PanelText{"Rail:-", C::Grey};
  p.AirSupport = g.Hex(hex).AirSupport != 0 ? PanelText{"Air:+", C::Azure} : PanelText{"Air:-", C::Grey};
  p.AirMission = air ? PanelText{"AM:" + MissionText(u.AirMission), C::Azure} : PanelText{"AM:", C::Grey};
  return p;
}

int32_t PanelHexUnderMouse(const Game& g, int32_t hex) {
  // The tests run left to right, so the hex is checked before its stack is read. Only the top unit
  // matters: if it is unseen, the selected unit's hex is used even when the hex holds others.
  if (g.ValidHex(hex) && g.Hex(hex).UnitCnt > 0 && g.ValidUnit(g.Hex(hex).StackUnit[1]) &&
      g.Unit(g.Hex(hex).StackUnit[1]).VisFlag != 0) {
    return hex;
  }
  const int32_t sel = g.Play.SelUnit;
  return g.ValidUnit(sel) && g.ValidHex(g.Unit(sel).Hex) ? g.Unit(sel).Hex : NoHex;
}

}  // namespace ov
