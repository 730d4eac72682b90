// The generated set read through the game's loaders gives the numbering plan: names, the
// editors' list order from "ov.sdx", the cell sizes, and the classification of
// "OVTERRAIN.DEF".

#include <gtest/gtest.h>

#include <QImage>
#include <bit>

#include "SymbolSetFiles.h"
#include "files/LoadSymbolSet.h"
#include "files/TerrainDef.h"
#include "frontend/SilentFrontend.h"
#include "state/DefaultSymbols.h"

namespace ovtest {
namespace {

using namespace ov::defsym;

// Loads the sheets with QImage, as the window does, and keeps every message.
class LoadingFrontend : public ov::SilentFrontend {
 public:
  std::vector<std::string> Boxes;

  void MessageBox(const std::string&, const std::string& text) override { Boxes.push_back(text); }
  std::optional<ov::SheetSize> StageSymbolSheet(ov::SheetKind, int, const std::string& path) override {
    const QImage sheet(QString::fromStdString(path));
    if (sheet.isNull()) return std::nullopt;
    return ov::SheetSize{sheet.width(), sheet.height()};
  }
};

TEST(DefaultSetLoad, TheLoadersSeeTheNumberingPlanAndTheListOrder) {
  ov::Game g;
  g.AppDir = RunDir();
  LoadingFrontend fe;
  ASSERT_TRUE(ov::LoadSymbolSet(g, fe));
  EXPECT_TRUE(fe.Boxes.empty());
  ASSERT_EQ(g.Sym.TerSymInSet(), TerrainSymbolCount);
  ASSERT_EQ(g.Sym.UnitSymInSet(), UnitSymbolCount);
  for (int32_t n : {int32_t{SymClear}, int32_t{SymHotHex}, int32_t{SymMapBorder}, int32_t{SymLegalMove},
                    int32_t{SymEngineering}, LineSymbol(LineKind::MinorRiver, 63)})
    EXPECT_STREQ(g.Sym.TerSymbols[static_cast<std::size_t>(n)].SymName, DescribeTerrainSymbol(n).Name) << n;
  EXPECT_EQ(std::string_view(g.Sym.UnitSymbols[USymSovietRabble].SymName), DescribeUnitSymbol(USymSovietRabble).Name);

  const std::array<int32_t, 4> cells = {22, 34, 50, 66};
  EXPECT_EQ(g.View.SymCell, cells);
  EXPECT_EQ(g.View.HexPixW[2], 48);
  EXPECT_EQ(g.View.HexPixH[2], 39);

  // The order file was taken, not the number order a missing or broken one falls back to.
  ASSERT_EQ(g.Sym.TerSymOrder.size(), static_cast<std::size_t>(TerrainSymbolCount));
  EXPECT_EQ(g.Sym.TerSymOrder[0], SymClear);
  EXPECT_EQ(g.Sym.TerSymOrder[1], SymFarmland);
  ASSERT_EQ(g.Sym.UnitSymOrder.size(), static_cast<std::size_t>(UnitSymbolCount));
  EXPECT_EQ(g.Sym.UnitSymOrder[0], UnitSymbol(1, UnitLook::HqFront) + 1);
}

TEST(DefaultSetLoad, TheTerrainDefinitionClassifiesAsThePlanSays) {
  ov::Game g;
  g.AppDir = RunDir();
  LoadingFrontend fe;
  ASSERT_TRUE(ov::ReadTerrainDef(g, fe));
  EXPECT_TRUE(fe.Boxes.empty());
  ASSERT_EQ(g.TerSymCount, TerrainSymbolCount);
  for (int32_t n = 0; n < TerrainSymbolCount; ++n) {
    const ov::TerSymRec& r = g.TerSymTable[static_cast<std::size_t>(n)];
    const TerrainSymbolInfo info = DescribeTerrainSymbol(n);
    EXPECT_EQ(r.TerType, info.TerType) << n;
    EXPECT_EQ(r.TerSideCount, std::popcount(info.Sides)) << n;
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(r.TerSide[d - 1], (info.Sides & SideBit(d)) ? 1 : 0) << n << " side " << d;
  }
}

}  // namespace
}  // namespace ovtest
