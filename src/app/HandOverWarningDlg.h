#pragma once
// THandOverWarning: a hand-over file that does not follow from the file sent, with what
// differs; the player refuses it or plays on with it.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace ov {
struct HandOverWarning;
}

namespace app {

class THandOverWarning : public QDialog {
  Q_OBJECT
 public:
  explicit THandOverWarning(QWidget* parent);

  // Shows the warning modally; true when the player plays on.
  bool Ask(const ov::HandOverWarning& w);

  QLabel* TitleLbl;
  QListWidget* Findings;
  QPushButton* RefuseBtn;
  QPushButton* PlayOnBtn;
};

}  // namespace app
