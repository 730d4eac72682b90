/*
 * Shows the combat results table from ov::Vocab and marks the cell that decided the last ground
 * combat. The constructor builds the grid once, since its contents do not depend on the game;
 * Refresh moves the mark and rewrites the account from G.Play.LastCombat. Both place odds column c
 * in widget column c - 1, and that shift must stay the same in the two.
 */
#include "CombatTable.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Latin1.h"
#include "rules/CombatOdds.h"
#include "rules/HexGrid.h"
#include "state/Game.h"
#include "state/Vocab.h"
#include "turn/CombatAccountText.h"

namespace app {

TCombatTable::TCombatTable(const ov::Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      G(g) {
  setObjectName("TCombatTable");
  setWindowTitle("Combat Results Table");
  // The column count is LastOddsColumn because that column, shifted by one, is the last in the
  // widget.
  Table = new QTableWidget(ov::CombatRows, ov::LastOddsColumn, this);
  Table->setObjectName("CrtGrid");
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList columns;
  for (int32_t c = ov::FirstOddsColumn; c <= ov::LastOddsColumn; ++c) columns << Latin1(ov::OddsText(c));
  Table->setHorizontalHeaderLabels(columns);
  QStringList rows;
  for (int32_t r = 0; r < ov::CombatRows; ++r) rows << QString::number(r);
  Table->setVerticalHeaderLabels(rows);
  const auto& table = ov::Vocab().CombatTable;
  for (int32_t r = 0; r < ov::CombatRows; ++r) {
    for (int32_t c = ov::FirstOddsColumn; c <= ov::LastOddsColumn; ++c) {
      const ov::CombatResult cell = table[static_cast<size_t>(r)][static_cast<size_t>(c)];
      auto* item = new QTableWidgetItem(Latin1(ov::CombatCellText(cell.Atk, cell.Def)));
      item->setTextAlignment(Qt::AlignCenter);
      // Refresh uses item(r, c) without testing for null, so each cell needs an item from here on.
      Table->setItem(r, c - 1, item);
    }
  }
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table->resizeColumnsToContents();
  Table->setToolTip("Rows are the die (0-11) with its modifiers; columns the odds after their shifts");
  Legend = new QLabel(
      "Each cell: attacker/defender. A number is the steps lost, R a retreat (R2: retreat and lose 2 steps), E the "
      "whole stack eliminated, - no effect.",
      this);
  Legend->setObjectName("Legend");
  Legend->setWordWrap(true);
  LastCombat = new QLabel(this);
  LastCombat->setObjectName("LastCombat");
  LastCombat->setWordWrap(true);
  LastCombat->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table, 1);
  layout->addWidget(Legend);
  layout->addWidget(LastCombat);
  layout->addWidget(Button1, 0, Qt::AlignRight);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  // Adds up the row header, both frame edges, a margin of 30 and, below, the columns. It has to
  // follow resizeColumnsToContents, which settles their widths.
  int width = Table->verticalHeader()->width() + 2 * Table->frameWidth() + 30;
  for (int c = 0; c < Table->columnCount(); ++c) width += Table->columnWidth(c);
  // On a small screen the table scrolls rather than running off it.
  const QRect screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // Multiplying before dividing keeps the integer result close: a screen 1366 wide allows 1366 * 9
  // / 10 = 1229 pixels.
  resize(std::min(width, screen.width() * 9 / 10), std::min(560, screen.height() * 9 / 10));
}

// Each showing brings the mark up to date. If a combat is fought while the dialog stays open,
// Refresh has to be called for it.
void TCombatTable::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Refresh();
}

void TCombatTable::Refresh() {
  // The marked cell is not remembered, so all cells go back to the empty brush and the dialog's
  // own font before a new one is marked.
  for (int r = 0; r < Table->rowCount(); ++r) {
    for (int c = 0; c < Table->columnCount(); ++c) {
      Table->item(r, c)->setBackground(QBrush());
      Table->item(r, c)->setFont(font());
    }
  }
  Table->clearSelection();
  const ov::CombatAccount& a = G.Play.LastCombat;
  // Tested after the reset, so a mark left from an earlier battle is gone even when there is no
  // combat to show.
  if (!a.Fought || !G.ValidHex(a.DefHex)) {
    LastCombat->setText("No ground combat has been fought yet.");
    return;
  }
  // Row is used as it is and Column is shifted: row 5, odds column 3 marks widget item (5, 2).
  // Both must lie inside the table, as the item is used unchecked.
  QTableWidgetItem* cell = Table->item(a.Row, a.Column - 1);
  cell->setBackground(QColor(255, 200, 0));
  QFont bold = font();
  bold.setBold(true);
  cell->setFont(bold);
  Table->setCurrentItem(cell);
  Table->scrollToItem(cell);
  QString text = "Last combat, on hex " + Latin1(ov::HexLabel(G, a.DefHex)) + ":";
  for (const std::string& line : ov::CombatAccountLines(a)) text += "\n" + Latin1(line);
  text += "\n" + Latin1(a.Result);
  LastCombat->setText(text);
}

}  // namespace app
