/*
 * Shows one table row per event, with the event's hex as the row's key, and turns a double-click
 * into the HexChosen signal. Refresh keeps a copy of the history and the reader it last listed and
 * rebuilds the rows only when one of them differs, so it can be called often without losing the
 * player's scroll position.
 */
#include "EventHistory.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ListGrid.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"
#include "views/EventRows.h"

namespace app {

TEventHistory::TEventHistory(const ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      G(g),
      Fe(fe) {
  setObjectName("TEventHistory");
  setWindowTitle("Events");
  FrmName = new QLabel("Events", this);
  FrmName->setObjectName("FrmName");
  FrmName->setStyleSheet("font-weight: bold; font-size: 14pt;");
  EmptyNote = new QLabel("Nothing has happened yet that this side knows of.", this);
  EmptyNote->setObjectName("EmptyNote");
  EventGrd = new ListGrid(ov::EventColumns(), this);
  EventGrd->setObjectName("EventGrd");
  EventGrd->horizontalHeader()->setStretchLastSection(true);
  EventGrd->setMinimumSize(EventGrd->FullWidth(), 300);
  // Refresh writes to EmptyNote and EventGrd, so both must exist by now.
  Refresh();
  const ListButtons buttons = MakeListButtons(this);
  ExitBtn = buttons.Exit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FrmName);
  layout->addWidget(EmptyNote);
  layout->addWidget(EventGrd, 1);
  layout->addLayout(buttons.Row);
  connect(EventGrd, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { DoubleClickRow(row); });
  ConnectCopyAndCsv(buttons, EventGrd, Fe, "Events.csv");
  connect(ExitBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    reject();
  });
}

void TEventHistory::Refresh() {
  const int32_t reader = ov::EventReader(G);
  // The whole history is compared, not just its length, so an altered event also brings new rows.
  // At first Listed is empty and equals a battle without events; ListedReader, starting at -1,
  // then makes the difference.
  if (G.Play.Events == Listed && reader == ListedReader) return;
  Listed = G.Play.Events;
  ListedReader = reader;
  const std::vector<ov::ViewRow> rows = ov::EventRows(G, reader);
  EmptyNote->setVisible(rows.empty());
  EventGrd->SetRows(rows);
  // Oldest first; the latest is the one a player opening the window looks for.
  if (!rows.empty()) EventGrd->scrollToBottom();
}

void TEventHistory::DoubleClickRow(int row) {
  if (row < 0 || row >= EventGrd->rowCount()) return;
  const int32_t hex = EventGrd->KeyAt(row);
  // A key of zero or less, or one off the map, gives neither sound nor signal.
  if (hex <= 0 || !G.ValidHex(hex)) return;
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  emit HexChosen(hex);
}

}  // namespace app
