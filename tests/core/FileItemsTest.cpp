/*
 * Checks the byte forms in which numbers and texts go to file and come back, then the disk helpers
 * that write, read and find files. The writer's bytes are fed straight into a reader, whose Ok
 * tells whether every item so far was whole and fitted its field.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "files/DiskFiles.h"
#include "files/FileItems.h"

namespace ov {
namespace {

TEST(FileItems, IntEncodingRoundTrips) {
  struct Case { int32_t value; uint8_t hi, lo; int32_t readBack; };
  // Two bytes, high one first. A high byte of 0xFF reads back as negative, others as unsigned:
  // -256 is FF 00 and survives, while -300 is FE D4 and returns as 65236.
  const Case cases[] = {
      {-1, 0xFF, 0xFF, -1},     {-256, 0xFF, 0x00, -256}, {-300, 0xFE, 0xD4, 65236},
      {63000, 0xF6, 0x18, 63000}, {60639, 0xEC, 0xDF, 60639}, {0, 0, 0, 0}, {65279, 0xFE, 0xFF, 65279},
  };
  for (const Case& c : cases) {
    ItemWriter w;
    w.WriteFileInt(c.value);
    ASSERT_EQ(w.Bytes().size(), 2u);
    EXPECT_EQ(w.Bytes()[0], c.hi) << c.value;
    EXPECT_EQ(w.Bytes()[1], c.lo) << c.value;
    ItemReader r(w.Bytes());
    EXPECT_EQ(r.ReadFileInt(), c.readBack) << c.value;
    EXPECT_TRUE(r.Ok());
  }
}

TEST(FileItems, Txt25OfFullWidthHasNoNul) {
  char text[25];
  SetText(text, "");
  std::memcpy(text, "abcdefghijklmnopqrstuvwxy", 25);  // 25 bytes, no NUL
  ItemWriter w;
  w.Txt25(text);
  w.WriteFileInt(7);
  // 25 bytes of text and 2 of number; a terminator in the file would make it 28 and shift the
  // number.
  EXPECT_EQ(w.Bytes().size(), 27u);
  char back[25];
  ItemReader r(w.Bytes());
  r.Txt25(back);
  EXPECT_EQ(TextOf(back), "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(r.ReadFileInt(), 7);
  EXPECT_TRUE(r.Ok());
}

TEST(FileItems, StrLongerThanItsFieldOrCutByTheEndFailsWithoutOverrun) {
  const std::vector<uint8_t> longText = {'a', 'b', 'c', 'd', 'e', 0};
  char field[4];
  ItemReader r(longText);
  r.Str(field);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(TextOf(field), "");

  const std::vector<uint8_t> cut = {'a', 'b'};
  ItemReader r2(cut);
  char field2[10];
  r2.Str(field2);
  EXPECT_FALSE(r2.Ok());
  EXPECT_EQ(r2.ReadFileInt(), 0);  // later items read as 0 once the end was passed

  // Three letters and the NUL exactly fill the field of 4.
  const std::vector<uint8_t> fits = {'a', 'b', 'c', 0};
  ItemReader r3(fits);
  r3.Str(field);
  EXPECT_TRUE(r3.Ok());
  EXPECT_EQ(TextOf(field), "abc");
}

TEST(DiskFiles, AtomicWriteReplacesAndCaseInsensitiveLookupFinds) {
  // The process number keeps test runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("ov_disk_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "GaMeS");
  const std::string path = (dir / "f.bin").string();
  const std::vector<uint8_t> a = {1, 2, 3}, b = {9};
  ASSERT_TRUE(WriteFileAtomic(path, a));
  ASSERT_TRUE(WriteFileAtomic(path, b));
  EXPECT_EQ(*ReadWholeFile(path), b);
  // The two entries are f.bin and GaMeS.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);  // no temporary left behind
  EXPECT_FALSE(WriteFileAtomic((dir / "missing" / "x").string(), a));
  EXPECT_EQ(FindCaseInsensitive(dir.string(), "games"), (dir / "GaMeS").string());
  // With no match, the name comes back as asked for, joined to the folder.
  EXPECT_EQ(FindCaseInsensitive(dir.string(), "Battles"), (dir / "Battles").string());
  EXPECT_FALSE(ReadWholeFile((dir / "nope").string()).has_value());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ov
