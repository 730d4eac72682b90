// The forces part of the battle source compiler: the groups as a tree of blocks and the
// units with their ratings, turns and hexes.

#include <algorithm>

#include "battles/Compiler.h"
#include "battles/SourceNames.h"
#include "rules/UnitKinds.h"
#include "rules/UnitPictures.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov::src {

namespace {

// The unit values a scenario file stores, by the names "set" uses.
struct UnitField {
  const char* Name;
  // A pointer to member, so that one table entry can name a field and later write it in whichever
  // unit is being compiled.
  int32_t UnitRec::*Slot;
};
constexpr UnitField UnitFields[] = {
    {"Symbol", &UnitRec::Symbol}, {"EntryTurn", &UnitRec::EntryTurn}, {"ActTurn", &UnitRec::ActTurn},
    {"DeactTurn", &UnitRec::DeactTurn}, {"Side", &UnitRec::Side}, {"Group", &UnitRec::Group},
    {"UnitType", &UnitRec::UnitType}, {"UnitClass", &UnitRec::UnitClass}, {"UnitSize", &UnitRec::UnitSize},
    {"Spr", &UnitRec::Spr}, {"Dmo", &UnitRec::Dmo}, {"AR", &UnitRec::AR}, {"AA", &UnitRec::AA},
    {"RF", &UnitRec::RF}, {"LdrRtg", &UnitRec::LdrRtg}, {"IsHQ", &UnitRec::IsHQ}, {"AtkStr", &UnitRec::AtkStr},
    {"DefStr", &UnitRec::DefStr}, {"BaseMP", &UnitRec::BaseMP}, {"UnitVP", &UnitRec::UnitVP}, {"Hex", &UnitRec::Hex},
};

// Reads one of a vocabulary by name or code.
template <typename ByName>
bool VocabWord(Cursor& cur, int64_t hi, ByName byName, int32_t& out, const std::string& what) {
  // A number is checked only against the range, not against the vocabulary, so codes without a
  // name can still be written.
  if (cur.NextIsInt()) return cur.Int(IntLo, hi, out, what);
  std::string name;
  if (!cur.Word(name, what)) return false;
  const auto v = byName(name);
  if (!v) return cur.Fail("Unknown " + what + " " + Quoted(name) + ".");
  out = *v;
  return true;
}

// "7-5": attack and defence.
bool Strengths(Cursor& cur, UnitRec& u) {
  std::string w;
  if (!cur.Word(w, "the strengths (attack-defence, e.g. 5-4)")) return false;
  // The search starts at the second character so that a leading minus stays with the attack:
  // "-1-4" splits into "-1" and "4".
  const size_t dash = w.find('-', 1);
  const auto atk = dash == std::string::npos ? std::nullopt : ParseInt(w.substr(0, dash));
  const auto def = dash == std::string::npos ? std::nullopt : ParseInt(w.substr(dash + 1));
  // The range is tested on the wide values, before the casts below could cut them down.
  if (!atk || !def || *atk < IntLo || *atk > IntHi || *def < IntLo || *def > IntHi) {
    return cur.Fail("Expected the strengths as attack-defence (e.g. 5-4), found " + Quoted(w) + ".");
  }
  u.AtkStr = static_cast<int32_t>(*atk);
  u.DefStr = static_cast<int32_t>(*def);
  return true;
}

// The class a unit gets when the source names none.
int32_t DefaultClass(int32_t side, int32_t type, int32_t blockClass) {
  const UnitTypeInfo& info = TypeInfo(type);
  // An air unit takes its side's air class even inside a block that names another class; for the
  // others the block's class comes before the one derived from the type.
  if (info.Category == CatAir) return side == SideGerman ? ClassLuftwaffe : ClassSovietAir;
  if (blockClass != 0) return blockClass;
  const bool armour = info.Armour && info.Category == CatMotorised;
  if (side == SideGerman) return armour ? 2 : 1;
  return armour ? 13 : 12;
}

}  // namespace

