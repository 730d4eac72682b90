// An installed program keeps its battles apart from the player's. A battle that came with it,
// changed and saved by the designer into the player's own folder, is listed by New Game first
// and marked, plays, is saved and loaded as a game, starts from the command line, and is
// offered by Edit Scenario beside the program's and opened with its counters drawn; the
// program's folder stays as it was shipped.

#include <gtest/gtest.h>

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "AppFixture.h"
#include "CommandLine.h"
#include "MapMouse.h"
#include "MapWindow.h"
#include "NewGame.h"
#include "NewMap.h"
#include "SelectTer.h"
#include "state/Text.h"

namespace {

using apptest::OnNextModal;
using ov::Cmd;

QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// Every file under folder with its bytes.
QStringList FilesWithBytes(const QString& folder) {
  QStringList files;
  for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    QFile f(it.next());
    files << f.fileName() + (f.open(QIODevice::ReadOnly) ? QString::number(qHash(f.readAll())) : "unreadable");
  }
  files.sort();
  return files;
}

// The program's folder holds the training battle, which came with it; the player's folder is
// elsewhere, as in an installed program.
struct InstalledFolders {
  apptest::TempAppDir Program;
  QTemporaryDir User;
  QString Training = QString::fromStdString(apptest::CopyTrainingBattle(Program));

  InstalledFolders() {
    QFile::copy(QStringLiteral(ORDAVIN_RUN_DIR "/OVTERRAIN.DEF"), Program.Path() + "/OVTERRAIN.DEF");
    QFile list(Program.Path() + "/Battles/bundled.lst");
    EXPECT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Training.scn\n");
  }
  QString OwnBattles() const { return User.path() + "/Battles"; }
  std::unique_ptr<app::TOVMain> Window() const {
    app::TOVMain::Options options;
    options.SplashDialog = false;
    options.Photos = false;
    options.AppDir = Program.PathStd();
    options.UserDir = User.path().toStdString();
    auto w = std::make_unique<app::TOVMain>(options);
    w->resize(1100, 760);
    w->show();
    w->Game().Set.MsgDelay = 0;
    QTest::qWait(20);
    return w;
  }
};

// Answers the next file dialog with file (the name it offers when empty), keeping the folder
// it opened in, the name it offered and the places beside it.
struct FileDialogSeen {
  QString Folder, Offered;
  QList<QUrl> Places;
};
void AnswerFileDialog(FileDialogSeen& seen, const QString& file = QString()) {
  OnNextModal([&seen, file](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    seen.Folder = Canonical(d->directory().absolutePath());
    seen.Offered = QFileInfo(d->selectedFiles().value(0)).fileName();
    seen.Places = d->sidebarUrls();
    apptest::Screenshot(d, "own-battles-" + d->windowTitle().toLower().replace(' ', '-'));
    if (!file.isEmpty()) d->selectFile(file);
    static_cast<QDialog*>(d)->accept();
  });
}

// The map's picture of hex's cell, with the hex in the middle of the window.
QImage HexPicture(app::TOVMain& w, int32_t hex) {
  w.CenterOnHex(hex);
  w.DisplayMap();
  const int cell = w.Game().View.SymCell[static_cast<size_t>(w.Game().View.ZoomIdx)];
  return w.MapWin->Picture().copy(QRect(w.HexWindowPos(hex), QSize(cell, cell)));
}

