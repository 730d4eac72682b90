// The generated default set and terrain definition read through the game's own loaders,
// with the sheets loaded the way the window loads them.

#include <gtest/gtest.h>

#include <QImage>

#include "SymbolSetFiles.h"
#include "files/LoadSymbolSet.h"
#include "files/TerrainDef.h"
#include "frontend/SilentFrontend.h"

namespace ovtest {
namespace {

// Loads each sheet with QImage and remembers what the core said.
class SheetFrontend : public ov::SilentFrontend {
 public:
  std::vector<std::string> Boxes;
  int Commits = 0;

  void MessageBox(const std::string&, const std::string& text) override { Boxes.push_back(text); }
  std::optional<ov::SheetSize> StageSymbolSheet(ov::SheetKind, int, const std::string& path) override {
    const QImage sheet(QString::fromStdString(path));
    if (sheet.isNull()) return std::nullopt;
    return ov::SheetSize{sheet.width(), sheet.height()};
  }
  void CommitSymbolSheets() override { ++Commits; }
};

TEST(GameLoaders, TheDefaultSetAndTerrainDefinitionLoad) {
  ov::Game g;
  g.AppDir = RunDir();
  SheetFrontend fe;
  ASSERT_TRUE(ov::LoadSymbolSet(g, fe)) << (fe.Boxes.empty() ? "" : fe.Boxes.front());
  EXPECT_TRUE(fe.Boxes.empty());
  EXPECT_EQ(fe.Commits, 1);
  EXPECT_GT(g.Sym.TerSymInSet(), 141);  // the rules and the renderer name symbols up to 141
  EXPECT_GT(g.Sym.UnitSymInSet(), 84);
  for (int z = 0; z < 4; ++z) EXPECT_GT(g.View.HexPixH[static_cast<size_t>(z)], 0) << z;

  ASSERT_TRUE(ov::ReadTerrainDef(g, fe));
  EXPECT_EQ(g.TerSymCount, g.Sym.TerSymInSet());
}

}  // namespace
}  // namespace ovtest
