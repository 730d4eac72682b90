/*
 * Makes and fills a small read-only table of three columns that is exactly as large as its cells.
 * The number of rows is settled when the grid is made, and filling goes by that number rather than
 * by the data, so one grid can be refilled with reports of different length.
 */
#include "ReportGrid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "Latin1.h"

namespace app {

namespace {
// Wide enough for "31 (100%)" and "     Defense Strength" in the grid's font.
constexpr int ColumnWidths[] = {150, 90, 90};
constexpr int RowHeight = 22;
}  // namespace

QTableWidget* MakeReportGrid(QWidget* parent, const char* name, int rows) {
  auto* grid = new QTableWidget(rows, 3, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setTextElideMode(Qt::ElideNone);
  grid->setWordWrap(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setStyleSheet("QTableWidget { background: black; color: white; font-family: Arial; font-size: 10pt;"
                      " gridline-color: #2e2e2e; }");
  for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, ColumnWidths[c]);
  for (int r = 0; r < rows; ++r) grid->setRowHeight(r, RowHeight);
  // With both scroll bars off, a cell outside this size could not be reached. Four rows give 330
  // by 88 pixels, plus the frame on each side.
  grid->setFixedSize(ColumnWidths[0] + ColumnWidths[1] + ColumnWidths[2] + 2 * grid->frameWidth(),
                     rows * RowHeight + 2 * grid->frameWidth());
  return grid;
}

void FillReportGrid(QTableWidget& grid, const std::vector<ov::ReportRow>& rows) {
  // The fixed first row and column in the grids' fixed colour.
  const QColor fixed(0x2e, 0x2e, 0x2e);
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < 3; ++c) {
      const bool have = r < static_cast<int>(rows.size());
      // Rows missing from the data are written as empty cells, which also wipes what an earlier
      // report left there; rows beyond the grid are not shown.
      auto* item = new QTableWidgetItem(have ? Latin1(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]) : QString());
      if (r == 0 || c == 0) item->setBackground(fixed);
      // The grid takes ownership of the item and deletes the one it replaces, so refilling does
      // not leak.
      grid.setItem(r, c, item);
    }
  }
}

}  // namespace app
