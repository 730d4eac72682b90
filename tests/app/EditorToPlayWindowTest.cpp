// A designer's round trip through the window alone: a battle built in the editor and saved,
// played for two side-turns, opened again in the editor (its counters drawn, its file
// untouched by the play), a unit's movement changed and saved, played again with that
// movement, and a quit whose save is cancelled keeping the program and the game.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "AddUnit.h"
#include "AppFixture.h"
#include "FileDialogAnswer.h"
#include "MapMouse.h"
#include "MapWindow.h"
#include "NewGame.h"
#include "NewMap.h"
#include "OVMsgBox.h"
#include "SelectTer.h"
#include "files/ScenarioFile.h"
#include "RecordingFrontend.h"
#include "rules/MoveRange.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace {

using apptest::ClickHex;
using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;
using ov::Cmd;

constexpr int32_t Cols = 14;
constexpr int32_t Rows = 12;
constexpr int32_t HexAt(int32_t row, int32_t col) { return row * Cols + col; }
constexpr int32_t TypeInfantry = 2;
const QString BattleName = "Bug Bend";
const QString GameQuestion = "Save the game in play before leaving it?";

// The regiment that marches, and the one the designer later makes stand.
constexpr int32_t MarchingHex = HexAt(4, 4);
constexpr int32_t StandingHex = HexAt(7, 4);
constexpr int32_t SovietHex = HexAt(5, 9);

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FilesUnder(const QString& folder) {
  QStringList files;
  for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) files << it.next();
  files.sort();
  return files;
}

using apptest::AnswerFileDialog;

void Choose(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// Opens the unit editor on hex and runs edit in it, then "Exit".
void EditUnitsAt(app::TOVMain& w, int32_t hex, const std::function<void(app::TAddUnit*)>& edit) {
  w.Action(Cmd::AddUnits)->trigger();
  bool opened = false;
  OnNextModal([&](QWidget* modal) {
    auto* d = qobject_cast<app::TAddUnit*>(modal);
    ASSERT_NE(d, nullptr);
    opened = true;
    edit(d);
    d->ExitBtn->click();
  });
  ClickHex(w, hex);
  EXPECT_TRUE(opened);
}

// A new foot regiment of side at hex, raised with the unit editor.
void RaiseRegiment(app::TOVMain& w, int32_t side, int32_t hex, const QString& name) {
  EditUnitsAt(w, hex, [&](app::TAddUnit* d) {
    d->AddBtn->click();
    (side == ov::SideGerman ? d->ASideBtn : d->BSideBtn)->click();
    d->SymName->selectAll();
    QTest::keyClick(d->SymName, Qt::Key_Delete);
    QTest::keyClicks(d->SymName, name);
    Choose(d->UntTypBox, d->UntTypBox->findData(TypeInfantry));
    EXPECT_EQ(d->MsgLbl->text(), "") << name.toStdString();
    EXPECT_EQ(d->MvpUD->value(), 6) << name.toStdString();
  });
}

// New Game of the battle, hot-seat, weather off.
void StartBattle(app::TOVMain& w) {
  app::TNewGame* d = w.NewGame;
  OnNextModal([d](QWidget*) {
    for (int row = 0; row < d->BtlGrid->rowCount(); ++row) {
      if (d->BtlGrid->item(row, 0)->text() == BattleName) d->BtlGrid->selectRow(row);
    }
    d->WthrOff->click();
    QTest::mouseClick(d->BeginGme, Qt::LeftButton);
  });
  w.Action(Cmd::NewGame)->trigger();
}

int32_t UnitNamed(const ov::Game& g, std::string_view name) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (ov::TextOf(g.Unit(n).Name) == name) return n;
  }
  return 0;
}

// The map's picture of hex's cell, with the hex in the middle of the window.
QImage PlayHexPicture(app::TOVMain& w, int32_t hex) {
  w.CenterOnHex(hex);
  w.DisplayMap();
  const int cell = w.Game().View.SymCell[static_cast<size_t>(w.Game().View.ZoomIdx)];
  return w.MapWin->Picture().copy(QRect(w.HexWindowPos(hex), QSize(cell, cell)));
}

