/*
 * Turns the bytes of a symbol set description and the text of its list order into a SymbolSet, and
 * derives hex sizes from cell widths. DecodeSetFile has to run first, because DecodeSymbolOrder
 * and IdentitySymbolOrder take their lengths and ranges from the symbol arrays it fills. When it
 * fails, DecodeSetFile can leave the set partly filled, while DecodeSymbolOrder writes nothing
 * until all its checks have passed.
 */
#include "files/SymbolSetFile.h"

#include <charconv>

#include "files/DiskFiles.h"
#include "files/FileItems.h"

namespace ov {

namespace {

// Indexed by the same k as counts, limits and arrays in DecodeSetFile, so all four must keep this
// order.
const char* const KindNames[] = {"terrain", "unit", "mask"};
const char* const CutShort = "The symbol set description is cut short or damaged.";

// False when a rectangle is out of range; the caller looks at r.Ok() to tell that from a file that
// ended early.
bool ReadSymbol(ItemReader& r, SymbolRec& s) {
  r.Txt25(s.SymName);
  s.MaskNo = static_cast<int32_t>(r.W16());
  for (int z = 0; z < ZoomLevels; ++z) {
    const uint32_t left = r.W32(), top = r.W32(), right = r.W32(), bottom = r.W32();
    // The values are still unsigned, so a negative one in the file shows up as a huge one.
    // Bounding right and bottom bounds left and top as well, which keeps the casts below in range.
    if (right > MaxSheetSide || bottom > MaxSheetSide || left > right || top > bottom) return false;
    s.SymLeft[z] = static_cast<int32_t>(left);
    s.SymTop[z] = static_cast<int32_t>(top);
    s.SymRight[z] = static_cast<int32_t>(right);
    s.SymBottom[z] = static_cast<int32_t>(bottom);
  }
  return true;
}

}  // namespace

bool DecodeSetFile(std::span<const uint8_t> bytes, SymbolSet& set, std::string& error) {
  ItemReader r(bytes);
  if (r.Byte() != SetFormatByte) {
    error = "Symbol Set Format is Unknown.";
    return false;
  }
  r.Byte();
  set.SetMasked = r.Byte();
  r.Byte();
  // Each count is followed by two values per zoom level that nothing uses.
  std::array<uint32_t, 3> counts{};
  for (uint32_t& count : counts) {
    count = r.W16();
    for (int i = 0; i < 2 * ZoomLevels; ++i) r.W32();
  }
  if (!r.Ok()) {
    error = CutShort;
    return false;
  }
  const std::array<uint32_t, 3> limits{MaxTerSyms, MaxSymbolOrder, MaxSymbolOrder};
  for (size_t k = 0; k < 3; ++k) {
    if (counts[k] > limits[k]) {
      error = "The symbol set holds " + std::to_string(counts[k]) + " " + KindNames[k] + " symbols; at most " +
              std::to_string(limits[k]) + " are possible.";
      return false;
    }
  }
  std::array<std::vector<SymbolRec>*, 3> arrays{&set.TerSymbols, &set.UnitSymbols, &set.MaskSymbols};
  for (size_t k = 0; k < 3; ++k) {
    arrays[k]->assign(counts[k], SymbolRec{});
    for (uint32_t i = 0; i < counts[k] && r.Ok(); ++i) {
      SymbolRec& s = (*arrays[k])[i];
      if (!ReadSymbol(r, s) && r.Ok()) {
        error = "The place of " + std::string(KindNames[k]) + " symbol " + std::to_string(i) + " is damaged.";
        return false;
      }
      // Mask 0 passes even in a set without masks; with 40 masks, 0 to 40 pass.
      if (s.MaskNo > static_cast<int32_t>(counts[2])) {
        error = "The " + std::string(KindNames[k]) + " symbol " + std::to_string(i) + " uses mask " +
                std::to_string(s.MaskNo) + ", which does not exist.";
        return false;
      }
    }
  }
  // Bytes left over after the last symbol count as damage too.
  if (!r.Ok() || !r.AtEnd()) {
    error = CutShort;
    return false;
  }
  // Comes before the cell check, since SymCellOf gives zeros for an empty set and the message
  // would then speak of small symbols.
  if (set.TerSymbols.empty()) {
    error = "The symbol set has no terrain symbols.";
    return false;
  }
  // A cell of 3 is the least that works: SetHexCellSizes makes it 3 - 2 = 1 wide and 3 * 4 / 5 - 1
  // = 1 high, while 2 would give 0 for both.
  for (int32_t cell : SymCellOf(set)) {
    if (cell < 3) {  // the hexes of such a cell would have no size
      error = "The terrain symbols are too small to draw a map.";
      return false;
    }
  }
  if (set.SetMasked != 0 && set.MaskSymbols.empty()) {
    error = "The symbol set is masked but has no mask symbols.";
    return false;
  }
  return true;
}

// Terrain numbers start at 0 and unit numbers at 1: three of each give 0, 1, 2 and 1, 2, 3.
void IdentitySymbolOrder(SymbolSet& set) {
  set.TerSymOrder.resize(set.TerSymbols.size());
  for (size_t i = 0; i < set.TerSymOrder.size(); ++i) set.TerSymOrder[i] = static_cast<int32_t>(i);
  set.UnitSymOrder.resize(set.UnitSymbols.size());
  for (size_t i = 0; i < set.UnitSymOrder.size(); ++i) set.UnitSymOrder[i] = static_cast<int32_t>(i) + 1;
}

bool DecodeSymbolOrder(std::string_view text, SymbolSet& set) {
  std::vector<int32_t> numbers;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() && text.empty()) break;  // the newline after the last number
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    // from_chars reads "-0" as 0, so the minus sign is refused separately. An empty line has
    // already failed by ec before line[0] is read.
    if (ec != std::errc{} || end != line.data() + line.size() || line.size() > 4 || line[0] == '-') return false;
    numbers.push_back(v);
  }
  const size_t ter = set.TerSymbols.size(), units = set.UnitSymbols.size();
  if (numbers.size() != ter + units) return false;
  for (size_t i = 0; i < ter; ++i) {
    if (numbers[i] >= static_cast<int32_t>(ter)) return false;
  }
  for (size_t i = ter; i < numbers.size(); ++i) {
    if (numbers[i] < 1 || numbers[i] > static_cast<int32_t>(units)) return false;
  }
  set.TerSymOrder.assign(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(ter));
  set.UnitSymOrder.assign(numbers.begin() + static_cast<std::ptrdiff_t>(ter), numbers.end());
  return true;
}

std::string BattlesFolder(const Game& g) { return FindCaseInsensitive(g.AppDir, "Battles"); }

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::array<int32_t, 4> SymCellOf(const SymbolSet& set) {
  std::array<int32_t, 4> cell{};
  if (set.TerSymbols.empty()) return cell;
  const SymbolRec& s = set.TerSymbols[0];
  // Right is inclusive, hence the 1: a symbol from 0 to 31 is 32 wide.
  for (int z = 0; z < ZoomLevels; ++z) cell[static_cast<size_t>(z)] = s.SymRight[z] - s.SymLeft[z] + 1;
  return cell;
}

void SetHexCellSizes(Game& g) {
  // A cell of 32 gives a hex pitch of 30 by 24: 32 - 2, and 128 / 5 = 25 less 1.
  for (size_t z = 0; z < ZoomLevels; ++z) {
    g.View.HexPixW[z] = g.View.SymCell[z] - 2;
    g.View.HexPixH[z] = g.View.SymCell[z] * 4 / 5 - 1;
  }
  g.View.HexGeometryReady = true;
}

}  // namespace ov