// Numbers the groups depth first, each before the groups inside it: a group A holding B, followed
// by C, gives A 1, B 2, C 3. Units walks the blocks in the same order and relies on getting the
// same numbers. It has to run over the whole tree before any unit is compiled, as units may refer
// to groups that come later in the source.
bool Compiler::NumberGroups(const std::vector<Stmt>& stmts, int32_t parent, int32_t side, int32_t depth,
                            int32_t classDefault) {
  Game& g = *Battle;
  for (const Stmt& s : stmts) {
    if (s.Keyword() != "group") continue;
    Cursor cur(*this, s);
    if (g.GroupCount == MaxGroups - 1) return cur.Fail("More than 249 groups.");
    const int32_t n = ++g.GroupCount;
    GroupRec& rec = g.Group(n);
    std::string name;
    if (!cur.Text(27, name, "the group's name")) return false;
    SetText(rec.Name, name);
    rec.GroupSide = side;
    // A top group is its own parent. UnitStmt tells by this that there is no group above.
    rec.ParentGroup = parent == 0 ? n : parent;
    GroupInfo info{depth, classDefault, s.Line};
    while (!cur.AtEnd()) {
      if (cur.Take("side")) {
        if (!cur.Int(IntLo, IntHi, rec.GroupSide, "the side")) return false;
      } else if (cur.Take("class")) {
        if (!VocabWord(cur, UnitClassCount, UnitClassByName, info.DefaultClass, "unit class")) return false;
      } else if (cur.Take("parent")) {
        if (!cur.Int(IntLo, IntHi, rec.ParentGroup, "the parent group number")) return false;
      } else {
        return cur.Fail("Unknown group option " + Quoted(cur.Peek().Text) + ".");
      }
    }
    // Groups is looked up by group number, so the entry must be added before the inner groups add
    // theirs.
    Groups.push_back(info);
    GroupsByName[name].push_back(n);
    // Inner groups inherit the side and class as they stand after this group's options, not the
    // values passed in.
    if (!NumberGroups(s.Inner, n, rec.GroupSide, depth + 1, info.DefaultClass)) return false;
  }
  return true;
}

// Resolves a group by number or name. Repeated names are allowed in the source and refused only
// when a reference uses one. A number is not checked against the table here; UnitStmt does that
// before looking anything up.
bool Compiler::GroupRef(Cursor& cur, int32_t& out) {
  if (cur.NextIsInt()) return cur.Int(IntLo, IntHi, out, "the group number");
  std::string name;
  if (!cur.Text(27, name, "the group")) return false;
  const auto it = GroupsByName.find(name);
  if (it == GroupsByName.end()) return cur.Fail("Unknown group " + Quoted(name) + ".");
  if (it->second.size() > 1) return cur.Fail("Two groups are named " + Quoted(name) + "; use its number.");
  out = it->second.front();
  return true;
}

bool Compiler::Units(const std::vector<Stmt>& stmts, int32_t group) {
  for (const Stmt& s : stmts) {
    const std::string& kw = s.Keyword();
    if (kw == "group") {
      // WalkGroup counts blocks just as NumberGroups did; skipping a group or visiting it out of
      // order would put all later units in the wrong groups.
      if (!Units(s.Inner, ++WalkGroup)) return false;
    } else if (kw == "unit" || kw == "hq") {
      if (!UnitStmt(s, group)) return false;
    }
  }
  return true;
}

