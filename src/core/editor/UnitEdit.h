#pragma once
// The unit editor's table operations: a new unit or reinforcement, a change of one field,
// taking a unit out of play and back, and removing its record. Every change is checked
// first; a refused change leaves the tables as they were and says why. Editing never
// leaves a unit on a hex it cannot stand on, a stack over its limits, a hex holding both
// sides, or a unit in a group of the other side.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"

namespace ov {

// The editor's map-click modes for units.
enum UnitEditorModes : int32_t {
  ModeAddUnits = 5,
  ModeAddReinforcements = 8,
  ModeMoveUnits = 15,
  ModeDeactivateUnits = 16,
};

inline constexpr int MaxReinfPerHex = 200;
inline constexpr const char* UnitMaximumText = "Unit Maximum Reached.";
inline constexpr const char* GroupMaximumText = "Group Maximum Reached.";
inline constexpr int UnitNameChars = 24;  // typed into the name box
inline constexpr int GroupNameChars = 24;

// The fields the unit editors change one at a time.
enum class UnitField {
  Symbol, EntryTurn, ActTurn, DeactTurn, Side, UnitType, UnitClass, UnitSize,
  Spr, AR, AA, Dmo, AtkStr, DefStr, BaseMP, LdrRtg, UnitVP, Group, RF,
};

struct FieldBounds {
  int32_t Lo;
  int32_t Hi;
};
// The values field may take for u in mode (5 or 8).
FieldBounds BoundsOf(const Game& g, int32_t mode, const UnitRec& u, UnitField f);
int32_t FieldValue(const UnitRec& u, UnitField f);

// The movement allowance u has in play, which the editor stores: a ground unit moves as its
// kind does (a foot unit 6, or 0 when it stands), an air unit keeps the range it is given.
int32_t MovementInPlay(const Game& g, int32_t mode, const UnitRec& u);
inline constexpr const char* MovementNote =
    "A ground unit moves as its kind does: 9 an HQ or a motorised unit, 6 a foot unit (0 when it stands) or a naval "
    "unit, 4 a support unit. An air unit's value is its range.";

// Air units by class, as the editor's labels and movement range see them.
bool EditorAirUnit(const UnitRec& u);
// The label before a field's value: "Atk: " or, for an air unit, "AtA: ", and the like.
std::string FieldPrefix(UnitField f, bool air);

// The units the editor steps through at hex: in mode 5 its stack (top first), in mode 8 the
// reinforcements entering there, in table order.
std::vector<int32_t> ReinforcementsAt(const Game& g, int32_t hex);
std::vector<int32_t> EditorUnitList(const Game& g, int32_t mode, int32_t hex);

// Why unit (0 for a new one) may not be as cand says; empty when it may. The unit's place
// is cand's: its hex's stack for a unit on the map, the entry hex's reinforcements for one
// still to come.
std::string UnitEditProblem(const Game& g, int32_t unit, const UnitRec& cand);

// Sets a field of unit (kept within its bounds, with what follows from it: an HQ's turns,
// the movement allowance of a class). The refusal when the unit may not be so, and then
// nothing changes.
std::string SetUnitField(Game& g, int32_t mode, int32_t unit, UnitField f, int32_t value);
void SetUnitName(Game& g, int32_t unit, std::string_view name);

// A side change that the unit's group, of the other side, stands in the way of: the question
// that offers to take the unit out of the group first; empty when the group does not.
std::string LeaveGroupQuestion(const Game& g, int32_t unit, int32_t side);
// What refuses unit on side once out of its group; empty when the change can be made.
std::string SideChangeProblem(const Game& g, int32_t mode, int32_t unit, int32_t side);
// The side change with the unit out of its group. The refusal leaves both as they were.
std::string SetUnitSideLeavingGroup(Game& g, int32_t mode, int32_t unit, int32_t side);

// The group list of the unit editor: entries 0..GroupCount, "GER " or "SOV " by the group's side.
std::vector<std::string> GroupListItems(const Game& g);
// Puts unit into the group named by the group box's text: an item of the list, or a new
// group of that name on the unit's side. The refusal (the group table is full, the group is
// the other side's) leaves everything as it was; an empty text changes nothing.
std::string SetUnitGroupText(Game& g, int32_t mode, int32_t unit, std::string_view text);

// Takes unit out of play (Status -9, EntryTurn 999, off its hex).
void DeactivateUnit(Game& g, int32_t unit);
// The deactivated units in table order, and their lines: "GER name [group]".
std::vector<int32_t> InactiveUnits(const Game& g);
std::string InactiveUnitLine(const Game& g, int32_t unit);

// Removes unit's record: the records after it move down one place and every stack is
// renumbered to name the same units.
void DeleteUnitRecord(Game& g, int32_t unit);

// One opening of a unit editor on a hex: the list it steps through and the unit shown.
class UnitEditor {
 public:
  UnitEditor(Game& g, int32_t mode, int32_t hex);

  int32_t Mode() const { return EditMode; }
  int32_t Hex() const { return AtHex; }
  // The unit shown (0 none), its 1-based place in the list and the list's length.
  int32_t Current() const { return Unit; }
  int Position() const { return Pos; }
  int Count() const { return static_cast<int>(List.size()); }
  const std::vector<int32_t>& Units() const { return List; }
  std::string UnitLabel() const;

  bool CanAdd() const;
  bool CanNext() const { return List.size() >= 2; }
  // A new unit: a copy of the table's last unit on this hex (the first of a scenario gets
  // the defaults). The refusal leaves everything as it was.
  std::string Add();
  // The next unit of the list, after the last the first; false with fewer than two.
  bool Next();
  // Removes the shown unit's record; the first unit left is shown.
  void Remove();
  // Takes the shown unit out of play; the first unit left is shown.
  void Deactivate();
  // Brings a deactivated unit back, onto this hex (mode 5) or entering here (mode 8).
  std::string Activate(int32_t unit);
  // A change of the shown unit.
  std::string Set(UnitField f, int32_t value);
  std::string SideChangeProblem(int32_t side) const;
  std::string SetSideLeavingGroup(int32_t side);
  std::string SetGroupText(std::string_view text);

 private:
  void Rebuild();
  Game& G;
  int32_t EditMode;
  int32_t AtHex;
  std::vector<int32_t> List;
  int32_t Unit = 0;
  int Pos = 0;
  // The shown unit's size before its picture was changed; unset until then.
  std::optional<int32_t> OwnSize;
};

}  // namespace ov
