/*
 * Tests the numbers one scenario table uses to point into another and returns the first bad one as
 * a sentence for the player, or an empty string. ScenarioRefError walks groups, units, cities,
 * hexes, terrain symbols and special symbols in that order, handing units to UnitRefError and
 * hexes to HexRefError. It runs its loops up to the stored counts, so those must have passed
 * CountError and the hex table must be filled before it is called.
 */
#include "files/ScenarioCheck.h"

#include "state/Vocab.h"

namespace ov {

namespace {

std::string Str(int32_t v) { return std::to_string(v); }

// Both ends count as inside, so a table of 500 symbols is tested with 0 to 499.
bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// Symbols beyond the classification read as type "None"; beyond the table they are damage.
bool IsTerSym(int32_t sym) { return sym == NoHex || InRange(sym, 0, MaxTerSyms - 1); }

std::string HexRefError(const Game& g, int32_t hex) {
  const HexRec& h = g.Hex(hex);
  const std::string where = "Hex " + Str(hex);
  if (!IsTerSym(h.TerPrime))
    return where + " shows terrain symbol " + Str(h.TerPrime) + ", beyond the 500 a battle can hold.";
  for (int32_t sym : h.TerLayer) {
    if (!IsTerSym(sym)) return where + " shows terrain symbol " + Str(sym) + ", beyond the 500 a battle can hold.";
  }
  // Cities are numbered from 1, so 0 passes and stands for no city. With 12 cities, 12 passes and
  // 13 is refused.
  for (int32_t city : {h.CityIdx, h.Bridge, h.RailBridge}) {
    if (!InRange(city, 0, g.CityCount)) return where + " refers to city " + Str(city) + ", which does not exist.";
  }
  if (!InRange(h.MapTextIdx, 0, g.MapTextCount)) {
    return where + " refers to map text " + Str(h.MapTextIdx) + ", which does not exist.";
  }
  return {};
}

}  // namespace

std::string CountError(const std::string& what, int32_t count, int32_t capacity) {
  if (InRange(count, 0, capacity)) return {};
  return what + " count " + Str(count) + " is out of range (0 to " + Str(capacity) + ").";
}

std::string UnitRefError(const Game& g, int32_t n) {
  const UnitRec& u = g.Unit(n);
  const std::string where = "Unit " + Str(n);
  if (u.Side != 1 && u.Side != 2) return where + " belongs to side " + Str(u.Side) + ", which does not exist.";
  // A hex beyond the map takes the unit out of play when the stacks are built; below 0 it is damage.
  if (u.Hex < 0) return where + " stands in hex " + Str(u.Hex) + ", which is not on the map.";
  // Group 0 passes: it marks a unit without a group, which InitUnit relies on.
  if (!InRange(u.Group, 0, g.GroupCount))
    return where + " belongs to group " + Str(u.Group) + ", which does not exist.";
  return {};
}

std::string ScenarioRefError(const Game& g) {
  for (int32_t grp = 1; grp <= g.GroupCount; ++grp) {
    const int32_t parent = g.Group(grp).ParentGroup;
    // Only the range is tested, so parents that form a ring pass. PropagateToFormation copes with
    // that because it takes each group in once.
    if (!InRange(parent, 0, g.GroupCount)) {
      return "Group " + Str(grp) + " has parent group " + Str(parent) + ", which does not exist.";
    }
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (std::string e = UnitRefError(g, n); !e.empty()) return e;
  }
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const int32_t hex = g.City(c).CityHex;
    if (hex != NoHex && !g.ValidHex(hex))
      return "City " + Str(c) + " stands in hex " + Str(hex) + ", which is not on the map.";
  }
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    if (std::string e = HexRefError(g, hex); !e.empty()) return e;
  }
  for (int32_t s = 0; s < g.TerSymCount; ++s) {
    const int32_t type = g.TerSym(s).TerType;
    if (!InRange(type, 0, TerrainTypeCount - 1)) {
      return "Terrain symbol " + Str(s) + " has terrain type " + Str(type) + ", which does not exist.";
    }
  }
  for (int32_t i = 0; i < SpecSymCount; ++i) {
    const int32_t sym = g.Hdr.SpecSym[static_cast<size_t>(i)];
    if (!IsTerSym(sym))
      return "Special symbol " + Str(i) + " is terrain symbol " + Str(sym) + ", beyond the 500 a battle can hold.";
  }
  return {};
}

}  // namespace ov
