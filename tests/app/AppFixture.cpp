/*
 * Common ground for the window tests: temporary program directories, windows, battles started from
 * a fixed seed, handlers for modal dialogs and optional screenshots. A test usually makes a
 * TempAppDir, puts a battle in it, opens a window on it and starts play. Modal dialogs run their
 * own event loop, so the handlers work from timers and must be set up before the call that opens
 * the dialog.
 */
#include "AppFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "NewGame.h"
#include "ScenarioFixture.h"
#include "SymbolSetFixture.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "orders/BattleStart.h"
#include "rules/MoveRange.h"
#include "session/OpenScenario.h"

namespace apptest {

TempAppDir::TempAppDir() {
  QDir d(Dir.path());
  for (const char* sub : {"bmps", "wavs", "photos", "Battles"}) d.mkpath(sub);
}

void TempAppDir::AddPicture(const QString& folder, const QString& name, QSize size, QColor colour) const {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  image.save(Dir.path() + "/" + folder + "/" + name, "BMP");
}

// Writes a small made-up battle with its set file and pictures into the directory and returns the
// scenario's path. The pictures are plain fills for three kinds at four zoom steps, ov-t1.bmp to
// ov-m4.bmp, with black for the m kind.
std::string WriteFixtureBattle(const TempAppDir& dir) {
  const std::string battles = dir.PathStd() + "/Battles";
  std::filesystem::create_directories(battles);
  const std::string path = battles + "/vistula.scn";
  ov::WriteFileAtomic(path, ov::EncodeScenario(ov::FixtureScenario()));
  ov::WriteFileAtomic(battles + "/ov.set", ov::FixtureSetBytes());
  for (const char* kind : {"t", "u", "m"}) {
    for (int z = 1; z <= 4; ++z) {
      dir.AddPicture("Battles", QString("ov-%1%2.bmp").arg(kind).arg(z), QSize(700, 70),
                     *kind == 'm' ? Qt::black : Qt::darkGreen);
    }
  }
  return path;
}

std::unique_ptr<app::TOVMain> MakeWindow(const TempAppDir& dir, QSize size) {
  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.AppDir = dir.PathStd();
  auto window = std::make_unique<app::TOVMain>(options);
  window->resize(size);
  window->show();
  // Lets the event loop run briefly, so that showing and resizing are handled before the test uses
  // the window.
  QTest::qWait(20);
  return window;
}

// Runs the action once on the next modal widget, looking every 5 ms. Timer and clock live on the
// heap because this function returns long before they are used. If no modal appears within 5
// seconds the action is dropped without a failure, so a test that depends on it needs a check of
// its own.
void OnNextModal(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr && clock->elapsed() < 5000) return;
    // The timer stops before the action runs: an action may spin the event loop, and a further
    // tick would use the deleted clock.
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (modal != nullptr) action(modal);
  });
  timer->start(5);
}

// Accepts each visible modal dialog until the object goes out of scope, except those in Left, and
// keeps the titles for the test to read. Starting Left with nullptr exempts nothing, since a null
// modal has already been passed over.
ModalAnswerer::ModalAnswerer(const QWidget* leave) {
  Left.push_back(leave);
  QObject::connect(&Timer, &QTimer::timeout, [this] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal == nullptr || !modal->isVisible()) return;
    if (std::find(Left.begin(), Left.end(), modal) != Left.end()) return;
    // A file dialog offers a name: accepting it blindly would write a file.
    if (qobject_cast<QFileDialog*>(modal) != nullptr) return;
    Titles << modal->windowTitle();
    modal->accept();
  });
  Timer.start(5);
}

std::string CopyTrainingBattle(const TempAppDir& dir) {
  const QDir from(QStringLiteral(ORDAVIN_RUN_DIR "/Battles"));
  for (const QString& name : from.entryList(QDir::Files)) {
    // The copy is the test's own battle: the list of the battles that came with the program stays behind.
    if (name == "bundled.lst") continue;
    // Of the scenarios only Training.scn is copied, but files of other kinds all come along, as
    // the battle may need them.
    if (!name.endsWith(".scn") || name == "Training.scn") QFile::copy(from.filePath(name), dir.Path() + "/Battles/" + name);
  }
  return dir.PathStd() + "/Battles/Training.scn";
}

// ASSERT_TRUE leaves only this function, not the calling test, so after a failed opening the
// caller goes on without a battle.
void StartBattleAt(app::TOVMain& w, const std::string& path, uint32_t seed) {
  ASSERT_TRUE(ov::OpenScenario(w.Game(), w.Fe(), path, true));
  ov::BattleChoice choice;
  choice.Seed = seed;
  ov::StartNewBattle(w.Game(), w.Fe(), choice);
  // The battle was started on the game directly and not through a window command, so the window's
  // commands have to be brought up to date here.
  w.RefreshPlayCommands();
}

// Finds the first unit of the side to move that can go somewhere, leaves it selected and returns a
// hex it can reach. On NoHex the last unit tried may still be selected.
int32_t SelectMovableUnit(app::TOVMain& w) {
  const ov::Game& g = w.Game();
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const ov::UnitRec& u = g.Unit(n);
    if (u.Side != g.Play.CurSide || u.Status != ov::StActive || !g.ValidHex(u.Hex)) continue;
    // ReachedHexes takes no unit, so the selection has to succeed before its result can be read
    // for this one.
    if (!w.ApplyOrder({ov::OrderKind::SelectUnit, n})) continue;
    for (int32_t h : ov::ReachedHexes(g)) {
      if (h != u.Hex) return h;
    }
  }
  return ov::NoHex;
}

void StartNewGame(app::TOVMain& w) {
  app::TNewGame* d = w.NewGame;
  OnNextModal([d](QWidget*) {
    d->WthrOff->click();
    QTest::mouseClick(d->BeginGme, Qt::LeftButton);
  });
  w.RunCommand(ov::Cmd::NewGame);
}

// Returns the frame of the dialog that open brings up. Another dialog in its place is closed too,
// so that open can return; if none appears the rectangle stays empty.
QRect OpenAndClose(QDialog* dialog, const std::function<void()>& open) {
  QRect shown;
  OnNextModal([&shown, dialog](QWidget* modal) {
    shown = modal->frameGeometry();
    if (modal == dialog) dialog->reject();
    else if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  open();
  return shown;
}

void Screenshot(QWidget* widget, const QString& name) {
  // Pictures are taken only when the environment variable names a directory; an ordinary run
  // writes nothing.
  const QString dir = qEnvironmentVariable("ORDAVIN_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  widget->grab().save(dir + "/" + name + ".png");
}

void ScreenshotWith(QWidget* window, QWidget* floating, const QString& name) {
  const QString dir = qEnvironmentVariable("ORDAVIN_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  QPixmap picture = window->grab();
  // The floating widget is placed by the difference of the two screen positions: a window at 100,
  // 100 and a tip at 150, 180 give 50, 80 in the picture. The painter is a temporary, so it has
  // finished before the picture is saved.
  QPainter(&picture).drawPixmap(floating->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)),
                                floating->grab());
  picture.save(dir + "/" + name + ".png");
}

}  // namespace apptest
