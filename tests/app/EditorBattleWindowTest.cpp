// A small battle made from nothing with the editor's own dialogs and clicks (ground, a river
// and a road across hexsides, two cities, a bridge, an airfield, a label, settings and
// victory hexes), saved, started with New Game and played for a side-turn; and the city,
// bridge and map text dialogs on their own.

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "AddBase.h"
#include "AddLocation.h"
#include "AppFixture.h"
#include "FileDialogAnswer.h"
#include "MapMouse.h"
#include "BattleGen.h"
#include "MapWindow.h"
#include "ModifyBattle.h"
#include "NewGame.h"
#include "NewMap.h"
#include "RecordingFrontend.h"
#include "SelectTer.h"
#include "SetVicHex.h"
#include "battles/CheckParts.h"
#include "files/ScenarioFile.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::AddDefaultSet;
using apptest::ClickHex;
using apptest::DragOver;
using apptest::Plain;
using apptest::RowNamed;
using apptest::OnNextModal;
using apptest::TempAppDir;
using ov::Cmd;
namespace defsym = ov::defsym;

constexpr int32_t BattleCols = 14;
constexpr int32_t BattleRows = 12;
constexpr int32_t BattleHexAt(int32_t row, int32_t col) { return row * BattleCols + col; }
// The river runs down between columns 6 and 7; the road crosses it along row 5.
constexpr int32_t RiverCol = 6;
constexpr int32_t RoadRow = 5;
constexpr int32_t WestCity = BattleHexAt(RoadRow, 3);
constexpr int32_t EastTown = BattleHexAt(RoadRow, 10);
constexpr int32_t BridgeWest = BattleHexAt(RoadRow, RiverCol);
constexpr int32_t BridgeEast = BattleHexAt(RoadRow, RiverCol + 1);
constexpr int32_t Airfield = BattleHexAt(2, 2);

// Chooses the palette's symbol named name.
void ChooseOnBattle(app::TSelectTer* palette, const QString& name) {
  const int row = RowNamed(palette->TerList, name);
  ASSERT_GE(row, 0) << name.toStdString();
  palette->TerList->setCurrentRow(row);
}

// Paints secondary symbol name over hexes with one stroke.
void PaintLine(app::TOVMain& w, const QString& name, const std::vector<int32_t>& hexes) {
  ChooseOnBattle(w.SelectTer, name);
  DragOver(w, hexes);
}

// Opens the city and bridge dialog on hex and runs act inside it.
void WithBaseDialog(app::TOVMain& w, int32_t hex, const std::function<void(app::TAddBase*)>& act) {
  bool opened = false;
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TAddBase*>(modal);
    ASSERT_NE(d, nullptr);
    opened = true;
    act(d);
  });
  ClickHex(w, hex);
  EXPECT_TRUE(opened);
}

void WithLabelDialog(app::TOVMain& w, int32_t hex, const std::function<void(app::TAddLocation*)>& act) {
  bool opened = false;
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TAddLocation*>(modal);
    ASSERT_NE(d, nullptr);
    opened = true;
    act(d);
  });
  ClickHex(w, hex);
  EXPECT_TRUE(opened);
}

using apptest::AnswerFileDialog;

QImage MapPicture(app::TOVMain& w) { return w.MapWin->grab().toImage(); }

// A unit of side at hex, named and drawn as infantry.
void PlaceInfantry(ov::Game& g, int32_t side, int32_t hex, const char* name) {
  const int32_t n = ov::AddUnit(g, side, 2, hex);
  ov::SetText(g.Unit(n).Name, name);
  g.Unit(n).Symbol = defsym::UnitSymbol(side, defsym::UnitLook::Infantry);
}

