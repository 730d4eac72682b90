/*
 * Edits unit records for the scenario editor, in the normal mode and in the one for
 * reinforcements. A field change is tried on a copy: EditedUnit applies the value and what follows
 * from it, UnitEditProblem judges the result, and SetUnitField stores it if there is no objection.
 * Functions that return a string give the text of the refusal, or an empty one when there is none.
 * UnitEditor walks through the units of one hex and passes its changes to these functions; its
 * list, current unit and position have to be renewed together whenever units come or go.
 */
#include "editor/UnitEdit.h"

#include <algorithm>

#include "battles/BattleCheck.h"
#include "editor/UnitPlacement.h"
#include "files/ScenarioInit.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/StackOrder.h"
#include "rules/UnitKinds.h"
#include "rules/UnitPictures.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {

namespace {

// Caps entry turns even where the header gives a longer battle.
constexpr int32_t MaxEditorTurns = 300;
constexpr int32_t FirstUnitSize = 5;  // Division
constexpr int32_t FirstUnitStrength = 5;
constexpr int32_t FirstUnitMP = 6;
// BoundsOf gives a foot unit the range 0 to this value, and EditedUnit recognises one by it.
constexpr int32_t LegMovement = 6;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The turn a new or returning reinforcement enters: the middle of the battle, never the first turn.
int32_t ReinforcementTurn(const Game& g, int32_t wanted) {
  // The upper end is kept at 2 or more because clamp needs its limits in order. In a battle of 40
  // turns a wish for 20 stays 20; in one of 3 turns a wish for 1 becomes 2.
  return std::clamp(wanted, 2, std::max(2, std::min(g.Hdr.MaxTurns, MaxEditorTurns)));
}

// Group 0 suits either side, and so does a group whose side is not set; a number outside the table
// is refused before it is used as an index.
std::string GroupSideProblem(const Game& g, const UnitRec& cand) {
  if (cand.Group < 0 || cand.Group > g.GroupCount) return "There is no group " + std::to_string(cand.Group) + ".";
  if (cand.Group == 0) return {};
  const GroupRec& grp = g.Group(cand.Group);
  if ((grp.GroupSide == SideGerman || grp.GroupSide == SideSoviet) && grp.GroupSide != cand.Side) {
    return Quoted(TextOf(cand.Name)) + " cannot belong to " + Quoted(TextOf(grp.Name)) +
           ": that group is the other side's. Choose a group of the unit's side, or type a new group's name.";
  }
  return {};
}

}  // namespace

// A ground unit's points come from LoadedBaseMP, the same rule that BoundsOf asks for its limits;
// an air unit keeps its own value within the bounds.
int32_t MovementInPlay(const Game& g, int32_t mode, const UnitRec& u) {
  if (!IsAirUnit(u)) return LoadedBaseMP(u);
  const FieldBounds mp = BoundsOf(g, mode, u, UnitField::BaseMP);
  return std::clamp(u.BaseMP, mp.Lo, mp.Hi);
}

bool EditorAirUnit(const UnitRec& u) { return HasAirClass(u); }

// The flag changes the captions of the two strengths and nothing else; a field without a caption
// here gives an empty string.
std::string FieldPrefix(UnitField f, bool air) {
  switch (f) {
    case UnitField::AtkStr: return air ? "AtA: " : "Atk: ";
    case UnitField::DefStr: return air ? "AtG: " : "Def: ";
    case UnitField::BaseMP: return "Movement: ";
    case UnitField::UnitVP: return "Value: ";
    case UnitField::EntryTurn: return "Turn of Entry: ";
    case UnitField::RF: return "Ranged Fire Dst: ";
    case UnitField::LdrRtg: return "Leader Rating: ";
    case UnitField::ActTurn: return "HQ Activation: ";
    case UnitField::DeactTurn: return "HQ X-Activation: ";
    default: return {};
  }
}

