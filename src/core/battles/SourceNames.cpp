/*
 * Looks names up as numbers, ignoring case, and a terrain number back as its name. Unit types,
 * classes and sizes are found by walking the vocabulary from 1 upward, so the first match wins.
 * Symbols of the default set go through two maps keyed by lower-case name, which are built on the
 * first lookup and shared by all later ones.
 */
#include "battles/SourceNames.h"

#include <map>

#include "state/DefaultSymbols.h"
#include "state/Vocab.h"

namespace ov::src {

namespace {

// Folds ASCII letters alone and doesn't depend on the locale; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

// Name -> number tables built once from the set's plan; a name given to two numbers
// keeps the first.
struct DefaultSetNames {
  std::map<std::string, int32_t> Terrain;
  std::map<std::string, int32_t> Units;
};

const DefaultSetNames& SetNames() {
  static const DefaultSetNames names = [] {
    DefaultSetNames n;
    for (int32_t s = 0; s < defsym::TerrainSymbolCount; ++s) {
      n.Terrain.emplace(LowerText(defsym::DescribeTerrainSymbol(s).Name), s);
    }
    for (int32_t s = 0; s < defsym::UnitSymbolCount; ++s) {
      const std::string_view name = defsym::DescribeUnitSymbol(s).Name;
      // Unnamed unit symbols are left out, so an empty name finds none.
      if (!name.empty()) n.Units.emplace(LowerText(name), s);
    }
    return n;
  }();
  return names;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::optional<int32_t> UnitTypeByName(std::string_view name) {
  for (int32_t code = 1; code < UnitTypeCodeLimit; ++code) {
    const std::string_view n = TypeInfo(code).Name;
    // Codes without a name are skipped, or an empty name would match one.
    if (!n.empty() && SameName(n, name)) return code;
  }
  return std::nullopt;
}

std::optional<int32_t> UnitClassByName(std::string_view name) {
  for (int32_t c = 1; c <= UnitClassCount; ++c) {
    if (SameName(ClassName(c), name)) return c;
  }
  return std::nullopt;
}

std::optional<int32_t> UnitSizeByName(std::string_view name) {
  for (int32_t s = 1; s <= UnitSizeCount; ++s) {
    if (SameName(SizeName(s), name)) return s;
  }
  // The army's size was once called so; sources written then still compile.
  constexpr int32_t SizeArmy = 3;
  // Tried after the loop, so a vocabulary name would win over this one.
  if (SameName(name, "Army Group")) return SizeArmy;
  return std::nullopt;
}

bool IsDefaultSet(std::string_view symSetName) { return SameName(symSetName, "ov"); }

std::optional<int32_t> DefaultTerrainSymbolByName(std::string_view name) {
  const auto& t = SetNames().Terrain;
  const auto it = t.find(LowerText(name));
  if (it == t.end()) return std::nullopt;
  return it->second;
}

std::optional<int32_t> DefaultUnitSymbolByName(std::string_view name) {
  const auto& t = SetNames().Units;
  const auto it = t.find(LowerText(name));
  if (it == t.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> DefaultTerrainSymbolName(int32_t n) {
  if (n < 0 || n >= defsym::TerrainSymbolCount) return std::nullopt;
  std::string name = defsym::DescribeTerrainSymbol(n).Name;
  // The tables kept the lowest number for a shared name. If 5 and 9 had the same name, 9 would
  // give nothing here, since the name leads back to 5.
  if (DefaultTerrainSymbolByName(name) != n) return std::nullopt;
  return name;
}

}  // namespace ov::src
