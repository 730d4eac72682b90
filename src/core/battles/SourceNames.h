#pragma once
// The names a battle source may use for numbers: unit types, classes and sizes by their
// vocabulary names, and for the default symbol set "ov" its terrain and unit symbols by
// the names the set gives them. Matching ignores case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov::src {

bool SameName(std::string_view a, std::string_view b);

std::optional<int32_t> UnitTypeByName(std::string_view name);
std::optional<int32_t> UnitClassByName(std::string_view name);
std::optional<int32_t> UnitSizeByName(std::string_view name);

// Whether a symbol set name is the default set's (its numbering is known).
bool IsDefaultSet(std::string_view symSetName);

// Terrain and unit symbols of the default set by name.
std::optional<int32_t> DefaultTerrainSymbolByName(std::string_view name);
std::optional<int32_t> DefaultUnitSymbolByName(std::string_view name);

// The name of a default-set terrain symbol when that name leads back to the same number.
std::optional<std::string> DefaultTerrainSymbolName(int32_t n);

}  // namespace ov::src
