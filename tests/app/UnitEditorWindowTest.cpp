// The editor's units driven through the window: a small force raised for each side with the
// unit editor (an HQ tree of three levels with a leader, an air wing, a reinforcement for
// turn 3), organised, moved and taken out of play on the map, saved, and played until the
// reinforcement arrives.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "AddUnit.h"
#include "AppFixture.h"
#include "MapMouse.h"
#include "ArmyGroups.h"
#include "EdtUnt.h"
#include "FactionOB.h"
#include "ListGrid.h"
#include "MapWindow.h"
#include "NewGame.h"
#include "OVMsgBox.h"
#include "battles/BattleCheck.h"
#include "editor/UnitEdit.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::Plain;
using apptest::TempAppDir;
using ov::Cmd;

constexpr int32_t EditorTypeInfantry = 2;
constexpr int32_t SizeArmy = 3, SizeCorps = 4, SizeDivision = 5, SizeRegiment = 7;

// Runs action on the next modal dialog of type T, from inside its event loop.
template <typename T>
void OnModal(std::function<void(T*)> action) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if ((modal == nullptr || !modal->isVisible()) && clock->elapsed() < 5000) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    ASSERT_NE(modal, nullptr);
    action(modal);
  });
  timer->start(5);
}

void ClickHex(app::TOVMain& w, int32_t hex, Qt::MouseButton button = Qt::LeftButton) {
  w.CenterOnHex(hex);
  const int cell = w.Game().View.SymCell[static_cast<size_t>(w.Game().View.ZoomIdx)];
  const QPoint at = w.HexWindowPos(hex) + QPoint(cell / 2, cell / 2);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(at), QPointF(w.MapWin->mapToGlobal(at)), button,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.MapWin, &e);
  }
}

// An empty hex a foot unit of side may stand on, away from every unit, from side's own map
// edge inwards, none of those in taken.
int32_t FreeHex(const ov::Game& g, int32_t side, std::vector<int32_t>& taken) {
  ov::UnitRec probe{};
  probe.Side = side;
  probe.UnitType = EditorTypeInfantry;
  probe.UnitClass = 1;
  const int32_t cols = g.Hdr.MapCols;
  for (int32_t i = 3; i < cols - 3; ++i) {
    const int32_t col = side == ov::SideGerman ? i : cols - 1 - i;
    for (int32_t row = 3; row < g.Hdr.MapRows - 3; ++row) {
      const int32_t hex = row * cols + col;
      if (std::find(taken.begin(), taken.end(), hex) != taken.end()) continue;
      if (!ov::PlacementProblem(g, probe, hex).empty() || ov::HexCity(g, hex) != 0) continue;
      bool alone = g.Hex(hex).UnitCnt == 0 && ov::ReinforcementsAt(g, hex).empty();
      for (int32_t d = 1; d <= 6 && alone; ++d) {
        const int32_t n = ov::ListNeighbours(g, hex)[static_cast<size_t>(d)];
        alone = n != ov::NoHex && g.Hex(n).UnitCnt == 0 && std::find(taken.begin(), taken.end(), n) == taken.end();
      }
      if (!alone) continue;
      taken.push_back(hex);
      return hex;
    }
  }
  ADD_FAILURE() << "no free hex for side " << side;
  return ov::NoHex;
}

void ChooseInEditor(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  emit box->activated(index);
}

void Rename(QLineEdit* edit, const QString& name) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, name);
}