// Builds one unit in three stages: the options are read in any order, the values not given are
// derived from side, group and type, and the "set" values are written over the result. The unit
// enters the table only at the end, so a refused statement adds none.
bool Compiler::UnitStmt(const Stmt& s, int32_t block) {
  Game& g = *Battle;
  Cursor cur(*this, s);
  if (g.UnitCount == MaxUnits) return cur.Fail("More than " + std::to_string(MaxUnits) + " units.");
  UnitRec u{};
  std::string name;
  if (!cur.Text(27, name, "the unit's name")) return false;
  SetText(u.Name, name);
  u.UnitType = TypeHQ;
  // An "hq" statement names no type and keeps TypeHQ. From here on the type decides what counts as
  // an HQ, not the keyword.
  if (s.Keyword() == "unit" && !VocabWord(cur, IntHi, UnitTypeByName, u.UnitType, "unit type")) return false;
  if (!Strengths(cur, u)) return false;

  // Optional, because a written 0 must stay distinct from a value left out; the defaults need the
  // side, group and type, which are settled only after the last option.
  std::optional<int32_t> side, groupNo, unitClass, size, mp, symbol, act, deact, dmo;
  u.EntryTurn = 1;
  u.UnitVP = 1;
  u.Hex = NoHex;
  std::vector<std::pair<int32_t UnitRec::*, int32_t>> sets;
  int32_t v = 0;
  while (!cur.AtEnd()) {
    auto optInt = [&](std::optional<int32_t>& slot, int64_t lo, int64_t hi, const std::string& what) {
      if (!cur.Int(lo, hi, v, what)) return false;
      slot = v;
      return true;
    };
    bool ok = true;
    if (cur.Take("at")) ok = cur.Hex(u.Hex, true, "the unit's hex");
    else if (cur.Take("size")) ok = VocabWord(cur, IntHi, UnitSizeByName, v, "unit size") && (size = v, true);
    else if (cur.Take("class")) ok = VocabWord(cur, IntHi, UnitClassByName, v, "unit class") && (unitClass = v, true);
    else if (cur.Take("mp") || cur.Take("range")) ok = optInt(mp, 0, IntHi, "the movement allowance");
    else if (cur.Take("enter")) {
      if (cur.Take("never")) u.EntryTurn = NeverTurn;
      else ok = cur.Int(IntLo, IntHi, u.EntryTurn, "the turn of entry");
    } else if (cur.Take("act")) ok = optInt(act, IntLo, IntHi, "the activation turn");
    else if (cur.Take("deact")) ok = optInt(deact, IntLo, IntHi, "the deactivation turn");
    else if (cur.Take("leader")) ok = cur.Int(IntLo, IntHi, u.LdrRtg, "the leader rating");
    else if (cur.Take("rf")) ok = cur.Int(IntLo, IntHi, u.RF, "the ranged fire distance");
    else if (cur.Take("vp")) ok = cur.Int(IntLo, IntHi, u.UnitVP, "the unit's value");
    else if (cur.Take("sapper")) u.Spr = 1;
    else if (cur.Take("ar")) u.AR = 1;
    else if (cur.Take("aa")) u.AA = 1;
    else if (cur.Take("dmo")) dmo = 1;
    else if (cur.Take("symbol")) ok = cur.UnitSymbol(v, "the unit symbol") && (symbol = v, true);
    else if (cur.Take("side")) ok = optInt(side, IntLo, IntHi, "the side");
    else if (cur.Take("group")) ok = GroupRef(cur, v) && (groupNo = v, true);
    else if (cur.Take("set")) {
      std::string field;
      if (!cur.Word(field, "a unit field")) return false;
      const auto f = std::find_if(std::begin(UnitFields), std::end(UnitFields),
                                  [&](const UnitField& uf) { return field == uf.Name; });
      if (f == std::end(UnitFields)) return cur.Fail("Unknown unit field " + Quoted(field) + ".");
      ok = cur.Int(IntLo, IntHi, v, field);
      // Held back until the defaults are in place, which would otherwise overwrite it.
      sets.emplace_back(f->Slot, v);
    } else {
      return cur.Fail("Unknown unit option " + Quoted(cur.Peek().Text) + ".");
    }
    if (!ok) return false;
  }

  u.Group = groupNo.value_or(block);
  // The group number may be 0 or lie outside the table. Such a unit inherits neither side nor
  // class, and without a side of its own it is refused below.
  const bool inTable = u.Group > 0 && u.Group <= g.GroupCount;
  u.Side = side.value_or(inTable ? g.Group(u.Group).GroupSide : 0);
  if (!side && u.Side == 0) return cur.Fail("The unit's side is not known: give its group a side, or the unit.");
  const UnitTypeInfo& info = TypeInfo(u.UnitType);
  const bool hq = u.UnitType == TypeHQ;
  const GroupInfo* gi = inTable ? &Groups[static_cast<size_t>(u.Group)] : nullptr;
  u.UnitClass = unitClass.value_or(DefaultClass(u.Side, u.UnitType, gi ? gi->DefaultClass : 0));
  // The echelon is read from the picture only if the source gave a symbol from the default set; 0
  // means that none is known.
  const int32_t pictured = symbol && UsesDefaultSet ? HQSizeOfLook(defsym::DescribeUnitSymbol(*symbol).Look) : 0;
  if (size) {
    u.UnitSize = *size;
  } else if (hq && pictured != 0) {
    // An HQ's picture shows its echelon.
    u.UnitSize = pictured;
  } else if (hq && block > 0) {
    // One echelon below the HQ of the group above, or by the depth of the block.
    const int32_t parent = g.Group(block).ParentGroup;
    // Only HQs already compiled are found, so the HQ above must come earlier in the source to
    // count. With an HQ of size 3 above, this one gets 4; without one, a block at depth 1 gives 2
    // + 1 = 3. Both ways stop at 5.
    const auto above = HQSizeOf.find(parent);
    u.UnitSize = parent != block && above != HQSizeOf.end()
                     ? std::min(above->second + 1, 5)
                     : std::min(2 + Groups[static_cast<size_t>(block)].Depth, 5);
  } else if (hq) {
    return cur.Fail("Give the HQ's size.");
  } else {
    u.UnitSize = info.Category == CatAir ? 8 : 5;
  }
  const int32_t cat = UnitCategory(u);
  if (mp) {
    u.BaseMP = *mp;
  } else if (cat == CatAir) {
    return cur.Fail("Give the air unit's range (\"range\").");
  } else {
    // An HQ gets 9 whatever its category, unless it is naval; air units never reach this line.
    u.BaseMP = hq ? (cat == CatNaval ? 6 : 9) : cat == CatMotorised ? 9 : cat == CatLeg ? 6 : cat == CatSupport ? 4 : 6;
  }
  if (symbol) {
    u.Symbol = *symbol;
  } else if (UsesDefaultSet) {
    // The picture depends on the size, so this must follow the choice of UnitSize above.
    u.Symbol = defsym::UnitSymbol(u.Side, defsym::DefaultLookOfType(u.UnitType, u.UnitSize));
    if (u.Symbol < 0) return cur.Fail("The unit's side has no picture; give its symbol.");
  } else {
    return cur.Fail("Give the unit's symbol.");
  }
  u.IsHQ = hq ? 1 : 0;
  u.ActTurn = act.value_or(hq ? u.EntryTurn : 0);
  // One turn past the end keeps the HQ for the whole battle: 21 in a battle of 20 turns. Units
  // other than HQs get 0 for both turns.
  u.DeactTurn = deact.value_or(hq ? g.Hdr.MaxTurns + 1 : 0);
  // What a load derives: side-1 Wehrmacht infantry and partisans carry charges.
  u.Dmo = dmo.value_or((u.Side == SideGerman && u.UnitClass == 1 && u.UnitType == TypeInfantry) ||
                               (u.UnitClass == ClassPartisans && u.UnitType == TypePartisan)
                           ? 1
                           : 0);
  // Written last, so these win over options and defaults, and nothing is derived again: setting
  // EntryTurn here leaves an HQ's ActTurn at the value worked out above. If a field is set twice,
  // the later value stays.
  for (const auto& [slot, value] : sets) u.*slot = value;
  // Uses the group and size as "set" left them. emplace keeps the first HQ of a group, so a second
  // one does not change the size that lower HQs are measured from.
  if (hq && u.Group > 0) HQSizeOf.emplace(u.Group, u.UnitSize);
  g.Unit(++g.UnitCount) = u;
  UnitLines.push_back(s.Line);
  return true;
}

// Adds to the counts already in the hexes, so it must run once, after all units are in the table.
// Units entering after turn 1 or without a valid hex are left out.
bool Compiler::CountStacks() {
  Game& g = *Battle;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.EntryTurn == 1 && g.ValidHex(u.Hex)) ++g.Hex(u.Hex).UnitCnt;
  }
  return true;
}

}  // namespace ov::src
