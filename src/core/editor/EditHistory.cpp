/*
 * Keeps undo and redo as steps that hold the values a change replaced. Between Begin and End the
 * open step sits in Current, and the Note methods copy records into it before they are altered.
 * End drops what came out equal and pushes the rest onto Done. Undo and Redo pass a step through
 * the same Swap and move it between Done and Undone, so one stored copy serves both directions.
 * SavedAt is compared with the size of Done to tell whether the scenario differs from its file.
 */
#include "editor/EditHistory.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace ov {

namespace {

// The records are plain int32 slots and byte arrays: equal bytes are equal records.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  // memcmp compares the object representation, which stands for the value only in types without
  // pointers or owned memory, so a record that gains a string must not come through here.
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool SameRecords(const std::vector<T>& a, const std::vector<T>& b) {
  // The sizes are compared first so that memcmp stays inside both buffers. Two empty vectors are
  // equal without the call, as data() may be null for them.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Exchanges instead of assigning: afterwards t holds what g held, ready for the opposite
// direction, and the vectors trade buffers without copying records.
void PutTables(Game& g, ScenarioTables& t) {
  std::swap(g.Hdr, t.Hdr);
  std::swap(g.UnitTable, t.UnitTable);
  std::swap(g.UnitCount, t.UnitCount);
  std::swap(g.ScnUnitCount, t.ScnUnitCount);
  std::swap(g.HexTable, t.HexTable);
  std::swap(g.CityTable, t.CityTable);
  std::swap(g.CityCount, t.CityCount);
  std::swap(g.GroupTable, t.GroupTable);
  std::swap(g.GroupCount, t.GroupCount);
  std::swap(g.MapTextTable, t.MapTextTable);
  std::swap(g.MapTextCount, t.MapTextCount);
  std::swap(g.TerSymTable, t.TerSymTable);
  std::swap(g.TerSymCount, t.TerSymCount);
  std::swap(g.UnitCycle, t.UnitCycle);
}

}  // namespace

// Makes a full copy of the tables. The member list here, in PutTables and in SameTables must stay
// the same: a table left out of one would not be restored, or its change would go unnoticed.
ScenarioTables TablesOf(const Game& g) {
  ScenarioTables t;
  t.Hdr = g.Hdr;
  t.UnitTable = g.UnitTable;
  t.UnitCount = g.UnitCount;
  t.ScnUnitCount = g.ScnUnitCount;
  t.HexTable = g.HexTable;
  t.CityTable = g.CityTable;
  t.CityCount = g.CityCount;
  t.GroupTable = g.GroupTable;
  t.GroupCount = g.GroupCount;
  t.MapTextTable = g.MapTextTable;
  t.MapTextCount = g.MapTextCount;
  t.TerSymTable = g.TerSymTable;
  t.TerSymCount = g.TerSymCount;
  t.UnitCycle = g.UnitCycle;
  return t;
}

bool SameTables(const ScenarioTables& a, const ScenarioTables& b) {
  return SameBytes(a.Hdr, b.Hdr) && SameRecords(a.UnitTable, b.UnitTable) && a.UnitCount == b.UnitCount &&
         a.ScnUnitCount == b.ScnUnitCount && SameRecords(a.HexTable, b.HexTable) &&
         SameRecords(a.CityTable, b.CityTable) && a.CityCount == b.CityCount &&
         SameRecords(a.GroupTable, b.GroupTable) && a.GroupCount == b.GroupCount &&
         SameRecords(a.MapTextTable, b.MapTextTable) && a.MapTextCount == b.MapTextCount &&
         SameRecords(a.TerSymTable, b.TerSymTable) && a.TerSymCount == b.TerSymCount && a.UnitCycle == b.UnitCycle;
}

// A step still open is discarded without reaching Done. Both sets are emptied with it, or the new
// step would take hexes of the old one as already noted.
void EditHistory::Begin(std::string name) {
  Current.reset();
  NotedHexes.clear();
  NotedUnits.clear();
  Current.emplace();
  Current->Name = std::move(name);
}

void EditHistory::NoteHex(const Game& g, int32_t hex) {
  if (!Current || Current->Tables || !g.ValidHex(hex)) return;
  // insert reports true only for the first note of a hex, so a fill that passes hex 40 twice keeps
  // the record from before its first change, not the half-changed one.
  if (NotedHexes.insert(hex).second) Current->Hexes.emplace_back(hex, g.Hex(hex));
}

void EditHistory::NoteUnit(const Game& g, int32_t unit) {
  // Units are numbered from 1, so 0 is refused. Once Tables is set, single notes are pointless,
  // because the whole scenario is already held.
  if (!Current || Current->Tables || unit < 1 || unit > MaxUnits) return;
  if (NotedUnits.insert(unit).second) Current->Units.emplace_back(unit, g.Unit(unit));
}

void EditHistory::NoteTerrainClasses(const Game& g) {
  if (!Current || Current->Tables || Current->TerrainClasses) return;
  Current->TerrainClasses.emplace(g.TerSymTable, g.TerSymCount);
}

void EditHistory::NotePlaces(const Game& g) {
  if (!Current || Current->Tables || Current->PlaceTables) return;
  Current->PlaceTables.emplace(Places{g.CityTable, g.CityCount, g.MapTextTable, g.MapTextCount});
}

void EditHistory::NoteTables(const Game& g) {
  if (!Current || Current->Tables) return;
  // The whole scenario holds every hex and class noted so far as they were at the start.
  Step& s = *Current;
  // The copy is taken from g as it is now, with the step's earlier changes in it, so the older
  // notes are written over it. If hex 12 was noted with HexVP 0 and then set to 50, the copy has
  // 50 and the loop puts 0 back. The hex numbers still fit because the map's size may change only
  // after this call.
  s.Tables = std::make_unique<ScenarioTables>(TablesOf(g));
  for (const auto& [hex, before] : s.Hexes) s.Tables->HexTable[static_cast<size_t>(hex)] = before;
  for (const auto& [unit, before] : s.Units) s.Tables->UnitTable[static_cast<size_t>(unit)] = before;
  if (s.TerrainClasses) {
    s.Tables->TerSymTable = s.TerrainClasses->first;
    s.Tables->TerSymCount = s.TerrainClasses->second;
  }
  if (s.PlaceTables) {
    s.Tables->CityTable = s.PlaceTables->CityTable;
    s.Tables->CityCount = s.PlaceTables->CityCount;
    s.Tables->MapTextTable = s.PlaceTables->MapTextTable;
    s.Tables->MapTextCount = s.PlaceTables->MapTextCount;
  }
  // The notes now live in Tables. Left here as well, they would be exchanged a second time by
  // Swap, before the whole tables.
  s.Hexes.clear();
  s.Units.clear();
  s.TerrainClasses.reset();
  s.PlaceTables.reset();
}

// Must run after the last change, since it compares the noted values with g as it now stands.
// Current is emptied first, so the step is closed whichever way this returns.
bool EditHistory::End(const Game& g) {
  if (!Current) return false;
  Step s = std::move(*Current);
  Current.reset();
  NotedHexes.clear();
  NotedUnits.clear();
  std::erase_if(s.Hexes, [&g](const auto& e) { return SameBytes(e.second, g.Hex(e.first)); });
  std::erase_if(s.Units, [&g](const auto& e) { return SameBytes(e.second, g.Unit(e.first)); });
  if (s.TerrainClasses && s.TerrainClasses->second == g.TerSymCount &&
      SameRecords(s.TerrainClasses->first, g.TerSymTable)) {
    s.TerrainClasses.reset();
  }
  if (s.PlaceTables && s.PlaceTables->CityCount == g.CityCount && s.PlaceTables->MapTextCount == g.MapTextCount &&
      SameRecords(s.PlaceTables->CityTable, g.CityTable) && SameRecords(s.PlaceTables->MapTextTable, g.MapTextTable)) {
    s.PlaceTables.reset();
  }
  if (s.Tables && SameTables(*s.Tables, TablesOf(g))) s.Tables.reset();
  if (s.Hexes.empty() && s.Units.empty() && !s.TerrainClasses && !s.PlaceTables && !s.Tables) return false;
  if (SavedAt && *SavedAt > Done.size()) SavedAt.reset();  // the saved state lay among the undone steps
  // Undone steps hold values that fit the state they were taken back from. After a new change that
  // state is gone, so they can no longer be given again.
  Undone.clear();
  Done.push_back(std::move(s));
  return true;
}

std::string EditHistory::UndoName() const { return Done.empty() ? std::string() : Done.back().Name; }
std::string EditHistory::RedoName() const { return Undone.empty() ? std::string() : Undone.back().Name; }

// After the exchange the step holds the values for the way back. If a hex went from HexVP 0 to 50,
// the step holds 0; undo puts 0 into g and 50 into the step, and redo puts 50 back.
EditRedraw EditHistory::Swap(Game& g, Step& s) {
  EditRedraw r;
  for (auto& [hex, other] : s.Hexes) {
    if (!g.ValidHex(hex)) continue;
    std::swap(g.Hex(hex), other);
    r.Hexes.push_back(hex);
  }
  for (auto& [unit, other] : s.Units) std::swap(g.Unit(unit), other);
  if (s.TerrainClasses) {
    std::swap(g.TerSymTable, s.TerrainClasses->first);
    std::swap(g.TerSymCount, s.TerrainClasses->second);
    r.WholeMap = true;
  }
  if (s.PlaceTables) {
    std::swap(g.CityTable, s.PlaceTables->CityTable);
    std::swap(g.CityCount, s.PlaceTables->CityCount);
    std::swap(g.MapTextTable, s.PlaceTables->MapTextTable);
    std::swap(g.MapTextCount, s.PlaceTables->MapTextCount);
    r.WholeMap = true;  // labels reach beyond their hexes
  }
  if (s.Tables) {
    PutTables(g, *s.Tables);
    // The view and selection may point past a map that changed its size.
    g.View.TopLeftHex = 0;
    g.View.SelHex = NoHex;
    g.Play.SelUnit = 0;
    g.Play.SelUnitHex = NoHex;
    r.WholeMap = true;
  }
  return r;
}

// Call it after Done has its new size. After Clear(true) SavedAt is 0, so one step done and undone
// gives size 0 and a scenario that is not dirty. Without SavedAt, the scenario stays dirty at any
// size.
void EditHistory::FollowDirty(Game& g) const { g.View.ScenarioDirty = !(SavedAt && *SavedAt == Done.size()); }

EditRedraw EditHistory::Undo(Game& g) {
  Current.reset();
  if (Done.empty()) return {};
  // The step is moved out before pop_back destroys its slot, and goes to Undone only after Swap
  // has filled it with the values redo needs.
  Step s = std::move(Done.back());
  Done.pop_back();
  EditRedraw r = Swap(g, s);
  Undone.push_back(std::move(s));
  FollowDirty(g);
  return r;
}

// The mirror of Undo. It pushes onto Done directly and not through End, which would empty Undone
// and lose the steps still to be given again.
EditRedraw EditHistory::Redo(Game& g) {
  Current.reset();
  if (Undone.empty()) return {};
  Step s = std::move(Undone.back());
  Undone.pop_back();
  EditRedraw r = Swap(g, s);
  Done.push_back(std::move(s));
  FollowDirty(g);
  return r;
}

void EditHistory::Clear(bool clean) {
  Current.reset();
  Done.clear();
  Undone.clear();
  SavedAt = clean ? std::optional<size_t>(0) : std::nullopt;
}

}  // namespace ov