// In the unit editor: a new unit, named, of a type, size and side, in a group typed or chosen.
void AddUnit(app::TAddUnit* d, int32_t side, const QString& name, int32_t type, int32_t size, const QString& group) {
  d->AddBtn->click();
  ASSERT_EQ(d->MsgLbl->text(), "");
  if (d->UnitGroup->currentIndex() != 0 && (side == 1 ? !d->ASideBtn->isChecked() : !d->BSideBtn->isChecked())) {
    // A copy from the other side is offered the way out of that side's formation.
    QString asked;
    apptest::OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<app::TOVMsgBox*>(modal);
      ASSERT_NE(box, nullptr);
      asked = box->Label1->text();
      QTest::mouseClick(box->yesbtn, Qt::LeftButton);
    });
    (side == 1 ? d->ASideBtn : d->BSideBtn)->click();
    EXPECT_TRUE(asked.contains("Take it out of that group")) << asked.toStdString();
    EXPECT_EQ(d->UnitGroup->currentIndex(), 0);
    apptest::Screenshot(d, "unit-editor-side-changed");
  } else {
    (side == 1 ? d->ASideBtn : d->BSideBtn)->click();
  }
  ASSERT_EQ(d->MsgLbl->text(), "");
  // The side's own picture, whatever side the copied unit was.
  EXPECT_TRUE(d->SymNamPan->text().startsWith(side == 1 ? "German" : "Soviet")) << d->SymNamPan->text().toStdString();
  Rename(d->SymName, name);
  ChooseInEditor(d->UntTypBox, d->UntTypBox->findData(type));
  ChooseInEditor(d->UntSzeBox, size - 1);
  if (type == ov::TypeHQ) {
    // The HQ's picture shows the echelon chosen.
    const char* echelon = size <= 2 ? (side == 1 ? "Army Group" : "Front") : size == SizeArmy ? "Army"
                          : size == SizeCorps ? "Corps" : "Division";
    EXPECT_EQ(d->SymNamPan->text(), QString("%1 HQ %2").arg(side == 1 ? "German" : "Soviet", echelon));
  }
  const int item = d->UnitGroup->findText(group, Qt::MatchEndsWith);
  if (item > 0) {
    ChooseInEditor(d->UnitGroup, item);
  } else {
    d->UnitGroup->setEditText(group);
  }
  ASSERT_EQ(d->MsgLbl->text(), "");
}

// Opens the unit editor of mode on hex and runs edit in it, then "Exit".
void EditAt(app::TOVMain& w, Cmd mode, int32_t hex, const std::function<void(app::TAddUnit*)>& edit) {
  w.Action(mode)->trigger();
  OnModal<app::TAddUnit>([&](app::TAddUnit* d) {
    edit(d);
    d->ExitBtn->click();
  });
  ClickHex(w, hex);
}

int32_t EditorUnitNamed(const ov::Game& g, std::string_view name) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    if (ov::TextOf(g.Unit(n).Name) == name) return n;
  }
  return 0;
}

int RowOf(QTableWidget* grid, const QString& group) {
  for (int r = 0; r < grid->rowCount(); ++r) {
    if (grid->item(r, 0)->text().trimmed() == group) return r;
  }
  return -1;
}

struct Force {
  int32_t Side;
  QString Corps, Division, Regiment, Wing, Reinforcement;
  int32_t AirType, AirClass;
  int32_t TopSize;  // the Soviet side's compressed command leaves out its corps: an army leads it
  int32_t HQHex = ov::NoHex, FrontHex = ov::NoHex, AirHex = ov::NoHex, EntryHex = ov::NoHex, SpareHex = ov::NoHex;
};