// Both ends are inclusive and depend on the mode and on the unit's present record. Where Lo equals
// Hi the field is fixed, because EditedUnit clamps every value to this range.
FieldBounds BoundsOf(const Game& g, int32_t mode, const UnitRec& u, UnitField f) {
  const int32_t turns = std::min(g.Hdr.MaxTurns, MaxEditorTurns);
  switch (f) {
    // With no symbols loaded the range is 0 to 0, not 0 to -1, which clamp could not take.
    case UnitField::Symbol: return {0, std::max(0, g.Sym.UnitSymInSet() - 1)};
    case UnitField::EntryTurn:
      // A unit placed on the map is there from turn 1, so its entry can be moved in reinforcement
      // mode alone.
      return mode == ModeAddReinforcements ? FieldBounds{2, std::max(2, turns)} : FieldBounds{1, 1};
    case UnitField::ActTurn: return u.IsHQ != 0 ? FieldBounds{1, std::max(1, g.Hdr.MaxTurns)} : FieldBounds{0, 0};
    // One turn past the end means that the HQ stays active throughout: a battle of 30 turns allows
    // 31. Other units are held at 0.
    case UnitField::DeactTurn: return u.IsHQ != 0 ? FieldBounds{1, g.Hdr.MaxTurns + 1} : FieldBounds{0, 0};
    case UnitField::Side: return {SideGerman, SideSoviet};
    case UnitField::UnitType: return {1, UnitTypeListCount};
    case UnitField::UnitClass: return {1, UnitClassCount};
    case UnitField::UnitSize: return {1, UnitSizeCount};
    case UnitField::Spr:
    case UnitField::AR:
    case UnitField::AA:
    case UnitField::Dmo: return {0, 1};
    case UnitField::AtkStr:
    case UnitField::DefStr: return {0, 9};
    case UnitField::BaseMP: {
      if (EditorAirUnit(u)) return {0, 99};
      // A ground unit moves in play as its kind does, whatever its file says.
      UnitRec still = u, moving = u;
      // The limits are found by asking the rule itself about two copies, one with the lowest and
      // one with a high value, so they cannot drift apart from what MovementInPlay returns.
      still.BaseMP = 0;
      moving.BaseMP = 9;
      return {LoadedBaseMP(still), LoadedBaseMP(moving)};
    }
    case UnitField::LdrRtg: return {-5, 5};
    case UnitField::UnitVP: return {0, 25};
    case UnitField::Group: return {0, g.GroupCount};
    case UnitField::RF: return {0, 4};
  }
  return {0, 0};
}

// A new field needs its case here, in BoundsOf and in EditedUnit. Without them it reads as 0, has
// the range 0 to 0, and an edit leaves the record as it was.
int32_t FieldValue(const UnitRec& u, UnitField f) {
  switch (f) {
    case UnitField::Symbol: return u.Symbol;
    case UnitField::EntryTurn: return u.EntryTurn;
    case UnitField::ActTurn: return u.ActTurn;
    case UnitField::DeactTurn: return u.DeactTurn;
    case UnitField::Side: return u.Side;
    case UnitField::UnitType: return u.UnitType;
    case UnitField::UnitClass: return u.UnitClass;
    case UnitField::UnitSize: return u.UnitSize;
    case UnitField::Spr: return u.Spr;
    case UnitField::AR: return u.AR;
    case UnitField::AA: return u.AA;
    case UnitField::Dmo: return u.Dmo;
    case UnitField::AtkStr: return u.AtkStr;
    case UnitField::DefStr: return u.DefStr;
    case UnitField::BaseMP: return u.BaseMP;
    case UnitField::LdrRtg: return u.LdrRtg;
    case UnitField::UnitVP: return u.UnitVP;
    case UnitField::Group: return u.Group;
    case UnitField::RF: return u.RF;
  }
  return 0;
}

std::vector<int32_t> ReinforcementsAt(const Game& g, int32_t hex) {
  std::vector<int32_t> out;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    // The cast turns a negative turn into a very large one, so -1 counts as a reinforcement while
    // 0 and 1 do not. Units out of play may keep such a turn and are left out by their status.
    if (static_cast<uint32_t>(u.EntryTurn) > 1 && u.Hex == hex && u.Status != StOutOfPlay) out.push_back(n);
  }
  return out;
}

