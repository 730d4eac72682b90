/*
 * Flattens a game into one byte vector, so that two states can be compared with a single equality
 * test. It begins with the encoded scenario and appends the tables, counts, play state, settings,
 * view, symbols and paths in a fixed order. Only vectors made by this same code can be compared,
 * and a field takes part only if it is added here.
 */
#include "GameSnapshot.h"

#include <cstring>
#include <initializer_list>

#include "files/ScenarioFile.h"

namespace ov {

namespace {

// Records without padding are compared byte for byte.
template <class T>
void AddRaw(std::vector<uint8_t>& out, const T* data, std::size_t count) {
  // Copies the memory of the values as it stands, so T must hold its data itself, without pointers
  // or padding.
  const auto* p = reinterpret_cast<const uint8_t*>(data);
  out.insert(out.end(), p, p + count * sizeof(T));
}

template <class T>
void AddTable(std::vector<uint8_t>& out, const std::vector<T>& table) {
  // Padding bytes may differ between equal records and would report a change that never happened;
  // such a type fails to compile here.
  static_assert(std::has_unique_object_representations_v<T>);
  AddRaw(out, table.data(), table.size());
}

void AddInts(std::vector<uint8_t>& out, std::initializer_list<int32_t> values) {
  AddRaw(out, values.begin(), values.size());
}

}  // namespace

std::vector<uint8_t> GameSnapshot(const Game& g) {
  std::vector<uint8_t> out = EncodeScenario(g);
  AddTable(out, g.UnitTable);
  AddTable(out, g.HexTable);
  AddTable(out, g.CityTable);
  AddTable(out, g.GroupTable);
  AddTable(out, g.TerSymTable);
  for (const MapTextRec& t : g.MapTextTable) {  // has padding: field by field
    AddInts(out, {t.Hex, t.Colour, t.TextStyle});
    AddRaw(out, t.Text, sizeof t.Text);
    AddRaw(out, t.FontName, sizeof t.FontName);
    // The count is in elements, so four whole values are added.
    AddRaw(out, t.LevelSize, 4);
    AddRaw(out, t.LevelPos, 4);
  }
  for (const auto& cycle : g.UnitCycle) AddTable(out, cycle);
  AddInts(out, {g.UnitCount, g.ScnUnitCount, g.CityCount, g.GroupCount, g.MapTextCount, g.TerSymCount});

  const PlayState& p = g.Play;
  AddInts(out, {p.CurTurn, p.CurSide, p.SelUnit, p.SelUnitHex, p.CmdMode, p.Weather, p.WarsawState});
  // The address of the whole array with a count of 1 takes in all its elements, whatever its
  // dimensions.
  AddRaw(out, &p.RailCapacity, 1);
  AddRaw(out, &p.StatStepsLost, 1);
  AddRaw(out, &p.StatUnitsLost, 1);
  AddRaw(out, &p.ScoreTable, 1);
  AddRaw(out, &p.SavedExtra, 1);

  const GameSettings& s = g.Set;
  AddInts(out, {s.PBEMGame, s.ComputerSide, s.AIStyle, s.VarFogOfWar, s.VisAlways, s.WeatherOn});
  AddRaw(out, &s.CSRadius, 1);
  AddRaw(out, &s.RuleValues, 1);
  AddRaw(out, &s.RuleFlags, 1);

  const ViewState& v = g.View;
  AddInts(out, {v.TopLeftHex, v.ZoomIdx, v.SelHex, v.EditorMode, v.EditorOn, v.MapLoaded, v.HexGeometryReady});
  AddRaw(out, &v.SymCell, 1);
  AddRaw(out, &v.HexPixW, 1);
  AddRaw(out, &v.HexPixH, 1);

  const SymbolSet& sym = g.Sym;
  AddInts(out, {sym.SetMasked});
  AddTable(out, sym.TerSymbols);
  AddTable(out, sym.UnitSymbols);
  AddTable(out, sym.MaskSymbols);
  AddTable(out, sym.TerSymOrder);
  AddTable(out, sym.UnitSymOrder);
  out.insert(out.end(), g.ScnPath.begin(), g.ScnPath.end());
  out.insert(out.end(), g.SavedGamePath.begin(), g.SavedGamePath.end());
  return out;
}

}  // namespace ov