TEST(EditorBattleWindow, BuildsABattleFromNothingSavesItAndPlaysIt) {
  TempAppDir dir;
  AddDefaultSet(dir);
  auto w = MakeWindow(dir, QSize(1180, 820));
  w->SetProEditor(true);
  ov::Game& g = w->Game();

  // New map.
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TNewMap*>(modal);
    ASSERT_NE(d, nullptr);
    d->SNam->setText("Narew Crossing");
    d->RowUpDn->setValue(BattleRows);
    d->ColUpDn->setValue(BattleCols);
    d->TrnUpDn->setValue(10);
    d->OKBtn->click();
  });
  w->Action(Cmd::CreateScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  ASSERT_EQ(g.Hdr.HexCount, BattleRows * BattleCols);

  // Ground: farmland filled over the whole map, rough hills dragged and a forest clicked.
  w->Action(Cmd::FillPrimaryTerrain)->trigger();
  ChooseOnBattle(w->SelectTer, "Clear (Farmland)");
  OnNextModal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
  ClickHex(*w, 0);
  for (int32_t hex : {0, 77, BattleRows * BattleCols - 1}) EXPECT_EQ(g.Hex(hex).TerPrime, defsym::SymFarmland) << hex;
  w->Action(Cmd::PlacePrimaryTerrain)->trigger();
  ChooseOnBattle(w->SelectTer, "Rough (Hills)");
  DragOver(*w, {BattleHexAt(8, 2), BattleHexAt(8, 3), BattleHexAt(9, 3), BattleHexAt(9, 4)});
  for (int32_t hex : {BattleHexAt(8, 2), BattleHexAt(8, 3), BattleHexAt(9, 3), BattleHexAt(9, 4)})
    EXPECT_EQ(g.Hex(hex).TerPrime, defsym::SymHills);
  ChooseOnBattle(w->SelectTer, "Light Forest");
  ClickHex(*w, BattleHexAt(2, 11));
  EXPECT_EQ(g.Hex(BattleHexAt(2, 11)).TerPrime, defsym::SymLightForest);

  // A river down the hexsides between two columns, marked in the hexes on both banks, and a
  // road along a row that crosses it.
  w->Action(Cmd::PlaceSecondaryTerrain)->trigger();
  std::vector<int32_t> west, east, road;
  for (int32_t r = 0; r < BattleRows; ++r) {
    west.push_back(BattleHexAt(r, RiverCol));
    east.push_back(BattleHexAt(r, RiverCol + 1));
  }
  for (int32_t c = 1; c <= 12; ++c) road.push_back(BattleHexAt(RoadRow, c));
  PaintLine(*w, "Major River 3", west);
  PaintLine(*w, "Major River 6", east);
  PaintLine(*w, "Major Road 3-6", road);
  apptest::ScreenshotWith(w.get(), w->SelectTer, "editor-battle-1-river-road");
  // The bridge's picture over the crossing, in both hexes.
  ChooseOnBattle(w->SelectTer, "Road Bridge 3 (E)");
  ClickHex(*w, BridgeWest);
  ChooseOnBattle(w->SelectTer, "Road Bridge 6 (W)");
  ClickHex(*w, BridgeEast);
  EXPECT_NE(g.Hex(BridgeWest).TerLayer[2], ov::NoHex);

  // Two cities: a city with its victory points, and a town chosen by its own symbol.
  w->Action(Cmd::AddCities)->trigger();
  EXPECT_EQ(g.View.EditorMode, 6);
  EXPECT_EQ(w->StatusText(), "Cities");
  EXPECT_FALSE(w->SelectTer->isVisible());
  WithBaseDialog(*w, WestCity, [](app::TAddBase* d) {
    EXPECT_EQ(d->windowTitle(), "Editor: Cities");
    EXPECT_TRUE(d->AddBtn->isEnabled());
    EXPECT_FALSE(d->RemBtn->isEnabled());
    EXPECT_FALSE(d->TypeBox->isEnabled());
    EXPECT_TRUE(d->SymName->text().isEmpty());
    d->AddBtn->click();
    EXPECT_EQ(d->SymName->text(), "New City");
    EXPECT_EQ(d->SymName->selectedText(), "New City") << "typing replaces the offered name";
    EXPECT_TRUE(d->CtyBtn->isChecked());
    EXPECT_EQ(d->SymNamPan->text(), "City");
    EXPECT_TRUE(d->TypeBox->isEnabled());
    EXPECT_FALSE(d->SidesBox->isEnabled());
    QTest::keyClicks(d->SymName, "Rozan");
    EXPECT_EQ(d->SymName->text(), "Rozan");
    d->VPUpDn->setValue(10);
    EXPECT_EQ(d->VPLbl->text(), "Victory Points: 10");
    apptest::Screenshot(d, "editor-battle-2-city");
    d->ExitBtn->click();
  });
  WithBaseDialog(*w, EastTown, [](app::TAddBase* d) {
    d->AddBtn->click();
    d->SymName->setText("Pultusk");
    d->TwnBtn->click();
    d->SplyBox->click();
    d->TerList->setCurrentRow(RowNamed(d->TerList, "Town"));
    d->VPUpDn->setValue(5);
    d->ExitBtn->click();
  });
  ASSERT_EQ(g.CityCount, 2);
  EXPECT_EQ(ov::TextOf(g.City(1).Name), "Rozan");
  EXPECT_EQ(g.City(1).CityKind, 1);
  EXPECT_EQ(g.City(1).CitySym, defsym::SymCity);
  EXPECT_EQ(g.Hex(WestCity).CityIdx, 1);
  EXPECT_EQ(g.Hex(WestCity).HexVP, 10);
  EXPECT_EQ(g.City(2).CityKind, 2);
  EXPECT_EQ(g.City(2).Festung, 1);
  EXPECT_EQ(g.City(2).CitySym, defsym::SymTown);
  EXPECT_EQ(g.Hex(EastTown).HexVP, 5);
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Add/Modify Cities\tCtrl+Z");
  // Opened again, the town shows what it is; closed by its window button nothing changes.
  WithBaseDialog(*w, EastTown, [](app::TAddBase* d) {
    EXPECT_EQ(d->SymName->text(), "Pultusk");
    EXPECT_TRUE(d->TwnBtn->isChecked());
    EXPECT_TRUE(d->SplyBox->isChecked());
    EXPECT_EQ(d->TerList->currentItem()->text(), "Town");
    EXPECT_FALSE(d->AddBtn->isEnabled());
    EXPECT_TRUE(d->RemBtn->isEnabled());
    d->SymName->setText("Nowhere");
    d->reject();
  });
  EXPECT_EQ(ov::TextOf(g.City(2).Name), "Pultusk");
  // A third city, removed again, and the removal taken back and given again.
  WithBaseDialog(*w, BattleHexAt(9, 11), [](app::TAddBase* d) {
    d->AddBtn->click();
    d->ExitBtn->click();
  });
  ASSERT_EQ(g.CityCount, 3);
  WithBaseDialog(*w, BattleHexAt(9, 11), [](app::TAddBase* d) { d->RemBtn->click(); });
  EXPECT_EQ(g.CityCount, 2);
  EXPECT_EQ(g.Hex(BattleHexAt(9, 11)).CityIdx, 0);
  w->Action(Cmd::EditorUndo)->trigger();
  EXPECT_EQ(g.CityCount, 3);
  EXPECT_EQ(g.Hex(BattleHexAt(9, 11)).CityIdx, 3);
  w->Action(Cmd::EditorRedo)->trigger();
  EXPECT_EQ(g.CityCount, 2);

  // The bridge: a record in each hex, spanning the river's hexside.
  w->Action(Cmd::AddBridges)->trigger();
  EXPECT_EQ(w->StatusText(), "Add/Modify Bridges");
  for (auto [hex, side] : {std::pair{BridgeWest, 3}, std::pair{BridgeEast, 6}}) {
    WithBaseDialog(*w, hex, [side = side, hex = hex](app::TAddBase* d) {
      EXPECT_EQ(d->windowTitle(), "Editor: Bridges");
      // The dialog opens on the bridge the hex draws, and "Add" makes that one.
      const QString drawn = hex == BridgeWest ? "Road Bridge 3 (E)" : "Road Bridge 6 (W)";
      EXPECT_EQ(d->SymNamPan->text(), drawn);
      d->AddBtn->click();
      EXPECT_EQ(d->SymName->text(), "Bridge");
      EXPECT_FALSE(d->TypeBox->isEnabled());
      EXPECT_TRUE(d->SidesBox->isEnabled());
      EXPECT_EQ(d->SymNamPan->text(), drawn);
      for (int s = 1; s <= 6; ++s) EXPECT_EQ(d->Sides[static_cast<size_t>(s - 1)]->isChecked(), s == side) << s;
      d->SymName->setText("Narew Bridge");
      if (hex == BridgeWest) apptest::Screenshot(d, "editor-battle-3-bridge");
      d->ExitBtn->click();
    });
  }
  ASSERT_EQ(g.CityCount, 4);
  EXPECT_EQ(g.City(3).CityKind, 3);
  EXPECT_EQ(g.City(3).CitySide[2], 1);
  EXPECT_EQ(g.City(3).CitySideCount, 1);
  EXPECT_EQ(g.Hex(BridgeWest).Bridge, 3);
  EXPECT_EQ(g.Hex(BridgeEast).Bridge, 4);
  w->Action(Cmd::AddRailBridges)->trigger();
  WithBaseDialog(*w, BridgeWest, [](app::TAddBase* d) {
    EXPECT_EQ(d->windowTitle(), "Editor Rail Bridges");
    EXPECT_TRUE(d->SymName->text().isEmpty());  // the road bridge is not a rail bridge
    EXPECT_EQ(d->Note->text(), "The hex shows a road bridge: Add/Modify Bridges makes its record.");
    d->reject();
  });

  // An airfield.
  w->Action(Cmd::AddAirFields)->trigger();
  ClickHex(*w, Airfield);
  EXPECT_EQ(g.Hex(Airfield).AirField, 1);

  // A label over the city, larger and above it at the second zoom level.
  w->Action(Cmd::MapTextEdit)->trigger();
  EXPECT_EQ(g.View.EditorMode, 4);
  EXPECT_EQ(w->StatusText(), "Add/Modify Map Text");
  WithLabelDialog(*w, WestCity, [](app::TAddLocation* d) {
    EXPECT_EQ(d->windowTitle(), "Editor: Map Text");
    EXPECT_FALSE(d->RemveBtn->isEnabled());
    EXPECT_FALSE(d->LocText->isEnabled());
    d->NewBtn->click();
    EXPECT_EQ(d->LocText->text(), "Map Text");
    EXPECT_EQ(d->TSze[0]->text(), "8 pt");
    EXPECT_EQ(d->TSze[3]->text(), "20 pt");
    EXPECT_EQ(d->OriBox->title(), "Level 1 Orientation");
    EXPECT_TRUE(d->Places->button(1)->isChecked());
    EXPECT_TRUE(d->RemveBtn->isEnabled());
    QTest::keyClicks(d->LocText, "Rozan");
    d->LocText->selectAll();
    QTest::keyClicks(d->LocText, "ROZAN");
    EXPECT_FALSE(d->RemveBtn->isEnabled());  // what was typed is kept or left, not removed
    d->TxtBld->click();
    d->ClrBox->setCurrentIndex(0);  // "White"
    d->FSzePan[1]->click();
    EXPECT_EQ(d->OriBox->title(), "Level 2 Orientation");
    d->Places->button(2)->click();  // "Upper Center" at level 2 only
    d->UpDown[2]->setValue(18);
    EXPECT_EQ(d->OriBox->title(), "Level 3 Orientation");
    EXPECT_EQ(d->TSze[2]->text(), "18 pt");
    EXPECT_EQ(d->TxtSample->text(), "ROZAN");
    apptest::Screenshot(d, "editor-battle-4-label");
    d->ExitBtn->click();
  });
  ASSERT_EQ(g.MapTextCount, 1);
  const ov::MapTextRec& label = g.MapText(1);
  EXPECT_EQ(ov::TextOf(label.Text), "ROZAN");
  EXPECT_EQ(label.Hex, WestCity);
  EXPECT_EQ(g.Hex(WestCity).MapTextIdx, 1);
  EXPECT_EQ(label.TextStyle, 9 + 16);
  EXPECT_EQ(label.Colour, 0xFFFFFF);
  EXPECT_EQ(label.LevelSize[2], 18);
  EXPECT_EQ(label.LevelPos[0], 1);
  EXPECT_EQ(label.LevelPos[1], 2);

  // The label is drawn at every zoom level: the map differs where map text is switched off.
  for (int32_t zoom = 0; zoom <= 3; ++zoom) {
    w->SetZoom(zoom);
    const QImage with = MapPicture(*w);
    w->Action(Cmd::MapText)->trigger();
    const QImage without = MapPicture(*w);
    w->Action(Cmd::MapText)->trigger();
    EXPECT_NE(with, without) << "zoom " << zoom;
    apptest::Screenshot(w.get(), QString("editor-battle-5-zoom%1").arg(zoom));
  }
  w->SetZoom(2);

  // Settings and victory hexes.
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TModifyBattle*>(modal);
    ASSERT_NE(d, nullptr);
    d->TrnUpDn->setValue(6);
    d->History->setPlainText("Hold the Narew crossing.");
    d->OKBtn->click();
  });
  w->Action(Cmd::ScenarioSettings)->trigger();
  EXPECT_EQ(g.Hdr.MaxTurns, 6);
  w->Action(Cmd::SetHexValue)->trigger();
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TSetVicHex*>(modal);
    ASSERT_NE(d, nullptr);
    d->UpDown1->setValue(3);
    d->Exit->click();
  });
  ClickHex(*w, BridgeEast);
  EXPECT_EQ(g.Hex(BridgeEast).HexVP, 3);

  // The unit editor is not part of this tool set: the forces are placed through the core.
  PlaceInfantry(g, 1, BattleHexAt(4, 4), "1. Grenadier");
  PlaceInfantry(g, 1, BattleHexAt(6, 4), "2. Grenadier");
  PlaceInfantry(g, 2, BattleHexAt(4, 9), "1st Rifle");
  PlaceInfantry(g, 2, BattleHexAt(6, 9), "2nd Rifle");
  w->DisplayMap();
  apptest::Screenshot(w.get(), "editor-battle-6-built");

  // The battle passes the checks of its cities, bridges and labels, and is saved.
  ov::BattleProblems problems;
  ov::check::Cities(g, problems);
  ov::check::Bridges(g, problems);
  ov::check::Labels(g, problems);
  for (const auto& p : problems) ADD_FAILURE() << p.Text;
  const QString path = dir.Path() + "/Battles/Narew.scn";
  AnswerFileDialog(path);
  w->Action(Cmd::SaveScenarioAs)->trigger();
  ASSERT_TRUE(QFile::exists(path));
  ov::RecordingFrontend fe;
  auto saved = ov::LoadScenarioFile(path.toStdString(), fe);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->CityCount, 4);
  EXPECT_EQ(ov::TextOf(saved->MapText(1).Text), "ROZAN");

  // New Game starts it; the Soviet side moves first and ends its side-turn.
  g.Set.MsgDelay = 0;
  apptest::ModalAnswerer answers(w->NewGame);
  app::TNewGame* d = w->NewGame;
  OnNextModal([d](QWidget*) {
    for (int row = 0; row < d->BtlGrid->rowCount(); ++row) {
      if (d->BtlGrid->item(row, 0)->text() == "Narew Crossing") d->BtlGrid->selectRow(row);
    }
    d->WthrOff->click();
    QTest::mouseClick(d->BeginGme, Qt::LeftButton);
  });
  w->Action(Cmd::NewGame)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Game);
  EXPECT_EQ(ov::TextOf(g.Hdr.ScenarioName), "Narew Crossing");
  EXPECT_EQ(g.MapTextCount, 1);
  EXPECT_EQ(g.Play.CurSide, 2);
  const int32_t to = apptest::SelectMovableUnit(*w);
  ASSERT_NE(to, ov::NoHex);
  const int32_t unit = g.Play.SelUnit;
  ClickHex(*w, to);
  EXPECT_EQ(g.Unit(unit).Hex, to);
  apptest::Screenshot(w.get(), "editor-battle-7-played");
  w->Action(Cmd::EndTurn)->trigger();
  EXPECT_EQ(g.Play.CurSide, 1);
  EXPECT_EQ(g.Play.GameActive, 1);
}