TEST(UnitEditorWindow, RaisesOrganisesAndPlaysAForceForEachSide) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir, QSize(1100, 760));
  w->SetProEditor(true);
  ASSERT_TRUE(w->EditScenario(path));
  const ov::Game& g = w->Game();
  const int32_t unitsBefore = g.UnitCount;

  Force forces[] = {
      {1, "XX Korps", "7 Division", "Kampfgruppe", "JG 51", "Ersatz Rgt", 28, ov::ClassLuftwaffe, SizeCorps},
      {2, "65 Army", "44 Rifle Div", "Guards Rgt", "6 IAK", "Reserve Rgt", 39, ov::ClassSovietAir, SizeArmy},
  };
  std::vector<int32_t> taken;
  for (Force& f : forces) {
    f.HQHex = FreeHex(g, f.Side, taken);
    f.FrontHex = FreeHex(g, f.Side, taken);
    f.AirHex = FreeHex(g, f.Side, taken);
    f.EntryHex = FreeHex(g, f.Side, taken);
    f.SpareHex = FreeHex(g, f.Side, taken);
  }

  for (Force& f : forces) {
    // Three HQs in one stack, each with a group of its own; the corps HQ leads with +2.
    int step = 0;
    for (const auto& [name, size] :
         {std::pair{f.Corps, f.TopSize}, std::pair{f.Division, SizeDivision}, std::pair{f.Regiment, SizeRegiment}}) {
      EditAt(*w, Cmd::AddUnits, f.HQHex, [&, name = name, size = size](app::TAddUnit* d) {
        EXPECT_EQ(d->windowTitle(), "Editor: Units");
        EXPECT_EQ(d->UdxLbl->text(), QString("Unit: %1/%2").arg(step == 0 ? 0 : 1).arg(step));
        AddUnit(d, f.Side, name + " HQ", ov::TypeHQ, size, name);
        EXPECT_TRUE(d->HQActUD->isEnabled());
        if (step == 0) d->LdrUD->setValue(2);
        if (f.Side == 2 && step == 2) apptest::Screenshot(d, "unit-editor");
      });
      ++step;
    }
    EXPECT_EQ(g.Hex(f.HQHex).UnitCnt, 3);
    // A regiment at the front, in the regiment's group chosen from the list.
    EditAt(*w, Cmd::AddUnits, f.FrontHex, [&](app::TAddUnit* d) {
      AddUnit(d, f.Side, f.Regiment + " Inf", EditorTypeInfantry, SizeRegiment, f.Regiment);
    });
    // An air wing on an airfield laid for it; the class first, then the type.
    w->Action(Cmd::AddAirFields)->trigger();
    ClickHex(*w, f.AirHex);
    ASSERT_EQ(g.Hex(f.AirHex).AirField, 1);
    EditAt(*w, Cmd::AddUnits, f.AirHex, [&](app::TAddUnit* d) {
      AddUnit(d, f.Side, f.Wing, EditorTypeInfantry, SizeRegiment, f.Division);
      ChooseInEditor(d->UntClsBox, f.AirClass - 1);
      EXPECT_EQ(d->ATKUD->prefix(), "AtA: ");
      ChooseInEditor(d->UntTypBox, d->UntTypBox->findData(f.AirType));
      d->MvpUD->setValue(30);
      EXPECT_EQ(d->MvpUD->value(), 30);
      EXPECT_EQ(d->MsgLbl->text(), "");
    });
    // A reinforcement entering on turn 3: the copy of the air wing could not enter a plain
    // hex, so the latest unit that can is copied.
    EditAt(*w, Cmd::AddReinforcements, f.EntryHex, [&](app::TAddUnit* d) {
      EXPECT_EQ(d->windowTitle(), "Editor: Reinforcements");
      EXPECT_EQ(d->UdxLbl->text(), "Unit: 0/0");
      AddUnit(d, f.Side, f.Reinforcement, EditorTypeInfantry, SizeRegiment, f.Regiment);
      EXPECT_TRUE(d->AtrnUD->isEnabled());
      d->AtrnUD->setValue(1);
      EXPECT_EQ(d->AtrnUD->value(), 2);  // never on the first turn
      d->AtrnUD->setValue(3);
      if (f.Side == 1) apptest::Screenshot(d, "unit-editor-reinforcement");
    });
    const int32_t r = EditorUnitNamed(g, f.Reinforcement.toStdString());
    ASSERT_NE(r, 0);
    EXPECT_EQ(g.Unit(r).EntryTurn, 3);
    EXPECT_EQ(g.Unit(r).Status, ov::StReinforcement);
    EXPECT_EQ(g.Hex(f.EntryHex).UnitCnt, 0);
    // A spare unit, taken out of play again from the map.
    EditAt(*w, Cmd::AddUnits, f.SpareHex, [&](app::TAddUnit* d) {
      AddUnit(d, f.Side, "Spare", EditorTypeInfantry, SizeRegiment, f.Regiment);
    });
  }
  EXPECT_EQ(g.UnitCount, unitsBefore + 2 * 7);
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Add/Modify Units\tCtrl+Z");

  // A refused change inside the editor: a German unit cannot join a Soviet group.
  EditAt(*w, Cmd::AddUnits, forces[0].FrontHex, [&](app::TAddUnit* d) {
    const int item = d->UnitGroup->findText("SOV " + forces[1].Regiment);
    ASSERT_GT(item, 0);
    ChooseInEditor(d->UnitGroup, item);
    EXPECT_TRUE(d->MsgLbl->text().contains("that group is the other side's")) << d->MsgLbl->text().toStdString();
    EXPECT_EQ(d->UnitGroup->currentText(), "GER " + forces[0].Regiment);
    apptest::Screenshot(d, "unit-editor-refusal");
  });

  // The organisation: division under corps, regiment under division, for each side.
  OnModal<app::TArmyGroups>([&](app::TArmyGroups* d) {
    for (const Force& f : forces) {
      (f.Side == 1 ? d->GerArmy : d->SovArmy)->click();
      EXPECT_EQ(d->InfoPnl->text(), "Select HQ To Set");
      QTableWidget* grid = d->OBSrcGrd;
      d->RowClicked(RowOf(grid, f.Division));
      EXPECT_EQ(d->InfoPnl->text(), "Select Command HQ");
      d->RowClicked(RowOf(grid, f.Corps));
      d->RowClicked(RowOf(grid, f.Regiment));
      d->RowClicked(RowOf(grid, f.Division));
      const int div = RowOf(grid, f.Division);
      const int reg = RowOf(grid, f.Regiment);
      ASSERT_GE(div, 0);
      EXPECT_EQ(reg, div + 1);
      EXPECT_EQ(grid->item(div, 0)->text(), QString(12, ' ') + f.Division);
      EXPECT_EQ(grid->item(div, 1)->text(), "Division");
      EXPECT_EQ(grid->item(div, 2)->text(), f.Corps);
      EXPECT_EQ(grid->item(reg, 2)->text(), f.Division);
      // The corps under its own regiment would command itself.
      d->RowClicked(RowOf(grid, f.Corps));
      d->RowClicked(RowOf(grid, f.Regiment));
      EXPECT_TRUE(d->InfoPnl->text().contains("is under")) << d->InfoPnl->text().toStdString();
      EXPECT_EQ(grid->item(RowOf(grid, f.Corps), 2)->text(), "-");
      apptest::Screenshot(d, f.Side == 1 ? "army-groups-german" : "army-groups-soviet");
    }
    // Every group: a new one added, renamed and removed again.
    d->AllArmy->click();
    EXPECT_EQ(d->windowTitle(), "Editor: All Groups");
    const int groups = d->OBSrcGrd->rowCount();
    d->AddBtn->click();
    EXPECT_EQ(d->EdtBox->text(), "New Group");
    d->AddBtn->click();
    ASSERT_EQ(d->OBSrcGrd->rowCount(), groups + 1);
    d->RowClicked(groups);
    EXPECT_TRUE(d->RemBtn->isEnabled());
    Rename(d->EdtBox, "Reserve");
    EXPECT_EQ(d->OBSrcGrd->item(groups, 0)->text(), "Reserve");
    apptest::Screenshot(d, "army-groups-all");
    d->RemBtn->click();
    EXPECT_EQ(d->OBSrcGrd->rowCount(), groups);
    d->RowClicked(RowOf(d->OBSrcGrd, forces[0].Corps));
    EXPECT_FALSE(d->RemBtn->isEnabled());
    d->ExitBtn->click();
  });
  w->Action(Cmd::SetOrganization)->trigger();
  for (const Force& f : forces) {
    const int32_t corps = g.Unit(EditorUnitNamed(g, (f.Corps + " HQ").toStdString())).Group;
    const int32_t division = g.Unit(EditorUnitNamed(g, (f.Division + " HQ").toStdString())).Group;
    const int32_t regiment = g.Unit(EditorUnitNamed(g, (f.Regiment + " HQ").toStdString())).Group;
    EXPECT_EQ(g.Group(division).ParentGroup, corps);
    EXPECT_EQ(g.Group(regiment).ParentGroup, division);
    EXPECT_EQ(g.Group(regiment).GroupSide, f.Side);
  }
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Set Organization\tCtrl+Z");

  // Move Units: the HQ stack lifted and put down elsewhere in its order; onto the enemy refused.
  std::vector<int32_t> more = taken;
  const int32_t newHQHex = FreeHex(g, 1, more);
  w->Action(Cmd::PlaceUnits)->trigger();
  EXPECT_EQ(w->StatusText(), "Move Units");
  const std::vector<int32_t> stack(ov::StackOf(g, forces[0].HQHex).begin(), ov::StackOf(g, forces[0].HQHex).end());
  ClickHex(*w, forces[0].HQHex);
  EXPECT_EQ(g.Play.SelUnit, stack.front());
  ClickHex(*w, forces[1].FrontHex, Qt::RightButton);
  EXPECT_TRUE(w->StatusText().contains("holds units of the other side.")) << w->StatusText().toStdString();
  EXPECT_EQ(g.Hex(forces[0].HQHex).UnitCnt, 3);
  ClickHex(*w, newHQHex, Qt::RightButton);
  EXPECT_EQ(std::vector<int32_t>(ov::StackOf(g, newHQHex).begin(), ov::StackOf(g, newHQHex).end()), stack);
  EXPECT_EQ(g.Hex(forces[0].HQHex).UnitCnt, 0);
  EXPECT_EQ(Plain(w->Action(Cmd::EditorUndo)->text()), "Undo Move Units\tCtrl+Z");
  apptest::Screenshot(w.get(), "units-moved");

  // Deactivate Units: the spare units leave the map.
  const size_t inactiveBefore = ov::InactiveUnits(g).size();
  w->Action(Cmd::DeactivateUnits)->trigger();
  EXPECT_EQ(w->StatusText(), "Select units(s) to DeActivate.");
  for (const Force& f : forces) ClickHex(*w, f.SpareHex);
  for (const Force& f : forces) EXPECT_EQ(g.Hex(f.SpareHex).UnitCnt, 0);
  EXPECT_EQ(ov::InactiveUnits(g).size(), inactiveBefore + 2);

  // The restricted editor, as with the Pro Editor off: only a few ratings change; "Remove"
  // takes the last unit of the hex out of play and closes.
  w->SetProEditor(false);
  w->Action(Cmd::ModifyUnits)->trigger();
  OnModal<app::TEdtUnt>([&](app::TEdtUnt* d) {
    EXPECT_EQ(d->windowTitle(), "Editor: Units");
    EXPECT_EQ(d->UdxLbl->text(), "Unit: 1/1");
    EXPECT_FALSE(d->AtrnUD->isEnabled());
    EXPECT_FALSE(d->LdrUD->isEnabled());
    EXPECT_EQ(d->LdrUD->text(), "Leader Rating:-");
    d->ATKUD->setValue(7);
    apptest::Screenshot(d, "restricted-unit-editor");
    d->ExitBtn->click();
  });
  ClickHex(*w, forces[0].FrontHex);
  EXPECT_EQ(g.Unit(g.Hex(forces[0].FrontHex).StackUnit[1]).AtkStr, 7);
  w->SetProEditor(true);

  // A double-click in the order of battle opens the unit editor on the unit's hex.
  OnModal<app::TFactionOB>([&](app::TFactionOB* ob) {
    const int32_t wing = EditorUnitNamed(g, forces[0].Wing.toStdString());
    for (int row = 0; row < ob->AFGrd->rowCount(); ++row) {
      if (ob->AFGrd->item(row, 0)->text().trimmed() == forces[0].Wing) {
        OnModal<app::TAddUnit>([&, wing](app::TAddUnit* d) {
          EXPECT_EQ(d->Editor().Current(), wing);
          d->ExitBtn->click();
        });
        ob->DoubleClickRow(ov::ObGrid::Air, row);
        return;
      }
    }
    ADD_FAILURE() << "the air wing is not listed";
    ob->reject();
  });
  w->OrderOfBattleClick(1);

  // Saved, checked and started: the reinforcement arrives on turn 3.
  ASSERT_TRUE(w->SaveScenarioClick());
  // Nothing stands or enters where it may not (the supply checks of the battle are not the editor's).
  for (const ov::BattleProblem& p : ov::CheckBattle(g)) {
    EXPECT_EQ(p.Text.find("cannot"), std::string::npos) << p.Text;
    EXPECT_EQ(p.Text.find("shares hex"), std::string::npos) << p.Text;
    EXPECT_EQ(p.Text.find("other side than its"), std::string::npos) << p.Text;
  }
  apptest::ModalAnswerer answers(w->NewGame);
  apptest::StartNewGame(*w);
  ASSERT_EQ(g.Play.GameActive, 1);
  ASSERT_EQ(w->State(), ov::WindowState::Game);
  const int32_t german = EditorUnitNamed(g, forces[0].Reinforcement.toStdString());
  const int32_t soviet = EditorUnitNamed(g, forces[1].Reinforcement.toStdString());
  ASSERT_NE(german, 0);
  ASSERT_NE(soviet, 0);
  EXPECT_EQ(g.Unit(german).Status, ov::StReinforcement);
  // The deactivated units stay out of play in the battle.
  int spares = 0;
  for (int32_t n : ov::InactiveUnits(g)) spares += ov::TextOf(g.Unit(n).Name) == "Spare" ? 1 : 0;
  EXPECT_EQ(spares, 2);
  for (int i = 0; i < 8 && g.Unit(soviet).Status != ov::StActive; ++i) w->Action(Cmd::EndTurn)->trigger();
  EXPECT_EQ(g.Play.CurTurn, 3);
  EXPECT_EQ(g.Unit(soviet).Status, ov::StActive);
  EXPECT_TRUE(g.ValidHex(g.Unit(soviet).Hex));
  w->Action(Cmd::EndTurn)->trigger();
  EXPECT_EQ(g.Unit(german).Status, ov::StActive);
  apptest::Screenshot(w.get(), "reinforcement-arrived");
}