std::vector<int32_t> EditorUnitList(const Game& g, int32_t mode, int32_t hex) {
  // Reinforcements do not stand in the hex's stack yet, so they are searched for in the unit
  // table.
  if (mode == ModeAddReinforcements) return ReinforcementsAt(g, hex);
  const auto stack = StackOf(g, hex);
  return {stack.begin(), stack.end()};
}

// Judges cand as if it already stood in place of unit. The number is needed to leave the unit's
// old record out of the comparison; Add passes 0 because its unit has no record yet.
std::string UnitEditProblem(const Game& g, int32_t unit, const UnitRec& cand) {
  if (std::string p = GroupSideProblem(g, cand); !p.empty()) return p;
  const std::string name = Quoted(TextOf(cand.Name));
  // A positive status puts the unit on the map, where terrain, the side of its neighbours and the
  // stacking limits all apply.
  if (cand.Status > 0) {
    if (const std::string p = PlacementProblem(g, cand, cand.Hex); !p.empty()) return name + " " + p + ".";
    std::vector<const UnitRec*> stack;
    for (int32_t n : StackOf(g, cand.Hex)) {
      if (n == unit) continue;
      if (g.Unit(n).Side != cand.Side) return "Hex " + HexLabel(g, cand.Hex) + " holds units of the other side.";
      stack.push_back(&g.Unit(n));
    }
    // The candidate joins the others in its changed form, so the limits are measured on the stack
    // as it would be.
    stack.push_back(&cand);
    return StackExcessText(g, cand.Hex, stack);
  }
  // A reinforcement is checked for its entry hex and the side of others entering there, but not
  // for the stack's limits. Any other status passes with the group check alone.
  if (cand.Status == StReinforcement) {
    if (const std::string p = PlacementProblem(g, cand, cand.Hex); !p.empty()) {
      return name + " cannot enter there: it " + p + ".";
    }
    for (int32_t n : ReinforcementsAt(g, cand.Hex)) {
      if (n != unit && g.Unit(n).Side != cand.Side) {
        return "Reinforcements of the other side enter at hex " + HexLabel(g, cand.Hex) + ".";
      }
    }
  }
  return {};
}

namespace {

// before with one field changed and what follows from it, not yet checked.
UnitRec EditedUnit(const Game& g, int32_t mode, const UnitRec& before, UnitField f, int32_t value) {
  UnitRec cand = before;
  // Taken from the record before the change, so the limits are those of the unit's present type
  // and class.
  const FieldBounds b = BoundsOf(g, mode, cand, f);
  value = std::clamp(value, b.Lo, b.Hi);
  switch (f) {
    case UnitField::Symbol:
      cand.Symbol = value;
      // An HQ picture shows an echelon: an HQ's size follows it; another unit's picture says nothing of it.
      if (const int32_t shown = PictureHQSize(g, value);
          cand.UnitType == TypeHQ && shown != 0 && !HQSizeShown(shown, cand.UnitSize)) {
        cand.UnitSize = shown;
      }
      break;
    case UnitField::EntryTurn: cand.EntryTurn = value; break;
    case UnitField::ActTurn: cand.ActTurn = value; break;
    case UnitField::DeactTurn: cand.DeactTurn = value; break;
    case UnitField::Side:
      // An unchanged side leaves the picture alone, so choosing the same side again does not
      // replace one picked by hand.
      if (value != cand.Side) {
        cand.Side = value;
        FitPictureToSide(g, cand);
      }
      break;
    case UnitField::UnitType:
      cand.UnitType = value;
      // IsHQ must follow the type, since BoundsOf and the activation turns below depend on it.
      cand.IsHQ = value == TypeHQ ? 1 : 0;
      // An HQ commands from its entry to the end unless told otherwise.
      cand.ActTurn = cand.IsHQ != 0 ? cand.EntryTurn : 0;
      // A positive turn already set is kept; otherwise the turn after the last is used, 31 in a
      // battle of 30. A unit that stops being an HQ loses both turns.
      cand.DeactTurn = cand.IsHQ != 0 ? (cand.DeactTurn > 0 ? cand.DeactTurn : g.Hdr.MaxTurns + 1) : 0;
      FitPictureToType(g, cand);
      break;
    case UnitField::UnitClass: cand.UnitClass = value; break;
    case UnitField::UnitSize:
      cand.UnitSize = value;
      FitHQPictureToSize(g, cand);
      break;
    case UnitField::Spr: cand.Spr = value; break;
    case UnitField::AR: cand.AR = value; break;
    case UnitField::AA: cand.AA = value; break;
    case UnitField::Dmo: cand.Dmo = value; break;
    case UnitField::AtkStr: cand.AtkStr = value; break;
    case UnitField::DefStr: cand.DefStr = value; break;
    // At 6 points a step down asks for 5, which is turned into 0. A step up from 0 asks for 1 and
    // is stored as such here, then MovementInPlay settles it further down.
    case UnitField::BaseMP:
      // A foot unit either stands (0) or marches (6): a step down from 6 is a step to 0.
      cand.BaseMP = b.Lo == 0 && b.Hi == LegMovement && value > 0 && value < LegMovement &&
                            before.BaseMP == LegMovement
                        ? 0
                        : value;
      break;
    case UnitField::LdrRtg: cand.LdrRtg = value; break;
    case UnitField::UnitVP: cand.UnitVP = value; break;
    case UnitField::Group: cand.Group = value; break;
    case UnitField::RF: cand.RF = value; break;
  }
  // A side change may change the class too.
  if (f == UnitField::UnitType || f == UnitField::UnitClass || f == UnitField::BaseMP || f == UnitField::Side) {
    // Run after the switch because it needs the final type, class and side; the allowance and the
    // points left are set to match.
    cand.BaseMP = MovementInPlay(g, mode, cand);
    cand.MPAllow = cand.MPLeft = cand.BaseMP;
  }
  return cand;
}

}  // namespace

