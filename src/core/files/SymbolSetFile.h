#pragma once
// The files that describe a symbol set N in the folder "Battles": N ".set" (where each
// terrain, unit and mask symbol lies on its sheets) and the optional N ".sdx" (the order
// of the editors' symbol lists); and the hex cell sizes derived from the set.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "state/Game.h"
#include "state/SymbolSet.h"

namespace ov {

inline constexpr uint8_t SetFormatByte = 252;
inline constexpr int32_t MaxSheetSide = 32767;  // no sheet is larger; coordinates beyond are damage

// Parses a ".set" file. On failure, the reason to show before "SYM File Load Error.".
bool DecodeSetFile(std::span<const uint8_t> bytes, SymbolSet& set, std::string& error);

// Parses a ".sdx" file into the two list orders of set; false when it does not describe
// exactly the set's symbols.
bool DecodeSymbolOrder(std::string_view text, SymbolSet& set);
// The order of the symbol numbers themselves.
void IdentitySymbolOrder(SymbolSet& set);

// The folder of symbol sets, scenarios and their files under AppDir.
std::string BattlesFolder(const Game& g);
// Whether name can name a set: a plain file name, no folder part.
bool IsPlainFileName(std::string_view name);

// The symbol cell of each zoom level: the width of terrain symbol 0.
std::array<int32_t, 4> SymCellOf(const SymbolSet& set);
// HexPixW and HexPixH from SymCell, and the hex geometry marked as ready.
void SetHexCellSizes(Game& g);

}  // namespace ov