TEST(UnitEditorWindow, AGroupTypedIntoTheBoxIsMadeOnReturnOrWhenTheBoxIsLeft) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir, QSize(1100, 760));
  w->SetProEditor(true);
  ASSERT_TRUE(w->EditScenario(path));
  const ov::Game& g = w->Game();
  std::vector<int32_t> taken;
  const int32_t hex = FreeHex(g, ov::SideGerman, taken);
  auto groupOfShown = [&g](app::TAddUnit* d) {
    return std::string(ov::TextOf(g.Group(g.Unit(d->Editor().Current()).Group).Name));
  };
  EditAt(*w, Cmd::AddUnits, hex, [&](app::TAddUnit* d) {
    d->AddBtn->click();
    ASSERT_EQ(d->MsgLbl->text(), "");
    const int32_t units = g.UnitCount;
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QLineEdit* box = d->UnitGroup->lineEdit();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "LVI Korps");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g.UnitCount, units) << "Return in the group box added a unit";
    EXPECT_EQ(groupOfShown(d), "LVI Korps");
    // The box shows the new group's item, as the list names it.
    EXPECT_EQ(d->UnitGroup->currentIndex(), g.Unit(d->Editor().Current()).Group);
    EXPECT_TRUE(d->UnitGroup->currentText().endsWith(" LVI Korps")) << d->UnitGroup->currentText().toStdString();

    // Leaving the box by Tab or by a click elsewhere takes the name typed. (The offscreen
    // window keeps no focus after the first change, so the box is told it lost it.)
    for (const auto& [name, reason] : {std::pair{"LVII Korps", Qt::TabFocusReason},
                                        std::pair{"LVIII Korps", Qt::MouseFocusReason}}) {
      box->selectAll();
      QTest::keyClicks(box, name);
      QFocusEvent left(QEvent::FocusOut, reason);
      QApplication::sendEvent(d->UnitGroup, &left);
      EXPECT_EQ(groupOfShown(d), name);
    }
    EXPECT_EQ(g.UnitCount, units);
    apptest::Screenshot(d, "unit-editor-typed-group");
  });
}

}  // namespace

