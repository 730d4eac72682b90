#pragma once
// TActionLog: the floating, stay-on-top record of the events since the side-turn began.

#include <QDialog>

class QPlainTextEdit;

namespace app {

class TActionLog : public QDialog {
  Q_OBJECT
 public:
  explicit TActionLog(QWidget* parent);

  void AddLine(const QString& line);
  void Clear();
  QStringList Lines() const { return Log; }
  // A replay's lines stand apart under heading; ending it brings back the lines it set aside.
  void BeginReplaySection(const QString& heading);
  void EndReplaySection();

  // A battle begins: the log opens unless the player closed it, the first time in the bottom
  // left corner of the map area (global coordinates) so that it covers no panel.
  void ShowForBattle(const QRect& mapArea);
  // "Toggle Action Log": shows or hides it, and a battle will open it again only when shown.
  void Toggle(const QRect& mapArea);
  bool KeptOpen() const { return KeepOpen; }
  void SetKeptOpen(bool open) { KeepOpen = open; }
  // A shown log that reaches out of the main window (a place kept from a larger screen, or a
  // window made smaller since) goes back over the map's lower left corner, within it.
  void KeepWithin(const QRect& mapArea);
  // The place the player gave it in an earlier run.
  void RestorePlace(const QByteArray& geometry);
  bool Placed() const { return HasPlace; }

  QPlainTextEdit* Memo;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceOver(const QRect& mapArea);

  QStringList Log;  // the memo's lines, also the empty ones
  QStringList BeforeReplay;  // the side-turn's own lines while a replay shows
  bool KeepOpen = true;
  bool HasPlace = false;
};

}  // namespace app
