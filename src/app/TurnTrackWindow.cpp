/*
 * Lists turns in a grid and lets the caller learn which hex the player picked. The rows are read
 * once in the constructor, so the dialog shows the game as it was when built. A double-click on a
 * row with a valid hex stores it and accepts; the exit button clears it and rejects.
 */
#include "TurnTrackWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ListGrid.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"
#include "views/TurnTrack.h"

namespace app {

TTurnTrack::TTurnTrack(const ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      G(g),
      Fe(fe) {
  setObjectName("TTurnTrack");
  setWindowTitle("Turn Track");
  auto* title = new QLabel("Turn Track", this);
  title->setObjectName("FrmName");
  title->setStyleSheet("font-weight: bold; font-size: 14pt;");
  const ov::TurnTrack track = ov::TurnTrackOf(g, ov::TurnTrackReader(g));
  TurnGrd = new ListGrid(ov::TurnTrackColumns(), this);
  TurnGrd->setObjectName("TurnGrd");
  TurnGrd->SetRows(track.Rows);
  TurnGrd->horizontalHeader()->setStretchLastSection(true);
  TurnGrd->setMinimumSize(TurnGrd->FullWidth(), 360);
  // A negative row means that no turn is current; the grid then opens at its top with nothing
  // selected by this code.
  if (track.CurrentRow >= 0) {
    TurnGrd->selectRow(track.CurrentRow);
    TurnGrd->scrollTo(TurnGrd->model()->index(track.CurrentRow, 0), QAbstractItemView::PositionAtCenter);
  }
  const ListButtons buttons = MakeListButtons(this);
  ExitBtn = buttons.Exit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(TurnGrd, 1);
  layout->addLayout(buttons.Row);
  connect(TurnGrd, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { DoubleClickRow(row); });
  ConnectCopyAndCsv(buttons, TurnGrd, Fe, "Turn Track.csv");
  connect(ExitBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    // Set before reject, so that Chosen already gives the right answer when the caller's exec
    // returns.
    ChosenHex = ov::NoHex;
    reject();
  });
}

void TTurnTrack::DoubleClickRow(int row) {
  if (row < 0 || row >= TurnGrd->rowCount()) return;
  const int32_t hex = TurnGrd->KeyAt(row);
  // The row's key doubles as its hex. A row whose key is no valid hex is passed over silently and
  // the dialog stays open.
  if (!G.ValidHex(hex)) return;
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  ChosenHex = hex;
  accept();
}

}  // namespace app