// Stores the whole candidate or nothing, so a refused change leaves no side effects in picture,
// size or movement. A value out of range is clamped, not refused, and an unknown unit gives an
// empty string with nothing done.
std::string SetUnitField(Game& g, int32_t mode, int32_t unit, UnitField f, int32_t value) {
  if (!g.ValidUnit(unit)) return {};
  const UnitRec cand = EditedUnit(g, mode, g.Unit(unit), f, value);
  if (std::string p = UnitEditProblem(g, unit, cand); !p.empty()) return p;
  g.Unit(unit) = cand;
  // A group no unit had named takes the side of its first unit.
  if (f == UnitField::Group && value > 0 && g.Group(value).GroupSide == 0) g.Group(value).GroupSide = cand.Side;
  return {};
}

void SetUnitName(Game& g, int32_t unit, std::string_view name) {
  if (g.ValidUnit(unit)) SetText(g.Unit(unit).Name, name.substr(0, UnitNameChars));
}

// An empty string means there is nothing to ask: the side stays the same, the unit has no group,
// or its group is open to the new side. Otherwise a plain side change would be refused by
// GroupSideProblem.
std::string LeaveGroupQuestion(const Game& g, int32_t unit, int32_t side) {
  if (!g.ValidUnit(unit)) return {};
  const UnitRec& u = g.Unit(unit);
  if (u.Side == side || u.Group < 1 || u.Group > g.GroupCount) return {};
  const GroupRec& grp = g.Group(u.Group);
  if (grp.GroupSide == 0 || grp.GroupSide == side) return {};
  const std::string_view from = TextOf(grp.GroupSide == SideGerman ? g.Hdr.Side1Name : g.Hdr.Side2Name);
  const std::string_view to = TextOf(side == SideGerman ? g.Hdr.Side1Name : g.Hdr.Side2Name);
  return Quoted(TextOf(u.Name)) + " belongs to " + Quoted(TextOf(grp.Name)) + ", a group of the " + std::string(from) +
         " side. Take it out of that group and make it " + std::string(to) + "? Then choose a " + std::string(to) +
         " group for it in the Group box, or type a new group's name there.";
}

// A rehearsal that stores nothing. The group is taken off a copy first, so the answer covers the
// obstacles that would remain after leaving it, such as enemy units in the hex.
std::string SideChangeProblem(const Game& g, int32_t mode, int32_t unit, int32_t side) {
  if (!g.ValidUnit(unit)) return {};
  UnitRec outOfGroup = g.Unit(unit);
  outOfGroup.Group = 0;
  return UnitEditProblem(g, unit, EditedUnit(g, mode, outOfGroup, UnitField::Side, side));
}