TEST(OwnBattlesWindow, ABattleSavedInThePlayersFolderIsListedPlayedLoadedAndEditedAgain) {
  const InstalledFolders f;
  const QStringList shipped = FilesWithBytes(f.Program.Path());
  QString mine;
  QString battleName;
  int32_t lake = 0;
  int32_t movedUnit = 0, movedTo = ov::NoHex;
  const QString savedGame = f.User.path() + "/Games/mine.ovg";

  {
    auto w = f.Window();
    w->SetProEditor(true);
    const ov::Game& g = w->Game();
    // Edit Scenario opens among the program's battles while the player has none.
    FileDialogSeen opened;
    AnswerFileDialog(opened, f.Training);
    w->Action(Cmd::EditScenario)->trigger();
    ASSERT_EQ(w->State(), ov::WindowState::Editor);
    EXPECT_EQ(opened.Folder, Canonical(f.Program.Path() + "/Battles"));
    battleName = QString::fromLatin1(ov::TextOf(g.Hdr.ScenarioName));
    w->Action(Cmd::PlacePrimaryTerrain)->trigger();
    w->SelectTer->TerList->setCurrentRow(apptest::RowNamed(w->SelectTer->TerList, "Lake"));
    apptest::ClickHex(*w, 5);
    lake = g.Hex(5).TerPrime;

    // Saved as the player's own, in the player's folder.
    FileDialogSeen saved;
    AnswerFileDialog(saved);
    w->Action(Cmd::SaveScenario)->trigger();
    EXPECT_EQ(saved.Folder, Canonical(f.OwnBattles()));
    mine = f.OwnBattles() + "/" + saved.Offered;
    ASSERT_TRUE(QFileInfo::exists(mine)) << mine.toStdString();
    ASSERT_EQ(g.ScnPath, mine.toStdString());

    // New Game lists it first, marked, beside the program's battle of the same name; it plays.
    QStringList rows, tips;
    {
      apptest::ModalAnswerer answers(w->NewGame);
      app::TNewGame* d = w->NewGame;
      OnNextModal([&](QWidget*) {
        for (int row = 0; row < d->BtlGrid->rowCount(); ++row) {
          rows << d->BtlGrid->item(row, 0)->text();
          tips << d->BtlGrid->item(row, 0)->toolTip();
        }
        apptest::Screenshot(d, "own-battles-new-game");
        d->BtlGrid->selectRow(0);
        d->WthrOff->click();
        QTest::mouseClick(d->BeginGme, Qt::LeftButton);
      });
      w->Action(Cmd::NewGame)->trigger();
    }
    EXPECT_EQ(rows, (QStringList{battleName + " (yours)", battleName}));
    EXPECT_EQ(tips, (QStringList{mine, "Training.scn"}));
    ASSERT_EQ(w->State(), ov::WindowState::Game);
    EXPECT_EQ(g.ScnPath, mine.toStdString());
    EXPECT_EQ(g.Hex(5).TerPrime, lake);
    movedTo = apptest::SelectMovableUnit(*w);
    ASSERT_NE(movedTo, ov::NoHex);
    movedUnit = g.Play.SelUnit;
    apptest::ClickHex(*w, movedTo);
    ASSERT_EQ(g.Unit(movedUnit).Hex, movedTo);
    FileDialogSeen gameSaved;
    AnswerFileDialog(gameSaved, savedGame);
    w->Action(Cmd::SaveGameAs)->trigger();
    ASSERT_TRUE(QFileInfo::exists(savedGame));
  }

  // The next run loads the saved game and plays on, and starts the battle from the command line.
  for (const QString& file : {savedGame, mine}) {
    auto w = f.Window();
    apptest::ModalAnswerer answers(nullptr);
    EXPECT_EQ(app::CarryOut(*w, {file, QString()}), -1);
    EXPECT_TRUE(answers.Titles.filter("Warning").isEmpty()) << file.toStdString();
    ASSERT_EQ(w->State(), ov::WindowState::Game) << file.toStdString();
    EXPECT_EQ(w->Game().ScnPath, mine.toStdString());
    EXPECT_EQ(w->Game().Hex(5).TerPrime, lake);
    if (file == savedGame) {
      EXPECT_EQ(w->Game().Unit(movedUnit).Hex, movedTo) << "the game goes on where it was saved";
    }
  }

  {
    auto w = f.Window();
    w->SetProEditor(true);
    const ov::Game& g = w->Game();
    // Edit Scenario opens among the player's battles, with the program's beside them.
    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    w->Action(Cmd::EditScenario)->trigger();
    FileDialogSeen opened;
    AnswerFileDialog(opened, mine);
    w->Action(Cmd::EditScenario)->trigger();
    EXPECT_EQ(opened.Folder, Canonical(f.OwnBattles()));
    // Each once, the player's first, however often the dialog opened before.
    const QUrl ownPlace = QUrl::fromLocalFile(f.OwnBattles());
    const QUrl programPlace = QUrl::fromLocalFile(f.Program.Path() + "/Battles");
    EXPECT_EQ(opened.Places.count(ownPlace), 1);
    EXPECT_EQ(opened.Places.count(programPlace), 1);
    EXPECT_LT(opened.Places.indexOf(ownPlace), opened.Places.indexOf(programPlace));
    ASSERT_EQ(w->State(), ov::WindowState::Editor);
    EXPECT_EQ(g.ScnPath, mine.toStdString());
    EXPECT_EQ(g.Hex(5).TerPrime, lake);
    const int32_t hex = g.Unit(movedUnit).Hex;
    const QImage shown = HexPicture(*w, hex);
    w->Action(Cmd::UnitDisplay)->trigger();
    EXPECT_NE(HexPicture(*w, hex), shown) << "no counter drawn";
    w->Action(Cmd::UnitDisplay)->trigger();

    // Sources and new battles are written among the player's battles too.
    FileDialogSeen exported;
    OnNextModal([&](QWidget* modal) {
      exported.Folder = Canonical(qobject_cast<QFileDialog*>(modal)->directory().absolutePath());
      static_cast<QDialog*>(modal)->reject();
    });
    w->Action(Cmd::ExportSource)->trigger();
    EXPECT_EQ(exported.Folder, Canonical(f.OwnBattles()));
    OnNextModal([](QWidget* modal) {
      auto* d = qobject_cast<app::TNewMap*>(modal);
      ASSERT_NE(d, nullptr);
      d->SNam->setText("Fresh");
      d->OKBtn->click();
    });
    w->Action(Cmd::CreateScenario)->trigger();
    ASSERT_TRUE(g.ScnPath.empty());
    FileDialogSeen fresh;
    AnswerFileDialog(fresh, f.OwnBattles() + "/fresh.scn");
    w->Action(Cmd::SaveScenarioAs)->trigger();
    EXPECT_EQ(fresh.Folder, Canonical(f.OwnBattles()));
    EXPECT_TRUE(QFileInfo::exists(f.OwnBattles() + "/fresh.scn"));
  }
  EXPECT_EQ(FilesWithBytes(f.Program.Path()), shipped);
}

}  // namespace
