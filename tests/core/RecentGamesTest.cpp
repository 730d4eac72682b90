/*
 * Exercises the list of recently played games that is kept as games.lst in the game's AppDir. Each
 * test works in its own temporary folder, with small real files standing for saved games. One test
 * follows the order, the limit of five and deleted files through successive adds; the other writes
 * malformed bytes over the list and expects an empty result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "files/DiskFiles.h"
#include "session/RecentGames.h"

namespace ov {
namespace {

struct Folder {
  TempDir Dir;
  Game G;
  Folder() { G.AppDir = Dir.Str(); }
  std::string SavedGame(const std::string& name) {
    const std::string path = Dir / name;
    // One byte will do: the list needs the file to exist, since a read leaves out paths whose file
    // is gone.
    const std::vector<uint8_t> bytes{1};
    EXPECT_TRUE(WriteFileAtomic(path, bytes));
    return path;
  }
};

TEST(RecentGames, NewPathsGoToTheTopAndKnownOnesStayWhereTheyAre) {
  Folder f;
  EXPECT_TRUE(ReadRecentGames(f.G).empty());
  std::vector<std::string> p;
  for (int i = 0; i < 6; ++i) p.push_back(f.SavedGame("g" + std::to_string(i) + ".ovg"));
  EXPECT_EQ(AddRecentGame(f.G, p[0]), std::vector<std::string>{p[0]});
  AddRecentGame(f.G, p[1]);
  AddRecentGame(f.G, p[2]);
  EXPECT_EQ(AddRecentGame(f.G, p[0]), (std::vector<std::string>{p[2], p[1], p[0]}));
  AddRecentGame(f.G, p[3]);
  AddRecentGame(f.G, p[4]);
  // A sixth game drops the oldest.
  EXPECT_EQ(AddRecentGame(f.G, p[5]), (std::vector<std::string>{p[5], p[4], p[3], p[2], p[1]}));
  EXPECT_EQ(ReadRecentGames(f.G), (std::vector<std::string>{p[5], p[4], p[3], p[2], p[1]}));
  // A deleted game drops out of the list and its count.
  std::filesystem::remove(p[3]);
  EXPECT_EQ(ReadRecentGames(f.G), (std::vector<std::string>{p[5], p[4], p[2], p[1]}));
  // p[0] was pushed out by p[5], so it counts as new again; with p[3] gone there are four entries,
  // and p[1] keeps its place.
  EXPECT_EQ(AddRecentGame(f.G, p[0]), (std::vector<std::string>{p[0], p[5], p[4], p[2], p[1]}));
  const auto bytes = *ReadWholeFile(f.Dir / "games.lst");
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(DecodeRecentGames(bytes), (std::vector<std::string>{p[0], p[5], p[4], p[2], p[1]}));
}

TEST(RecentGames, DamagedListIsEmpty) {
  Folder f;
  const std::string a = f.SavedGame("a.ovg");
  // The same path twice gives two entries from one file, and both survive the read below.
  std::vector<uint8_t> good = EncodeRecentGames({a, a});
  std::vector<uint8_t> sixCount = good;
  sixCount[0] = 6;
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  std::vector<uint8_t> longer = good;
  longer.push_back('x');
  for (const auto* bytes : {&sixCount, &cut, &longer}) {
    ASSERT_TRUE(WriteFileAtomic(f.Dir / "games.lst", *bytes));
    EXPECT_TRUE(ReadRecentGames(f.G).empty());
  }
  ASSERT_TRUE(WriteFileAtomic(f.Dir / "games.lst", good));
  EXPECT_EQ(ReadRecentGames(f.G).size(), 2u);
}

}  // namespace
}  // namespace ov