std::string SetUnitSideLeavingGroup(Game& g, int32_t mode, int32_t unit, int32_t side) {
  if (!g.ValidUnit(unit)) return {};
  const int32_t group = g.Unit(unit).Group;
  // Cleared before the change because SetUnitField starts from the stored record and would
  // otherwise refuse for the group's sake. A refusal puts the old group back.
  g.Unit(unit).Group = 0;
  std::string refusal = SetUnitField(g, mode, unit, UnitField::Side, side);
  if (!refusal.empty()) g.Unit(unit).Group = group;
  return refusal;
}

std::vector<std::string> GroupListItems(const Game& g) {
  std::vector<std::string> out;
  // Starts at 0 so that an item's place in the list is its group's number; SetUnitGroupText relies
  // on this.
  for (int32_t n = 0; n <= g.GroupCount; ++n) {
    const GroupRec& grp = g.Group(n);
    const char* prefix = grp.GroupSide == SideGerman ? "GER " : grp.GroupSide == SideSoviet ? "SOV " : "";
    out.push_back(prefix + std::string(TextOf(grp.Name)));
  }
  return out;
}

// Tries the text as a list item with its side prefix, then as a bare name, and makes a new group
// if neither matches. Where groups share a name, the lowest number wins.
std::string SetUnitGroupText(Game& g, int32_t mode, int32_t unit, std::string_view text) {
  if (text.empty() || !g.ValidUnit(unit)) return {};
  const std::vector<std::string> items = GroupListItems(g);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return SetUnitField(g, mode, unit, UnitField::Group, static_cast<int32_t>(i));
  }
  // A bare name of an existing group names that group, not a new one of the same name.
  for (int32_t n = 1; n <= g.GroupCount; ++n) {
    if (TextOf(g.Group(n).Name) == text) return SetUnitField(g, mode, unit, UnitField::Group, n);
  }
  // Entry 0 takes one place in the table, so the highest usable number is MaxGroups - 1.
  if (g.GroupCount >= MaxGroups - 1) return GroupMaximumText;
  const int32_t grp = ++g.GroupCount;
  GroupRec& rec = g.Group(grp);
  rec = GroupRec{};
  // Set in advance from the unit, so the side check in SetUnitField finds the two in agreement.
  rec.GroupSide = g.Unit(unit).Side;
  rec.ParentGroup = grp;
  SetText(rec.Name, text.substr(0, GroupNameChars));
  std::string refusal = SetUnitField(g, mode, unit, UnitField::Group, grp);
  if (!refusal.empty()) {
    // The new group is the last in the table, so clearing it and lowering the count undoes it
    // without moving any other.
    rec = GroupRec{};
    --g.GroupCount;
  }
  return refusal;
}

// Takes the unit out of play but keeps its record, so no other unit's number changes and
// UnitEditor::Activate can bring it back.
void DeactivateUnit(Game& g, int32_t unit) {
  if (!g.ValidUnit(unit)) return;
  UnitRec& u = g.Unit(unit);
  // Must come before Hex is cleared below, which is what tells where the unit stands.
  if (g.ValidHex(u.Hex)) RemoveUnitFromHex(g, unit, u.Hex);
  u.Status = StOutOfPlay;
  u.EntryTurn = NeverTurn;
  u.Hex = NoHex;
  if (g.Play.SelUnit == unit) {
    g.Play.SelUnit = 0;
    g.Play.SelUnitHex = NoHex;
  }
}

std::vector<int32_t> InactiveUnits(const Game& g) {
  std::vector<int32_t> out;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (g.Unit(n).Status == StOutOfPlay) out.push_back(n);
  }
  return out;
}

// The unit number must be valid, as it is not tested here. A group outside the table gives empty
// brackets, and any side but SideGerman is shown as SOV.
std::string InactiveUnitLine(const Game& g, int32_t unit) {
  const UnitRec& u = g.Unit(unit);
  const std::string_view group = u.Group >= 0 && u.Group <= g.GroupCount ? TextOf(g.Group(u.Group).Name) : "";
  return std::string(u.Side == SideGerman ? "GER " : "SOV ") + std::string(TextOf(u.Name)) + " [" +
         std::string(group) + "]";
}