namespace {

// Opens the unit editor on a free German hex and gives edit a new unit there.
void EditNewGermanUnit(const std::function<void(app::TOVMain&, app::TAddUnit*)>& edit) {
  TempAppDir dir;
  const std::string path = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir, QSize(1100, 760));
  w->SetProEditor(true);
  ASSERT_TRUE(w->EditScenario(path));
  std::vector<int32_t> taken;
  const int32_t hex = FreeHex(w->Game(), ov::SideGerman, taken);
  EditAt(*w, Cmd::AddUnits, hex, [&](app::TAddUnit* d) { edit(*w, d); });
}

}  // namespace

TEST(UnitEditorWindow, StepsThroughTheSymbolListLeaveTheSizeToTheLastPictureAndTheUnit) {
  constexpr int32_t TypePanzerGrenadier = 7;
  struct Case {
    int32_t Type, Size;
    const char* Typed;
    int32_t SizeAfter;
  };
  const Case cases[] = {
      {TypePanzerGrenadier, SizeRegiment, "German Infantry", SizeRegiment},
      {ov::TypeHQ, SizeCorps, "German Infantry", SizeCorps},
      {ov::TypeHQ, SizeCorps, "German HQ Division", SizeDivision},
      {ov::TypeHQ, SizeRegiment, "German HQ Division", SizeRegiment},
  };
  EditNewGermanUnit([&](app::TOVMain& w, app::TAddUnit* d) {
    const ov::Game& g = w.Game();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Typed);
      AddUnit(d, ov::SideGerman, "Probe", c.Type, c.Size, "");
      const int32_t n = d->Editor().Current();
      bool passedHQ = false;
      QTest::keyClick(d->TerList, Qt::Key_Home);
      for (int i = 0; i < 6; ++i) {
        passedHQ = passedHQ || d->SymNamPan->text().contains(" HQ ");
        QTest::keyClick(d->TerList, Qt::Key_Down);
      }
      ASSERT_TRUE(passedHQ) << "the keys passed no HQ picture";
      QTest::qWait(QApplication::keyboardInputInterval() + 50);
      QTest::keyClicks(d->TerList, c.Typed);
      EXPECT_EQ(d->SymNamPan->text(), c.Typed);
      EXPECT_EQ(g.Unit(n).UnitSize, c.SizeAfter);
      EXPECT_EQ(d->UntSzeBox->currentIndex(), c.SizeAfter - 1);
    }
  });
}

