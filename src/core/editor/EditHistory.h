#pragma once
// The editor's undo and redo: every change a tool makes is one step that remembers what it
// replaced. A tool opens a step, notes what it is about to change (some hexes, the terrain
// classification, or the whole scenario), changes it and closes the step; a step that
// changed nothing is dropped. Undo and redo swap the remembered values with the present
// ones, so each step holds one copy of what it touched.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "state/Game.h"

namespace ov {

// Every table of a scenario, as the editor changes them.
struct ScenarioTables {
  ScenarioHeader Hdr;
  std::vector<UnitRec> UnitTable;
  int32_t UnitCount = 0;
  int32_t ScnUnitCount = 0;
  std::vector<HexRec> HexTable;
  std::vector<CityRec> CityTable;
  int32_t CityCount = 0;
  std::vector<GroupRec> GroupTable;
  int32_t GroupCount = 0;
  std::vector<MapTextRec> MapTextTable;
  int32_t MapTextCount = 0;
  std::vector<TerSymRec> TerSymTable;
  int32_t TerSymCount = 0;
  std::array<std::vector<int32_t>, 3> UnitCycle;
};

ScenarioTables TablesOf(const Game& g);
bool SameTables(const ScenarioTables& a, const ScenarioTables& b);

// What the window must draw again after an undo or a redo.
struct EditRedraw {
  bool WholeMap = false;       // the map's size or the symbols' classes changed: lay out and draw it all
  std::vector<int32_t> Hexes;  // otherwise these hexes
};

class EditHistory {
 public:
  // Opens a step named name ("Place Primary Terrain"); an open step is closed first.
  void Begin(std::string name);
  // Before hex is changed within the open step (once per hex is enough).
  void NoteHex(const Game& g, int32_t hex);
  // Before unit's record is changed within the open step (once per unit is enough).
  void NoteUnit(const Game& g, int32_t unit);
  // Before the terrain classification is changed within the open step.
  void NoteTerrainClasses(const Game& g);
  // Before cities, bridges or labels are changed within the open step (the hexes that
  // link them are noted on their own).
  void NotePlaces(const Game& g);
  // Before anything else is changed within the open step: the whole scenario.
  void NoteTables(const Game& g);
  // Closes the open step; dropped when it changed nothing. True when it was kept.
  bool End(const Game& g);
  bool Open() const { return Current.has_value(); }

  bool CanUndo() const { return !Done.empty(); }
  bool CanRedo() const { return !Undone.empty(); }
  // The name of the step Undo or Redo would take back or give again; empty when none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Takes the last step back or gives the last undone one again; ScenarioDirty follows
  // whether the scenario is now as it was last saved.
  EditRedraw Undo(Game& g);
  EditRedraw Redo(Game& g);

  // Forgets every step: the scenario was saved, opened, made or left. clean: it is now as on
  // disk (false for a new, unsaved scenario).
  void Clear(bool clean);
  size_t Steps() const { return Done.size(); }

 private:
  struct Places {
    std::vector<CityRec> CityTable;
    int32_t CityCount = 0;
    std::vector<MapTextRec> MapTextTable;
    int32_t MapTextCount = 0;
  };
  struct Step {
    std::string Name;
    std::vector<std::pair<int32_t, HexRec>> Hexes;
    std::vector<std::pair<int32_t, UnitRec>> Units;
    std::optional<std::pair<std::vector<TerSymRec>, int32_t>> TerrainClasses;
    std::optional<Places> PlaceTables;
    std::unique_ptr<ScenarioTables> Tables;
  };
  static EditRedraw Swap(Game& g, Step& s);
  void FollowDirty(Game& g) const;

  std::optional<Step> Current;
  // The hexes and units the open step has noted, so that noting stays cheap for a fill of the
  // whole map.
  std::unordered_set<int32_t> NotedHexes;
  std::unordered_set<int32_t> NotedUnits;
  std::vector<Step> Done;
  std::vector<Step> Undone;
  // The number of steps done when the scenario was as on disk; none when it never was.
  std::optional<size_t> SavedAt = 0;
};

}  // namespace ov
