/*
 * Exercises the New Game dialog: which battles it lists, how it previews them, which one it
 * selects, and which settings it offers before, during and after a battle. Scenario files are
 * written into the Battles folder of a temporary directory before the command that opens the
 * dialog, because the list is built from what is there then. The checks run inside OnNextModal
 * handlers while RunCommand is blocked, and a handler must end the dialog for the command to
 * return. Where one window leads to another, the second handler is registered before the click
 * that opens it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "AppFixture.h"
#include "NewGame.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "turn/TurnSequence.h"

namespace {

using apptest::MakeWindow;
using apptest::OnNextModal;
using apptest::TempAppDir;

// The header of a scenario file: what the dialog reads.
void WriteScenarioHeader(const TempAppDir& dir, const std::string& file, const std::string& name,
                         const std::string& side1, const std::string& side2, const std::string& firstLine) {
  // The items have no labels, so the order of the calls is the format. The two side names follow
  // the second group of numbers, and exactly 100 text lines come last, of which only the first may
  // hold text here.
  ov::ItemWriter w;
  w.WriteFileInt(100);
  w.WriteFileInt(0);
  w.WriteFileInt(1);
  w.StrBytes(name);
  for (int v : {12, 0, 0, 25}) w.WriteFileInt(v);
  w.StrBytes(side1);
  w.StrBytes(side2);
  for (int i = 0; i < 100; ++i) w.StrBytes(i == 0 ? firstLine : "");
  // A failed ASSERT leaves only this helper; the test that called it carries on, with the failure
  // recorded.
  ASSERT_TRUE(ov::WriteFileAtomic(dir.PathStd() + "/Battles/" + file, w.Bytes()));
}

TEST(NewGame, ListsTheBattlesAndPreviewsTheChosenOne) {
  TempAppDir dir;
  WriteScenarioHeader(dir, "bagration.scn", "Bagration", "Heeresgruppe", "Fronts", "June 1944.");
  WriteScenarioHeader(dir, "Vistula.SCN", "Vistula", "German", "Soviet", "August 1944.");
  // Without the .scn ending this file must not be listed, which leaves two rows. The upper case
  // .SCN above does count.
  QFile(dir.Path() + "/Battles/notes.txt").open(QIODevice::WriteOnly);
  auto w = MakeWindow(dir);
  app::TNewGame* d = w->NewGame;
  QStringList warnings;
  OnNextModal([d, &warnings](QWidget*) {
    ASSERT_EQ(d->BtlGrid->rowCount(), 2);
    EXPECT_EQ(d->BtlGrid->item(0, 0)->text(), "Vistula");  // "V" sorts before "b"
    // The order comes from the file names, compared with upper case first, while the cell shows
    // the title stored in the header.
    EXPECT_EQ(d->BtlGrid->item(1, 0)->text(), "Bagration");
    // The first row is already selected on opening, so its sides are previewed before any click.
    EXPECT_EQ(d->CmpSideA->text(), "German");
    EXPECT_TRUE(d->CmpNone->isChecked());
    EXPECT_TRUE(d->FogOn->isChecked());
    EXPECT_TRUE(d->AIBal->isChecked());
    EXPECT_TRUE(d->VisD->isChecked());
    EXPECT_TRUE(d->WthrOn->isChecked());
    EXPECT_TRUE(d->PBEMBox->isEnabled());
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // the same coordinates.
    QTest::mouseClick(d->BtlGrid->viewport(), Qt::LeftButton, {},
                      d->BtlGrid->visualItemRect(d->BtlGrid->item(1, 0)).center());
    EXPECT_EQ(d->CmpSideA->text(), "Heeresgruppe");
    EXPECT_EQ(d->CmpSideB->text(), "Fronts");
    EXPECT_EQ(d->History->toPlainText(), "June 1944.");
    apptest::Screenshot(d, "new-game");
    d->CmpSideB->click();
    // Choosing a computer side moves the style from balanced to aggressive and rules out play by
    // e-mail.
    EXPECT_TRUE(d->AIAgr->isChecked());
    EXPECT_FALSE(d->PBEMBox->isEnabled());
    d->CmpNone->click();
    EXPECT_TRUE(d->AIAgr->isChecked()) << "Neither keeps the style";
    // These choices all differ from what the dialog opened with, so the checks at the end can tell
    // whether any of them leaked into the settings.
    d->FogOff->click();
    d->VisA->click();
    d->WthrOff->click();
    d->PBEMBox->click();
    // The chosen file holds only a header: opening it is refused.
    OnNextModal([&warnings](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        warnings << box->text();
        box->accept();
      }
    });
    QTest::mouseClick(d->BeginGme, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::NewGame);
  const ov::GameSettings& s = w->Game().Set;
  EXPECT_EQ(warnings, QStringList{"CheckSum Error in scenario definition file."}) << warnings.join("|").toStdString();
  // The refused file must leave neither a loaded map nor an active game behind.
  EXPECT_FALSE(w->Game().View.MapLoaded);
  EXPECT_EQ(w->Game().Play.GameActive, 0);
  // The choices belong to the battle they were made for: one that cannot start keeps none.
  EXPECT_EQ(s.ComputerSide, 3);
  EXPECT_EQ(s.AIStyle, 1);
  EXPECT_EQ(s.VarFogOfWar, 2);
  EXPECT_EQ(s.VisAlways, 0);
  EXPECT_EQ(s.WeatherOn, 1);
  EXPECT_EQ(s.PBEMGame, 0);
}

TEST(NewGame, RunningBattleShowsItsSettings) {
  TempAppDir dir;
  WriteScenarioHeader(dir, "a.scn", "A", "German", "Soviet", "");
  auto w = MakeWindow(dir);
  w->Game().Set.AIStyle = 3;
  w->Game().Set.ComputerSide = 1;
  // The battle is faked by setting fields instead of opening a file, so the menus have to be
  // brought in line by hand with ApplyModeMenus.
  w->Game().View.MapLoaded = true;
  // A battle still to be played, not one played past its last turn.
  w->Game().Hdr.MaxTurns = 10;
  w->ApplyModeMenus(false);
  app::TNewGame* d = w->NewGame;
  OnNextModal([d](QWidget*) {
    // The dialog mirrors the stored numbers: AIStyle 3 checks AIDef and ComputerSide 1 checks
    // CmpSideA. With a computer side set, play by e-mail is not offered.
    EXPECT_TRUE(d->AIDef->isChecked());
    EXPECT_TRUE(d->CmpSideA->isChecked());
    EXPECT_FALSE(d->PBEMBox->isEnabled());
    QTest::mouseClick(d->CancelGme, Qt::LeftButton);
  });
  const std::string before = w->Game().ScnPath;
  w->RunCommand(ov::Cmd::NewGame);
  // Cancelling must leave the running battle in place, and the scenario path shows that it was not
  // replaced.
  EXPECT_EQ(w->Game().ScnPath, before);
}

// The end of a battle lifts its fog; the next New Game still offers fog, as the player chose.
TEST(NewGame, EndedBattleDoesNotOfferItsLiftedFog) {
  TempAppDir dir;
  WriteScenarioHeader(dir, "a.scn", "A", "German", "Soviet", "");
  auto w = MakeWindow(dir);
  ov::Game& g = w->Game();
  g.View.MapLoaded = true;
  g.Set.ComputerSide = 2;
  g.Set.VarFogOfWar = 2;
  g.Set.VisAlways = 0;
  g.Hdr.MaxTurns = 5;
  // Turn 6 of 5 puts the battle past its last turn, which is what makes it an ended one.
  g.Play.CurTurn = 6;
  ov::StopGame(g, w->Fe(), 0);
  ASSERT_EQ(g.Set.VarFogOfWar, 0) << "the ended battle shows everything";
  w->ApplyModeMenus(false);
  app::TNewGame* d = w->NewGame;
  // The ended battle was never saved: it is asked about first.
  OnNextModal([&w, d](QWidget* modal) {
    ASSERT_EQ(modal, w->MsgBox);
    // The New Game dialog follows once the save question is answered, so its handler is set inside
    // the first one, ahead of the click on No.
    OnNextModal([d](QWidget*) {
      EXPECT_TRUE(d->CmpSideB->isChecked());
      // VarFogOfWar is 0 by now, so the dialog cannot be copying that field. It offers the 2 that
      // was set before the battle ended.
      EXPECT_TRUE(d->FogOn->isChecked());
      EXPECT_TRUE(d->VisD->isChecked());
      EXPECT_TRUE(d->VisD->isEnabled());
      QTest::mouseClick(d->CancelGme, Qt::LeftButton);
    });
    QTest::mouseClick(w->MsgBox->nobtn, Qt::LeftButton);
  });
  w->RunCommand(ov::Cmd::NewGame);
}

TEST(NewGame, EmptyFolderCannotStartAndLongListsAreBounded) {
  TempAppDir dir;
  auto w = MakeWindow(dir);
  app::TNewGame* d = w->NewGame;
  OnNextModal([d](QWidget*) {
    EXPECT_EQ(d->BtlGrid->rowCount(), 0);
    // With nothing to select there is nothing to begin, so the button stays disabled.
    EXPECT_FALSE(d->BeginGme->isEnabled());
    d->reject();
  });
  w->RunCommand(ov::Cmd::NewGame);

  for (int i = 0; i < 120; ++i) {
    // The number is padded to three digits, so 7 gives battle007.scn and the names sort in numeric
    // order.
    WriteScenarioHeader(dir, QStringLiteral("battle%1.scn").arg(i, 3, 10, QChar('0')).toStdString(), "B", "G", "S", "");
  }
  const std::string longName(60, 'x');
  // The name is 65 characters long with its ending, and its "a" puts it ahead of every "battle"
  // file.
  WriteScenarioHeader(dir, "a" + longName + ".scn", "Long file name", "G", "S", "");
  QFile broken(dir.Path() + "/Battles/aa-broken.scn");
  broken.open(QIODevice::WriteOnly);
  // The length is given because the data starts with a zero byte, where a plain C string would
  // end.
  broken.write("\x00\x64", 2);
  broken.close();
  OnNextModal([d](QWidget*) {
    // There are 120 numbered files, the long name and the broken one, 122 in all, yet the list
    // stops at 100 rows.
    EXPECT_EQ(d->BtlGrid->rowCount(), 100);
    // "aa-broken.scn" sorts before "axxx...", so it would hold row 0 if it were listed. Finding
    // the long name there shows that the unreadable file was passed over.
    EXPECT_EQ(d->BtlGrid->item(0, 0)->text(), "Long file name");
    EXPECT_TRUE(d->BeginGme->isEnabled());
    d->reject();
  });
  w->RunCommand(ov::Cmd::NewGame);
}

}  // namespace

namespace {

TEST(NewGame, OpensOnTheMainBattleWhereverItSortsAndTheStressBattleIsNotOffered) {
  TempAppDir dir;
  WriteScenarioHeader(dir, "Alpha.scn", "Alpha", "G", "S", "A first line.");
  WriteScenarioHeader(dir, app::MainBattleFile, "Vistula 1944", "German", "Soviet", "The main battle.");
  WriteScenarioHeader(dir, "Zeta.scn", "Zeta", "G", "S", "");
  // The first pass uses one folder for both program and player; the second keeps the player's
  // folder but takes the program's from ORDAVIN_RUN_DIR. The window is built from options here so
  // that the two can differ.
  for (const std::string& appDir : {dir.PathStd(), std::string(ORDAVIN_RUN_DIR)}) {
    app::TOVMain::Options options;
    options.SplashDialog = false;
    options.Photos = false;
    options.AppDir = appDir;
    options.UserDir = dir.PathStd();
    app::TOVMain w(options);
    app::TNewGame* d = w.NewGame;
    QStringList names;
    QString current;
    OnNextModal([&](QWidget*) {
      for (int row = 0; row < d->BtlGrid->rowCount(); ++row) names << d->BtlGrid->item(row, 0)->text();
      // The main battle sorts between Alpha and Zeta, so selecting simply the first or the last
      // row would fail.
      current = d->BtlGrid->item(d->BtlGrid->currentRow(), 0)->text();
      // The text is compared only in the pass where the files written above are the ones the
      // program folder holds.
      if (appDir == dir.PathStd()) {
        EXPECT_EQ(d->History->toPlainText(), "The main battle.");
      }
      d->reject();
    });
    w.RunCommand(ov::Cmd::NewGame);
    EXPECT_EQ(current, "Vistula 1944") << appDir;
    EXPECT_FALSE(names.contains("Stress Test")) << appDir;
    EXPECT_GE(names.size(), 2) << appDir;
  }
}

TEST(NewGame, ACopyOfTheMainBattleUnderItsTitleIsToldApartAndNotChosenFirst) {
  // The player's folder is the program's, as in a build: the copy sorts before the original.
  TempAppDir dir;
  // A space sorts before a full stop, so "Vistula 1944 (2).scn" comes ahead of "Vistula 1944.scn"
  // and takes the first row.
  WriteScenarioHeader(dir, "Vistula 1944 (2).scn", "Vistula 1944", "German", "Soviet", "The designer's copy.");
  WriteScenarioHeader(dir, app::MainBattleFile, "Vistula 1944", "German", "Soviet", "The main battle.");
  WriteScenarioHeader(dir, "Zeta.scn", "Zeta", "G", "S", "");
  auto w = MakeWindow(dir);
  app::TNewGame* d = w->NewGame;
  QStringList names;
  QString current, history;
  OnNextModal([&](QWidget*) {
    for (int row = 0; row < d->BtlGrid->rowCount(); ++row) names << d->BtlGrid->item(row, 0)->text();
    current = d->BtlGrid->item(d->BtlGrid->currentRow(), 0)->text();
    history = d->History->toPlainText();
    d->reject();
  });
  w->RunCommand(ov::Cmd::NewGame);
  // Rows that share a title get their file name in brackets, while Zeta, whose title is unique,
  // stays plain.
  EXPECT_EQ(names, (QStringList{"Vistula 1944 [Vistula 1944 (2).scn]", "Vistula 1944 [Vistula 1944.scn]", "Zeta"}));
  EXPECT_EQ(current, "Vistula 1944 [Vistula 1944.scn]");
  // The preview confirms that the selection went by file: title and position alone would have
  // picked the designer's copy.
  EXPECT_EQ(history, "The main battle.");
}

}  // namespace
