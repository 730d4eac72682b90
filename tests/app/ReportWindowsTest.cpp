/*
 * Opens the report dialogs over the training battle and checks their texts, pictures and layout,
 * then the answer the hand-over warning gives back. These dialogs hold up the caller, so the tests
 * first register a handler with OnNextModal, then start the call that shows the dialog; the
 * handler does the checks and clicks a button to let the call return. A flag set in the handler
 * shows afterwards that the expected dialog did appear.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "AppFixture.h"
#include "HandOverWarningDlg.h"
#include "PBEMRpt.h"
#include "Stats.h"
#include "VictoryDlg.h"
#include "reports/HandOverReport.h"
#include "reports/Victory.h"
#include "state/Game.h"
#include "state/Text.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;

// A window with the training battle begun and the side pictures of the program.
std::unique_ptr<app::TOVMain> BattleWindow(const TempAppDir& dir) {
  // QFile::copy reports failure only through its result and creates no folders, so the bmps folder
  // must already be there. A picture that did not arrive shows up later as a wrong size on the
  // victory screen.
  for (const char* picture : {"WSTTRN.BMP", "ESTTRN.BMP"}) {
    QFile::copy(QString(ORDAVIN_RUN_DIR "/bmps/") + picture, dir.Path() + "/bmps/" + picture);
  }
  auto w = MakeWindow(dir);
  w->Game().Set.MsgDelay = 0;
  // Answers dialogs while the battle starts and ends with this function, so it does not get in the
  // way of the handlers the tests register later.
  apptest::ModalAnswerer answers(nullptr);
  // The seed is fixed, and the War Room test looks for this same 12345 in its seed line.
  apptest::StartBattleAt(*w, apptest::CopyTrainingBattle(dir), 12345);
  return w;
}

QStringList Row(const QTableWidget* grid, int row) {
  QStringList cells;
  // A table returns null for a cell that was given no item; such a cell counts as empty text, so
  // the row keeps one entry per column.
  for (int c = 0; c < grid->columnCount(); ++c) cells << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
  return cells;
}

TEST(ReportWindows, TheVictoryScreenShowsTheWinnerItsLevelAndItsPicture) {
  TempAppDir dir;
  auto w = BattleWindow(dir);
  bool seen = false;
  OnNextModal([&](QWidget* modal) {
    // False for any other dialog, and it stays false if none opens, so checks that never ran
    // cannot pass as a success.
    seen = modal == w->Victory;
    EXPECT_EQ(w->Victory->FacTxtPnl->text(), "The Battle is Over!");
    EXPECT_TRUE(w->Victory->VicPnl->text().endsWith("Victorious"));
    EXPECT_TRUE(w->Victory->LvlPnl->text().startsWith("Victory Level: "));
    EXPECT_EQ(w->Victory->TrnImg->pixmap().size(), QSize(119, 119));
    apptest::Screenshot(modal, "victory-screen");
    // Without this click the dialog would stay open and ShowVictory would not return.
    QTest::mouseClick(w->Victory->ExtBtn, Qt::LeftButton);
  });
  ov::ShowVictory(w->Game(), w->Fe());
  EXPECT_TRUE(seen);
}

TEST(ReportWindows, TheWarRoomFillsEveryRowAndShowsTheSeed) {
  TempAppDir dir;
  auto w = BattleWindow(dir);
  ASSERT_TRUE(w->CommandEnabled(ov::Cmd::WarRoom));
  bool seen = false;
  OnNextModal([&](QWidget* modal) {
    seen = modal == w->Stats;
    const app::TStats* s = w->Stats;
    const ov::Game& g = w->Game();
    EXPECT_EQ(Row(s->GmeRptGrd, 0), QStringList({"", QString::fromStdString(std::string(ov::TextOf(g.Hdr.Side1Name))),
                                                 QString::fromStdString(std::string(ov::TextOf(g.Hdr.Side2Name)))}));
    EXPECT_EQ(s->GmeRptGrd->item(1, 0)->text(), "Active Units ");
    EXPECT_EQ(s->GmeRptGrd->item(7, 0)->text(), "Rail Capacity");
    // Row 0 holds the two side names, so the values to check are in rows 1 to 7.
    for (int r = 1; r < 8; ++r) EXPECT_FALSE(s->GmeRptGrd->item(r, 1)->text().isEmpty()) << r;
    EXPECT_EQ(s->TrnRptGrd->item(3, 0)->text(), "Point Differential");
    EXPECT_EQ(s->OxLabel1->text(), "Turn: 1");
    EXPECT_TRUE(s->VicLbl->text().startsWith("Victory Status: "));
    EXPECT_EQ(s->SeedLbl->text(), "Battle seed: 12345");
    apptest::Screenshot(modal, "war-room");
    QTest::mouseClick(s->Button1, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::WarRoom);
  EXPECT_TRUE(seen);
}

TEST(ReportWindows, TheWarRoomsLinesStayApartWithTheHandOverNote) {
  TempAppDir dir;
  auto w = BattleWindow(dir);
  // One recorded warning is enough to make the note appear, which adds a line to the column
  // measured below.
  w->Game().HandOverWarnings = 1;
  bool seen = false;
  OnNextModal([&](QWidget* modal) {
    seen = modal == w->Stats;
    const app::TStats* s = w->Stats;
    EXPECT_TRUE(s->NoteLbl->isVisible());
    // Listed from top to bottom as they should stand in the window. Seven widgets give six
    // neighbouring pairs, and the loop stops one short of the end because it also reads the next
    // one. A new line in the War Room belongs here at its place in the order.
    const QWidget* column[] = {s->GmeRptGrd, s->OxLabel1, s->TrnRptGrd, s->VicLbl, s->SeedLbl, s->NoteLbl, s->Button1};
    for (size_t i = 0; i + 1 < std::size(column); ++i) {
      EXPECT_LE(column[i]->geometry().bottom(), column[i + 1]->geometry().top())
          << column[i]->objectName().toStdString() << " runs into " << column[i + 1]->objectName().toStdString();
    }
    apptest::Screenshot(modal, "war-room-note");
    QTest::mouseClick(s->Button1, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::WarRoom);
  EXPECT_TRUE(seen);
}

TEST(ReportWindows, TheHandOverReportAndTheTamperWarning) {
  TempAppDir dir;
  auto w = BattleWindow(dir);
  bool seen = false;
  OnNextModal([&](QWidget* modal) {
    seen = modal == w->PBEMRpt;
    EXPECT_EQ(w->PBEMRpt->FacTxtPnl->text(), "PBEM Statistics");
    EXPECT_EQ(w->PBEMRpt->TrnRptGrd->item(1, 0)->text(), "Units Losses");
    apptest::Screenshot(modal, "pbem-report");
    QTest::mouseClick(w->PBEMRpt->Button1, Qt::LeftButton);
  });
  // Goes through the front end, the way the game rules reach the window, and not straight to the
  // dialog.
  w->Fe().ShowHandOverReport(ov::HandOverReportOf(w->Game()));
  EXPECT_TRUE(seen);

  const ov::HandOverWarning warning{"The battle in this file is not the one its orders lead to.",
                                    {"Unit 3 Panzer: attack strength 9 in the file, 4 by the orders"}};
  // A handler serves one dialog, so the second question further down needs its own.
  OnNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal, w->HandOverWarning);
    EXPECT_EQ(w->HandOverWarning->Findings->count(), 1);
    apptest::Screenshot(modal, "pbem-warning");
    QTest::mouseClick(w->HandOverWarning->RefuseBtn, Qt::LeftButton);
  });
  EXPECT_FALSE(w->Fe().AcceptHandOverDespite(warning)) << "Refuse is the answer it falls back on";
  // The same warning again with the other button: the result depends on the player's answer and
  // not on the findings.
  OnNextModal([&](QWidget*) { QTest::mouseClick(w->HandOverWarning->PlayOnBtn, Qt::LeftButton); });
  EXPECT_TRUE(w->Fe().AcceptHandOverDespite(warning));
}

}  // namespace