// Closes the gap in the unit table, so every later unit gets a number one lower. Unit numbers a
// caller still holds are stale afterwards.
void DeleteUnitRecord(Game& g, int32_t unit) {
  if (!g.ValidUnit(unit)) return;
  const UnitRec& u = g.Unit(unit);
  // The unit leaves its stack while its number still means this unit; after the shift the same
  // number belongs to the next one.
  if (u.Status != StDestroyed && g.ValidHex(u.Hex)) RemoveUnitFromHex(g, unit, u.Hex);
  for (int32_t n = unit; n < g.UnitCount; ++n) g.Unit(n) = g.Unit(n + 1);
  g.Unit(g.UnitCount) = UnitRec{};
  --g.UnitCount;
  // Stacks refer to units by number and have to follow the shift: after unit 3 of 5 is deleted, 4
  // becomes 3 and 5 becomes 4.
  for (HexRec& h : g.HexTable) {
    for (int32_t k = 1; k <= h.UnitCnt && k <= MaxStack; ++k) {
      if (h.StackUnit[k] > unit) --h.StackUnit[k];
    }
  }
  if (g.Play.SelUnit == unit) {
    g.Play.SelUnit = 0;
    g.Play.SelUnitHex = NoHex;
  } else if (g.Play.SelUnit > unit) {
    // The selected unit has moved down one place, so its number follows and the same unit stays
    // selected.
    --g.Play.SelUnit;
  }
}

UnitEditor::UnitEditor(Game& g, int32_t mode, int32_t hex) : G(g), EditMode(mode), AtHex(hex) { Rebuild(); }

// Reads the hex afresh and goes back to its first unit. Pos counts from 1; with no units both Unit
// and Pos are 0, which the other methods take as nothing to edit.
void UnitEditor::Rebuild() {
  List = EditorUnitList(G, EditMode, AtHex);
  Unit = List.empty() ? 0 : List.front();
  Pos = List.empty() ? 0 : 1;
  OwnSize.reset();
}

std::string UnitEditor::UnitLabel() const {
  return "Unit: " + std::to_string(Pos) + "/" + std::to_string(List.size());
}

// Looks at the room in this hex alone; the limit on units in the whole battle is tested in Add.
bool UnitEditor::CanAdd() const {
  return EditMode == ModeAddReinforcements ? List.size() < static_cast<size_t>(MaxReinfPerHex)
                                           : List.size() < static_cast<size_t>(MaxStack);
}

