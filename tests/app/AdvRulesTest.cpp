/*
 * Drives the advanced rules dialog and the fog of war choices of the new game dialog with real
 * clicks. Each test registers its handler with OnNextModal first and then opens the dialog,
 * because opening blocks until the handler has closed it. Results that must outlast the dialog are
 * checked afterwards on the new game dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "AdvRules.h"
#include "AppFixture.h"
#include "NewGame.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;

TEST(AdvRules, OpeningLeavesTheBoxesAndTheArrowsStepWithinTheirBounds) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  app::TNewGame* n = w->NewGame;
  n->FogOff->setChecked(true);
  // A known zero here lets the last checks tell whether merely opening the dialog changed the
  // value.
  n->Advanced.HQReplacement = 0;
  OnNextModal([&](QWidget* modal) {
    app::TAdvRules* a = n->AdvRules;
    EXPECT_EQ(modal, a);
    EXPECT_EQ(a->FOWLbl->text(), "N/A") << "fog of war is off";
    EXPECT_FALSE(a->FOWUp->isEnabled());
    EXPECT_FALSE(a->HQRpl->isChecked());
    EXPECT_FALSE(a->SovComRed->isVisible());
    EXPECT_EQ(a->CSLbl[1]->text(), "German: 10");
    // Twelve clicks starting from 10 are expected to end at 20, not 22: the arrow stops at its
    // upper bound.
    for (int i = 0; i < 12; ++i) QTest::mouseClick(a->CSUp[1], Qt::LeftButton);
    EXPECT_EQ(a->CSLbl[1]->text(), "German: 20");
    QTest::mouseClick(a->CSDown[3], Qt::LeftButton);
    EXPECT_EQ(a->CSLbl[3]->text(), "Soviet Army: 6");
    apptest::Screenshot(a, "advanced-rules");
    QTest::mouseClick(a->ExitBtn, Qt::LeftButton);
  });
  QTest::mouseClick(n->AdvBtn, Qt::LeftButton);
  EXPECT_EQ(n->Advanced.HQReplacement, 0) << "opening the dialog toggled nothing";
  EXPECT_EQ(n->Advanced.CSRadius[1], 20);
  EXPECT_EQ(n->Advanced.VarFogOfWar, 0);
}

TEST(AdvRules, WithoutFogOfWarTheVisibilityIsAlwaysAndCannotBeChanged) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  app::TNewGame* n = w->NewGame;
  OnNextModal([&](QWidget*) {
    EXPECT_TRUE(n->FogOn->isChecked());
    EXPECT_TRUE(n->VisD->isEnabled());
    n->VisD->click();
    n->FogOff->click();
    EXPECT_TRUE(n->VisA->isChecked());
    EXPECT_FALSE(n->VisA->isEnabled());
    EXPECT_FALSE(n->VisD->isEnabled());
    apptest::Screenshot(n, "new-game-fog-off");
    n->FogOn->click();
    EXPECT_TRUE(n->VisD->isEnabled());
    // Switching the fog off moved the choice to VisA, so VisD has to be chosen anew once it is
    // enabled again.
    n->VisD->click();
    EXPECT_TRUE(n->VisD->isChecked());
    // Without this the dialog would stay open and RunCommand below would not return.
    n->reject();
  });
  w->RunCommand(ov::Cmd::NewGame);
}

}  // namespace
