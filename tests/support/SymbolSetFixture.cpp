/*
 * Writes a symbol-set file field by field and stores it with an encoded battle and an order text
 * in a temporary folder. Header counts, symbol records and order text all follow from a SetShape,
 * so the set and its order agree when both are built from the same shape.
 */
#include "SymbolSetFixture.h"

#include <filesystem>

#include "ScenarioFixture.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/ScenarioFile.h"

namespace ov {

namespace {

// A name takes at most 25 bytes, and only a shorter one gets a closing zero. Mask numbers start at
// 1 and repeat: two masks give 1, 2, 1, 2. Both ends of a rectangle are included, so symbol 1 at
// zoom 2 spans columns 60 to 109.
void WriteSymbols(ItemWriter& w, const char* prefix, int count, int masks) {
  for (int i = 0; i < count; ++i) {
    const std::string name = std::string(prefix) == "Ter" && i == 1 ? LongSymbolName : prefix + std::to_string(i);
    const std::string_view field = std::string_view(name).substr(0, 25);
    for (char c : field) w.Byte(static_cast<uint8_t>(c));
    if (field.size() < 25) w.Byte(0);
    w.W16(masks > 0 ? static_cast<uint32_t>(1 + i % masks) : 0);
    for (int z = 0; z < 4; ++z) {
      const uint32_t cell = static_cast<uint32_t>(FixtureCell[z]);
      const uint32_t left = 10 + static_cast<uint32_t>(i) * cell;
      w.W32(left);
      w.W32(0);
      w.W32(left + cell - 1);
      w.W32(cell - 1);
    }
  }
}

}  // namespace

std::vector<uint8_t> FixtureSetBytes(const SetShape& shape) {
  ItemWriter w;
  w.Byte(shape.Format);
  w.Byte(0);
  w.Byte(static_cast<uint8_t>(shape.Masked));
  w.Byte(0);
  for (int count : {shape.Terrain, shape.Units, shape.Masks}) {
    w.W16(static_cast<uint32_t>(count));
    for (int i = 0; i < 8; ++i) w.W32(static_cast<uint32_t>(1000 + i));
  }
  WriteSymbols(w, "Ter", shape.Terrain, shape.Masks);
  WriteSymbols(w, "Unit", shape.Units, shape.Masks);
  WriteSymbols(w, "Mask", shape.Masks, 0);
  return w.Take();
}

// Terrain counts from 0 but units from 1: the default shape lists 7 to 0, then 4 to 1.
std::string FixtureOrderText(const SetShape& shape) {
  std::string text;
  for (int i = shape.Terrain - 1; i >= 0; --i) text += std::to_string(i) + "\r\n";
  for (int i = shape.Units; i >= 1; --i) text += std::to_string(i) + "\r\n";
  return text;
}

FixtureAppDir::FixtureAppDir() : Battles(Dir / "Battles"), ScnPath(Dir / "Battles/vistula.scn") {
  std::filesystem::create_directories(Battles);
  WriteFileAtomic(ScnPath, EncodeScenario(FixtureScenario()));
  WriteFileAtomic(Battles + "/ov.set", FixtureSetBytes());
  const std::string order = FixtureOrderText();
  WriteFileAtomic(Battles + "/ov.sdx", std::span(reinterpret_cast<const uint8_t*>(order.data()), order.size()));
}

}  // namespace ov