// Makes a new unit modelled on an existing one, checks it like an edited unit, and enters it in
// the table, the stack and the list. Up to that point nothing in the game has changed, so each
// refusal can simply return.
std::string UnitEditor::Add() {
  const bool reinf = EditMode == ModeAddReinforcements;
  if (!G.ValidHex(AtHex)) return {};
  if (!reinf && List.size() >= static_cast<size_t>(MaxStack)) {
    return "Hex " + HexLabel(G, AtHex) + " holds " + std::to_string(MaxStack) + " units.";
  }
  if (G.UnitCount >= MaxEditorUnits) return UnitMaximumText;
  if (reinf && List.size() >= static_cast<size_t>(MaxReinfPerHex)) {
    return std::to_string(MaxReinfPerHex) + " reinforcements enter at hex " + HexLabel(G, AtHex) + " already.";
  }
  // Reinforcements enter on turn 2 at the earliest, which such a battle does not reach.
  if (reinf && G.Hdr.MaxTurns < 2) return "A battle of one turn has no reinforcements.";

  // Half the battle's length: 20 of 40 turns, while 3 turns give 1, which is raised to 2.
  const int32_t entry = reinf ? ReinforcementTurn(G, G.Hdr.MaxTurns / 2) : 1;
  // The first unit speaks for the hex, since units of both sides may not share it; 0 means the hex
  // is free for either.
  const int32_t listSide = List.empty() ? 0 : G.Unit(List.front()).Side;
  // Builds the complete record without touching the game, so several models can be tried in turn.
  // Without a model it makes a plain HQ; from a model it takes the fields listed, and the rest
  // keep UnitRec's defaults.
  auto made = [&](const UnitRec* model) {
    UnitRec r{};
    if (model == nullptr) {
      SetText(r.Name, "New Unit");
      // One less than the first entry of the order list, and 0 if that list is empty or the result
      // would be negative.
      r.Symbol = G.Sym.UnitSymOrder.empty() ? 0 : std::max(0, G.Sym.UnitSymOrder.front() - 1);
      r.Side = SideGerman;
      r.UnitClass = 1;
      r.UnitType = TypeHQ;
      // The HQ's size is the echelon its picture shows.
      const int32_t shown = PictureHQSize(G, r.Symbol);
      r.UnitSize = shown != 0 ? shown : FirstUnitSize;
      r.AtkStr = r.DefStr = FirstUnitStrength;
      r.BaseMP = FirstUnitMP;
      r.UnitVP = 1;
    } else {
      // One mark tells a copy; a copy of a copy does not pile them up.
      const std::string_view name = TextOf(model->Name);
      SetText(r.Name, name.starts_with('*') ? std::string(name) : "*" + std::string(name));
      r.Side = model->Side;
      r.Symbol = model->Symbol;
      r.Group = model->Group;
      r.UnitClass = model->UnitClass;
      r.UnitType = model->UnitType;
      r.UnitSize = model->UnitSize;
      r.AtkStr = model->AtkStr;
      r.DefStr = model->DefStr;
      r.BaseMP = model->BaseMP;
      r.UnitVP = model->UnitVP;
    }
    if (listSide != 0 && listSide != r.Side) {
      // A copy set on the other side takes that side's picture and class.
      r.Side = listSide;
      FitPictureToSide(G, r);
    }
    // The picture is fitted after the side is settled, first to the type and then, for an HQ, to
    // the size.
    FitPictureToType(G, r);
    FitHQPictureToSize(G, r);
    // A copy set on the other side leaves its model's formation.
    if (r.Group > 0 && r.Group <= G.GroupCount && G.Group(r.Group).GroupSide != 0 &&
        G.Group(r.Group).GroupSide != r.Side) {
      r.Group = 0;
    }
    r.EntryTurn = entry;
    r.IsHQ = r.UnitType == TypeHQ ? 1 : 0;
    r.ActTurn = r.IsHQ != 0 ? entry : 0;
    r.DeactTurn = r.IsHQ != 0 ? G.Hdr.MaxTurns + 1 : 0;
    r.Status = reinf ? StReinforcement : StActive;
    r.Hex = AtHex;
    // Worked out once class, type and side are final, because the movement rule depends on the
    // kind of unit.
    r.BaseMP = MovementInPlay(G, EditMode, r);
    r.MPAllow = r.MPLeft = r.BaseMP;
    r.VisLevel = r.VisFlag = 1;
    r.AirTarget = NoHex;
    return r;
  };

  // The copy of the last unit; where that kind of unit could not stand here (an air wing
  // away from an airfield), the latest unit whose kind can.
  UnitRec r = made(G.UnitCount == 0 ? nullptr : &G.Unit(G.UnitCount));
  // Goes back from the newest unit and stops once r can stand here. If units 12 and 11 cannot and
  // 10 can, the new unit copies 10. If none can, r stays the copy of the last unit and the check
  // below gives the refusal.
  for (int32_t n = G.UnitCount - 1; n >= 1 && !PlacementProblem(G, r, AtHex).empty(); --n) {
    const UnitRec other = made(&G.Unit(n));
    if (PlacementProblem(G, other, AtHex).empty()) r = other;
  }
  if (std::string refusal = UnitEditProblem(G, 0, r); !refusal.empty()) return refusal;

  const int32_t n = ++G.UnitCount;
  G.Unit(n) = r;
  if (!reinf) {
    HexRec& h = G.Hex(AtHex);
    // Stack places count from 1, so the count is raised before it is used as an index. The test of
    // the list's length above keeps it within MaxStack.
    h.StackUnit[++h.UnitCnt] = n;
  }
  // Appended instead of rebuilt, so that the new unit becomes the current one; Rebuild would go
  // back to the first.
  List.push_back(n);
  Unit = n;
  Pos = static_cast<int>(List.size());
  OwnSize.reset();
  return {};
}