TEST(UnitEditorWindow, ReturnInTheUnitEditorsBoxesNeverAddsAUnit) {
  EditNewGermanUnit([](app::TOVMain& w, app::TAddUnit* d) {
    d->AddBtn->click();
    ASSERT_EQ(d->MsgLbl->text(), "");
    const int32_t units = w.Game().UnitCount;
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    for (QWidget* box : std::initializer_list<QWidget*>{d->SymName, d->ATKUD, d->MvpUD, d->TerList, d->UntTypBox}) {
      SCOPED_TRACE(box->objectName().toStdString());
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(w.Game().UnitCount, units);
      EXPECT_TRUE(d->isVisible());
    }
    Rename(d->SymName, "LVI Korps HQ");
    QTest::keyClick(d->SymName, Qt::Key_Enter);
    EXPECT_EQ(w.Game().UnitCount, units);
    EXPECT_EQ(ov::TextOf(w.Game().Unit(d->Editor().Current()).Name), "LVI Korps HQ");
  });
}

TEST(UnitEditorWindow, ASideChangeTheHexRefusesIsRefusedBeforeAnythingIsAsked) {
  EditNewGermanUnit([](app::TOVMain& w, app::TAddUnit* d) {
    const ov::Game& g = w.Game();
    const int item = d->UnitGroup->findText("GER ", Qt::MatchStartsWith);
    ASSERT_GT(item, 0);
    const QString group = d->UnitGroup->itemText(item);
    AddUnit(d, ov::SideGerman, "Guard", EditorTypeInfantry, SizeRegiment, group);
    AddUnit(d, ov::SideGerman, "Probe", EditorTypeInfantry, SizeRegiment, group);
    const int32_t n = d->Editor().Current();
    ASSERT_EQ(g.Unit(n).Group, item);
    apptest::ModalAnswerer answers(d);
    d->BSideBtn->click();
    EXPECT_TRUE(answers.Titles.isEmpty()) << answers.Titles.join(", ").toStdString();
    EXPECT_EQ(d->MsgLbl->text(),
              QString("Hex %1 holds units of the other side.").arg(QString::fromStdString(ov::HexLabel(g, d->Editor().Hex()))));
    EXPECT_EQ(g.Unit(n).Side, ov::SideGerman);
    EXPECT_EQ(g.Unit(n).Group, item);
    EXPECT_TRUE(d->ASideBtn->isChecked());
  });
}

TEST(UnitEditorWindow, TheFieldsKeepTheirPlaceWhateverThePicturesName) {
  EditNewGermanUnit([](app::TOVMain&, app::TAddUnit* d) {
    d->AddBtn->click();
    ASSERT_EQ(d->MsgLbl->text(), "");
    int shortest = 0, longest = 0;
    for (int row = 0; row < d->TerList->count(); ++row) {
      const qsizetype length = d->TerList->item(row)->text().size();
      if (length < d->TerList->item(shortest)->text().size()) shortest = row;
      if (length > d->TerList->item(longest)->text().size()) longest = row;
    }
    const auto places = [d](int row) {
      d->TerList->setCurrentRow(row);
      QApplication::processEvents();
      std::vector<QPoint> at;
      for (QWidget* field : std::initializer_list<QWidget*>{d->ASideBtn, d->SymName, d->UntTypBox, d->UnitGroup, d->ATKUD}) {
        at.push_back(field->mapTo(d, QPoint(0, 0)));
      }
      return at;
    };
    const std::vector<QPoint> before = places(shortest);
    EXPECT_EQ(places(longest), before) << d->TerList->item(longest)->text().toStdString();
  });
}
