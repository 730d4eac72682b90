// The editor's own selection: a left click without a tool selects a hex's top unit, and the
// stack commands of the Army and Display menus work on it without a battle in play.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>

#include "AppFixture.h"
#include "MapMouse.h"
#include "OVMain.h"

namespace {

using apptest::ClickHex;
using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;
using ov::Cmd;

std::unique_ptr<app::TOVMain> SelectionTrainingInEditor(const TempAppDir& dir) {
  const std::string training = apptest::CopyTrainingBattle(dir);
  auto w = MakeWindow(dir);
  w->SetProEditor(true);
  OnNextModal([training](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    d->selectFile(QString::fromStdString(training));
    static_cast<QDialog*>(d)->accept();
  });
  w->Action(Cmd::EditScenario)->trigger();
  return w;
}

int32_t FirstStack(const ov::Game& g) {
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    if (g.Hex(hex).UnitCnt >= 2) return hex;
  }
  return ov::NoHex;
}

// An empty hex far from the first stacks.
int32_t LastEmptyHex(const ov::Game& g) {
  for (int32_t hex = g.Hdr.HexCount - 1; hex >= 0; --hex) {
    if (g.Hex(hex).UnitCnt == 0) return hex;
  }
  return ov::NoHex;
}

TEST(EditorSelection, AClickSelectsTheTopUnitAndTheStackCommandsFollowIt) {
  TempAppDir dir;
  auto w = SelectionTrainingInEditor(dir);
  ASSERT_EQ(w->State(), ov::WindowState::Editor);
  const ov::Game& g = w->Game();
  const int32_t stack = FirstStack(g);
  const int32_t empty = LastEmptyHex(g);
  ASSERT_NE(stack, ov::NoHex);
  ASSERT_NE(empty, ov::NoHex);
  for (Cmd c : {Cmd::BringToTop, Cmd::NextUnitInHex, Cmd::CenterUnit}) EXPECT_TRUE(w->CommandEnabled(c));

  // Without a selection the commands say why they do nothing.
  w->Action(Cmd::NextUnitInHex)->trigger();
  EXPECT_EQ(w->StatusText(), "Click a hex with units first.");

  w->CenterOnHex(stack);
  ClickHex(*w, stack);
  ASSERT_EQ(g.Play.SelUnitHex, stack);
  const int32_t top = g.Hex(stack).StackUnit[1];
  EXPECT_EQ(g.Play.SelUnit, top);

  const int32_t bottom = g.Hex(stack).StackUnit[static_cast<size_t>(g.Hex(stack).UnitCnt)];
  w->Action(Cmd::NextUnitInHex)->trigger();
  EXPECT_EQ(g.Hex(stack).StackUnit[1], bottom);
  EXPECT_EQ(g.Play.SelUnit, bottom);
  EXPECT_EQ(g.Hex(stack).StackUnit[2], top);

  // HQs first again, as the battle was opened; the selection follows the new top unit.
  w->Action(Cmd::HQsToTop)->trigger();
  EXPECT_EQ(g.Play.SelUnit, g.Hex(stack).StackUnit[1]);

  // Centring brings the selected hex back into the middle of the view.
  w->CenterOnHex(stack);
  const int32_t centred = g.View.TopLeftHex;
  w->CenterOnHex(empty);
  ASSERT_NE(g.View.TopLeftHex, centred);
  w->Action(Cmd::CenterUnit)->trigger();
  EXPECT_EQ(g.View.TopLeftHex, centred);

  // A click on an empty hex clears the selection.
  w->CenterOnHex(empty);
  ClickHex(*w, empty);
  EXPECT_EQ(g.Play.SelUnit, 0);
  EXPECT_EQ(g.Play.SelUnitHex, ov::NoHex);
}

}  // namespace
