/*
 * Checks ReadTerrainDef against files built in memory and written to a temporary directory. One
 * intact file is read first, then five damaged ones, then none at all. The same Game is used
 * throughout, so the first refusal must also wipe what the good file loaded.
 */
#include <gtest/gtest.h>

#include "RecordingFrontend.h"
#include "TempDir.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/TerrainDef.h"

namespace ov {
namespace {

// Writes the count, then eight integers per record: type, number of sides, six side flags. Record
// 5 becomes 5, 2, 1, 1, 0, 0, 0, 0. A badType of 0 or more replaces the type of record 2 alone,
// and a negative count yields just the header.
std::vector<uint8_t> DefBytes(int32_t count, int32_t badType = -1) {
  ItemWriter w;
  w.WriteFileInt(count);
  for (int32_t i = 0; i < count; ++i) {
    w.WriteFileInt(i == 2 && badType >= 0 ? badType : i % 16);
    w.WriteFileInt(i % 3);
    for (int d = 0; d < 6; ++d) w.WriteFileInt(d < i % 3 ? 1 : 0);
  }
  return w.Take();
}

TEST(TerrainDef, ReadsTheClassificationAndRefusesDamage) {
  TempDir dir;
  Game g;
  g.AppDir = dir.Str();
  RecordingFrontend fe;
  ASSERT_TRUE(WriteFileAtomic(dir / "ovterrain.def", DefBytes(142)));
  ASSERT_TRUE(ReadTerrainDef(g, fe));
  EXPECT_EQ(g.TerSymCount, 142);
  EXPECT_EQ(g.TerSymTable[141].TerType, 141 % 16);
  EXPECT_EQ(g.TerSymTable[5].TerSideCount, 2);
  EXPECT_EQ(g.TerSymTable[5].TerSide[1], 1);
  EXPECT_EQ(g.TerSymTable[5].TerSide[2], 0);
  EXPECT_TRUE(fe.Boxes.empty());

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // One byte short and one byte over are both refused, so the length must match the count exactly.
  std::vector<uint8_t> cut = DefBytes(10);
  cut.pop_back();
  std::vector<uint8_t> longer = DefBytes(10);
  longer.push_back(0);
  const Case damaged[] = {{"beyond the table", DefBytes(501)},
                          {"negative count", DefBytes(-1)},
                          {"unknown terrain type", DefBytes(10, 16)},
                          {"cut", cut},
                          {"longer", longer}};
  for (const Case& c : damaged) {
    ASSERT_TRUE(WriteFileAtomic(dir / "ovterrain.def", c.bytes));
    RecordingFrontend fe2;
    EXPECT_FALSE(ReadTerrainDef(g, fe2)) << c.what;
    EXPECT_EQ(g.TerSymCount, 0) << c.what;
    EXPECT_EQ(g.TerSymTable[5].TerType, 0) << c.what;
    EXPECT_EQ(fe2.BoxTexts(), std::vector<std::string>{"The terrain definition OVTERRAIN.DEF is damaged."}) << c.what;
  }
  std::filesystem::remove(dir / "ovterrain.def");
  RecordingFrontend fe3;
  EXPECT_FALSE(ReadTerrainDef(g, fe3));
  EXPECT_EQ(fe3.BoxTexts(), std::vector<std::string>{"Could not open the terrain definition OVTERRAIN.DEF."});
}

}  // namespace
}  // namespace ov
