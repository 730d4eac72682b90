#pragma once
// TAboutMBld: "About Ordavin", with the version text, the credits and a link to the manual.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

// "Version " and the project's version, as the build gives it.
QString VersionText();

class TAboutMBld : public QDialog {
  Q_OBJECT
 public:
  TAboutMBld(const ov::Game& g, ov::Frontend& fe, QWidget* parent);

  QLabel* Label6;
  QLabel* EdtLbl;
  QLabel* Label2;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;

 signals:
  // The link to the player's manual was clicked.
  void ManualRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const ov::Game& G;
  ov::Frontend& Fe;
  QLabel* Image1;
};

}  // namespace app