// Names longer than the dialogs take are cut as they are typed, numbers are held within their
// ranges, and a full table says so instead of adding.
TEST(EditorBattleWindow, PlaceDialogsCutLongNamesHoldTheirRangesAndSayWhenTheMapIsFull) {
  TempAppDir dir;
  AddDefaultSet(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  ov::Game& g = w->Game();
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TNewMap*>(modal);
    ASSERT_NE(d, nullptr);
    d->SNam->setText("Limits");
    d->RowUpDn->setValue(10);
    d->ColUpDn->setValue(10);
    d->OKBtn->click();
  });
  w->Action(Cmd::CreateScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);

  w->Action(Cmd::AddCities)->trigger();
  WithBaseDialog(*w, 11, [](app::TAddBase* d) {
    d->AddBtn->click();
    d->SymName->selectAll();
    QTest::keyClicks(d->SymName, "Nowy Dwor Mazowiecki Fortress");
    EXPECT_EQ(d->SymName->text(), "Nowy Dwor Mazowiecki For");
    d->VPUpDn->setValue(250);
    EXPECT_EQ(d->VPUpDn->value(), 200);
    EXPECT_EQ(d->VPUpDn->toolTip(), "From 0 to 200");
    d->VPUpDn->setValue(-3);
    EXPECT_EQ(d->VPUpDn->value(), 0);
    d->ExitBtn->click();
  });
  ASSERT_EQ(g.CityCount, 1);
  EXPECT_EQ(ov::TextOf(g.City(1).Name), "Nowy Dwor Mazowiecki For");

  w->Action(Cmd::MapTextEdit)->trigger();
  WithLabelDialog(*w, 11, [](app::TAddLocation* d) {
    d->NewBtn->click();
    d->LocText->selectAll();
    QTest::keyClicks(d->LocText, "Nowy Dwor Mazowiecki Fortress");
    EXPECT_EQ(d->LocText->text(), "Nowy Dwor Mazowiecki");
    d->UpDown[3]->setValue(300);
    EXPECT_EQ(d->UpDown[3]->value(), 255);
    d->UpDown[0]->setValue(-1);
    EXPECT_EQ(d->UpDown[0]->value(), 0);
    d->ExitBtn->click();
  });
  ASSERT_EQ(g.MapTextCount, 1);
  EXPECT_EQ(ov::TextOf(g.MapText(1).Text), "Nowy Dwor Mazowiecki");
  EXPECT_EQ(g.MapText(1).LevelSize[3], 255);
  EXPECT_EQ(g.MapText(1).LevelSize[0], 0);

  // A map whose tables are full: "Add" says so and nothing is added.
  g.CityCount = ov::MaxCities;
  g.MapTextCount = ov::MaxMapTexts;
  w->Action(Cmd::AddCities)->trigger();
  WithBaseDialog(*w, 12, [](app::TAddBase* d) {
    d->AddBtn->click();
    EXPECT_EQ(d->Note->text(), "The map holds 300 cities and bridges, the most it can.");
    EXPECT_FALSE(d->RemBtn->isEnabled());
    d->ExitBtn->click();
  });
  EXPECT_EQ(g.CityCount, ov::MaxCities);
  EXPECT_EQ(g.Hex(12).CityIdx, 0);
  w->Action(Cmd::MapTextEdit)->trigger();
  WithLabelDialog(*w, 12, [](app::TAddLocation* d) {
    d->NewBtn->click();
    EXPECT_EQ(d->Note->text(), "The map holds 50 labels, the most it can.");
    EXPECT_FALSE(d->LocText->isEnabled());
    d->ExitBtn->click();
  });
  EXPECT_EQ(g.MapTextCount, ov::MaxMapTexts);
  EXPECT_EQ(g.Hex(12).MapTextIdx, 0);
}

}  // namespace