TEST(EditorToPlayWindow, ABattleIsBuiltPlayedEditedPlayedAgainAndKeptWhenQuittingIsCancelled) {
  TempAppDir dir;
  apptest::AddDefaultSet(dir);
  auto w = MakeWindow(dir, QSize(1100, 760));
  w->show();
  w->SetProEditor(true);
  ov::Game& g = w->Game();
  g.Set.MsgDelay = 0;

  // Built: a new map, farmland with a wood, a regiment per side and a second German one.
  OnNextModal([](QWidget* modal) {
    auto* d = qobject_cast<app::TNewMap*>(modal);
    ASSERT_NE(d, nullptr);
    d->SNam->setText(BattleName);
    d->RowUpDn->setValue(Rows);
    d->ColUpDn->setValue(Cols);
    d->TrnUpDn->setValue(6);
    d->OKBtn->click();
  });
  w->Action(Cmd::CreateScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  w->Action(Cmd::FillPrimaryTerrain)->trigger();
  w->SelectTer->TerList->setCurrentRow(apptest::RowNamed(w->SelectTer->TerList, "Clear (Farmland)"));
  OnNextModal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
  ClickHex(*w, 0);
  w->Action(Cmd::PlacePrimaryTerrain)->trigger();
  w->SelectTer->TerList->setCurrentRow(apptest::RowNamed(w->SelectTer->TerList, "Light Forest"));
  ClickHex(*w, HexAt(2, 8));
  RaiseRegiment(*w, ov::SideGerman, MarchingHex, "1. Grenadier");
  RaiseRegiment(*w, ov::SideGerman, StandingHex, "2. Grenadier");
  RaiseRegiment(*w, ov::SideSoviet, SovietHex, "1st Rifle");
  const int32_t standing = UnitNamed(g, "2. Grenadier");
  ASSERT_NE(standing, 0);
  ASSERT_EQ(g.Unit(standing).Hex, StandingHex);

  const QString path = dir.Path() + "/Battles/BugBend.scn";
  AnswerFileDialog(path);
  w->Action(Cmd::SaveScenarioAs)->trigger();
  const QByteArray saved = FileBytes(path);
  ASSERT_FALSE(saved.isEmpty());

  // Played for two side-turns, one move in each.
  {
    apptest::ModalAnswerer answers(w->NewGame);
    StartBattle(*w);
    ASSERT_EQ(w->State(), ov::WindowState::Game);
    const int32_t first = g.Play.CurSide;
    for (int turn = 0; turn < 2; ++turn) {
      const int32_t to = apptest::SelectMovableUnit(*w);
      ASSERT_NE(to, ov::NoHex);
      const int32_t unit = g.Play.SelUnit;
      ClickHex(*w, to);
      EXPECT_EQ(g.Unit(unit).Hex, to);
      w->Action(Cmd::EndTurn)->trigger();
    }
    EXPECT_EQ(g.Play.CurTurn, 2);
    EXPECT_EQ(g.Play.CurSide, first);
  }

  // Opened again in the editor: the game's question is answered No, the scenario's file is
  // as it was saved, and the counters are drawn.
  QStringList asked;
  OnNextModal([&](QWidget* modal) {
    ASSERT_EQ(modal, w->MsgBox);
    asked << w->MsgBox->Label1->text();
    AnswerFileDialog(path);
    QTest::mouseClick(w->MsgBox->nobtn, Qt::LeftButton);
  });
  w->Action(Cmd::EditScenario)->trigger();
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  EXPECT_EQ(asked, QStringList{GameQuestion});
  EXPECT_EQ(FileBytes(path), saved) << "playing changed the scenario's file";
  EXPECT_EQ(g.Unit(standing).Hex, StandingHex);
  {
    ASSERT_EQ(g.View.UnitDisplay, 1);
    const QImage shown = PlayHexPicture(*w, StandingHex);
    w->Action(Cmd::UnitDisplay)->trigger();
    const QImage hidden = PlayHexPicture(*w, StandingHex);
    w->Action(Cmd::UnitDisplay)->trigger();
    EXPECT_NE(shown, hidden) << "no counter drawn in the editor";
    apptest::Screenshot(w.get(), "editor-to-play-reopened");
  }

  // The second regiment made to stand: a step down from 6 is 0; saved over the file.
  EditUnitsAt(*w, StandingHex, [&](app::TAddUnit* d) {
    ASSERT_EQ(d->Editor().Current(), standing);
    EXPECT_EQ(d->MvpUD->value(), 6);
    QTest::keyClick(d->MvpUD, Qt::Key_Down);
    EXPECT_EQ(d->MvpUD->value(), 0);
    EXPECT_EQ(d->MsgLbl->text(), "");
  });
  EXPECT_EQ(g.Unit(standing).BaseMP, 0);
  w->Action(Cmd::SaveScenario)->trigger();
  EXPECT_FALSE(g.View.ScenarioDirty);
  {
    ov::RecordingFrontend fe;
    const auto reread = ov::LoadScenarioFile(path.toStdString(), fe);
    ASSERT_TRUE(reread);
    const int32_t n = UnitNamed(*reread, "2. Grenadier");
    ASSERT_NE(n, 0);
    EXPECT_EQ(reread->Unit(n).BaseMP, 0);
  }

  // Played again: on the German side-turn the standing regiment shows no movement and
  // reaches nowhere, the marching one still marches.
  {
    apptest::ModalAnswerer answers(w->NewGame);
    StartBattle(*w);
    ASSERT_EQ(w->State(), ov::WindowState::Game);
    for (int i = 0; i < 2 && g.Play.CurSide != ov::SideGerman; ++i) w->Action(Cmd::EndTurn)->trigger();
    ASSERT_EQ(g.Play.CurSide, ov::SideGerman);
  }
  struct Case {
    const char* Name;
    int32_t Hex;
    QString Movement;
    bool Reaches;
  };
  for (const Case& c : {Case{"2. Grenadier", StandingHex, "Mov:0", false},
                        Case{"1. Grenadier", MarchingHex, "Mov:6", true}}) {
    ClickHex(*w, c.Hex);
    ASSERT_EQ(g.Play.SelUnit, UnitNamed(g, c.Name)) << c.Name;
    EXPECT_EQ(w->MovPnl->text(), c.Movement) << c.Name;
    if (!c.Reaches) apptest::Screenshot(w.get(), "editor-to-play-standing");
    const std::vector<int32_t> reach = ov::ReachedHexes(g);
    EXPECT_EQ(std::any_of(reach.begin(), reach.end(), [&c](int32_t h) { return h != c.Hex; }), c.Reaches)
        << c.Name;
  }
  const int32_t marching = UnitNamed(g, "1. Grenadier");
  const std::vector<int32_t> reach = ov::ReachedHexes(g);
  const auto away = std::find_if(reach.begin(), reach.end(), [](int32_t h) { return h != MarchingHex; });
  ASSERT_NE(away, reach.end());
  const int32_t to = *away;
  ClickHex(*w, to);
  ASSERT_EQ(g.Unit(marching).Hex, to);

  // Quit by File › Exit and by the window's close request: Yes to the game's question, then
  // Cancel in the file dialog keeps the program open with the game as it was and writes nothing.
  const QStringList files = FilesUnder(dir.Path());
  for (const bool byMenu : {true, false}) {
    QString question;
    bool fileDialog = false;
    OnNextModal([&](QWidget*) {
      question = w->MsgBox->Label1->text();
      OnNextModal([&](QWidget* modal) {
        fileDialog = qobject_cast<QFileDialog*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
      });
      QTest::mouseClick(w->MsgBox->yesbtn, Qt::LeftButton);
    });
    if (byMenu) {
      w->Action(Cmd::Exit)->trigger();
    } else {
      EXPECT_FALSE(w->close());
    }
    const char* way = byMenu ? "File > Exit" : "close request";
    EXPECT_EQ(question, GameQuestion) << way;
    EXPECT_TRUE(fileDialog) << way;
    EXPECT_TRUE(w->isVisible()) << way;
    EXPECT_EQ(w->State(), ov::WindowState::Game) << way;
    EXPECT_EQ(g.Play.GameActive, 1) << way;
    EXPECT_EQ(g.Unit(marching).Hex, to) << way;
    EXPECT_EQ(g.Unit(standing).BaseMP, 0) << way;
    EXPECT_EQ(FilesUnder(dir.Path()), files) << way;
  }
  // Still playable: the side-turn ends as usual.
  apptest::ModalAnswerer answers(nullptr);
  w->Action(Cmd::EndTurn)->trigger();
  EXPECT_EQ(g.Play.CurSide, ov::SideSoviet);
}

}  // namespace