// Goes round in a circle: of three units, the third is followed by the first. With fewer than two
// there is nowhere to go and the result is false.
bool UnitEditor::Next() {
  if (List.size() < 2) return false;
  Pos = Pos >= static_cast<int>(List.size()) ? 1 : Pos + 1;
  Unit = List[static_cast<size_t>(Pos - 1)];
  OwnSize.reset();
  return true;
}

void UnitEditor::Remove() {
  if (Unit == 0) return;
  DeleteUnitRecord(G, Unit);
  // The numbers in List are out of date once the deletion has shifted the table.
  Rebuild();
}

void UnitEditor::Deactivate() {
  if (Unit == 0) return;
  DeactivateUnit(G, Unit);
  Rebuild();
}

// Brings a unit that is out of play back to this hex with its other values kept. As in
// SetUnitField, a copy is checked first and stored if it may stand here.
std::string UnitEditor::Activate(int32_t unit) {
  if (!G.ValidUnit(unit) || G.Unit(unit).Status != StOutOfPlay || !G.ValidHex(AtHex)) return {};
  const bool reinf = EditMode == ModeAddReinforcements;
  if (!CanAdd()) return reinf ? std::to_string(MaxReinfPerHex) + " reinforcements enter here already."
                              : "Hex " + HexLabel(G, AtHex) + " holds " + std::to_string(MaxStack) + " units.";
  if (reinf && G.Hdr.MaxTurns < 2) return "A battle of one turn has no reinforcements.";
  UnitRec cand = G.Unit(unit);
  // The earliest turn its mode allows, to be moved later through the EntryTurn field.
  cand.EntryTurn = reinf ? 2 : 1;
  cand.Status = reinf ? StReinforcement : StActive;
  cand.Hex = AtHex;
  if (std::string p = UnitEditProblem(G, unit, cand); !p.empty()) return p;
  G.Unit(unit) = cand;
  if (!reinf) {
    HexRec& h = G.Hex(AtHex);
    h.StackUnit[++h.UnitCnt] = unit;
  }
  List = EditorUnitList(G, EditMode, AtHex);
  Unit = unit;
  // Reinforcements are listed in order of unit number, so the returning unit need not be last and
  // its place is looked up.
  Pos = static_cast<int>(std::find(List.begin(), List.end(), unit) - List.begin()) + 1;
  OwnSize.reset();
  return {};
}

std::string UnitEditor::Set(UnitField f, int32_t value) {
  if (!G.ValidUnit(Unit)) return {};
  // A size chosen directly ends the run of picture steps, so the next picture is tried against the
  // new size.
  if (f == UnitField::UnitSize) OwnSize.reset();
  if (f != UnitField::Symbol) return SetUnitField(G, EditMode, Unit, f, value);
  // Stepping through the pictures: each is tried against the size the unit had before the
  // first step, so the pictures passed over leave no size behind.
  UnitRec& u = G.Unit(Unit);
  if (!OwnSize) OwnSize = u.UnitSize;
  const int32_t before = u.UnitSize;
  // Written into the record itself because SetUnitField reads the unit from there. An HQ of size 5
  // may become 7 under one picture; if the next shows no echelon, it has 5 again. A refusal
  // restores the size held before this step.
  u.UnitSize = *OwnSize;
  std::string refusal = SetUnitField(G, EditMode, Unit, f, value);
  if (!refusal.empty()) u.UnitSize = before;
  return refusal;
}

// The prefix is needed because the method hides the free function of the same name, whose
// parameters differ.
std::string UnitEditor::SideChangeProblem(int32_t side) const { return ov::SideChangeProblem(G, EditMode, Unit, side); }

// The unit keeps its number and its hex, so the list and the position remain valid without a
// rebuild.
std::string UnitEditor::SetSideLeavingGroup(int32_t side) { return SetUnitSideLeavingGroup(G, EditMode, Unit, side); }

std::string UnitEditor::SetGroupText(std::string_view text) { return SetUnitGroupText(G, EditMode, Unit, text); }

}  // namespace ov
