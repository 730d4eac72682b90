#pragma once
// Helpers of the window tests: a throw-away program folder, a window on it without the
// start-up dialog and the slide show, and answering modal dialogs from a timer.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "OVMain.h"

namespace apptest {

// An empty program folder with the standard sub-folders.
class TempAppDir {
 public:
  TempAppDir();
  QString Path() const { return Dir.path(); }
  std::string PathStd() const { return Dir.path().toStdString(); }
  // Writes an image of one colour as folder/name.
  void AddPicture(const QString& folder, const QString& name, QSize size, QColor colour) const;

 private:
  QTemporaryDir Dir;
};

// The fixture battle and its set in the folder Battles, with sheets large enough for every
// symbol; the battle's path.
std::string WriteFixtureBattle(const TempAppDir& dir);

std::unique_ptr<app::TOVMain> MakeWindow(const TempAppDir& dir, QSize size = QSize(986, 640));

// Runs action on the next modal dialog that opens (polling briefly), from inside its event loop.
void OnNextModal(std::function<void(QWidget*)> action);

// While alive, accepts every modal dialog but one and the file dialogs (turn messages, game
// message boxes), keeping their titles.
class ModalAnswerer {
 public:
  explicit ModalAnswerer(const QWidget* leave);
  // One more dialog to leave to the test.
  void Leave(const QWidget* dialog) { Left.push_back(dialog); }
  QStringList Titles;

 private:
  QTimer Timer;
  std::vector<const QWidget*> Left;
};

// The bundled training battle and its symbol set copied into the folder's Battles; its path.
std::string CopyTrainingBattle(const TempAppDir& dir);

// Opens the battle at path in the window and starts it hot-seat with the dice of seed.
void StartBattleAt(app::TOVMain& w, const std::string& path, uint32_t seed);

// Selects the first unit of the side to move that has somewhere to go; a hex of its reach,
// NoHex when no unit can move.
int32_t SelectMovableUnit(app::TOVMain& w);

// New Game with the first battle of the folder, weather off.
void StartNewGame(app::TOVMain& w);

// Opens dialog modally through open(), and closes it from inside with reject().
// Returns the dialog's geometry while it was shown.
QRect OpenAndClose(QDialog* dialog, const std::function<void()>& open);

// Saves a picture of the widget when ORDAVIN_SCREENSHOTS names a folder.
void Screenshot(QWidget* widget, const QString& name);
// The same of a window with a floating window of its own drawn over it where it stands.
void ScreenshotWith(QWidget* window, QWidget* floating, const QString& name);

}  // namespace apptest
