/*
 * Fills a table from core rows, lets Qt re-sort it, and reads it back in the order now on screen.
 * SetRows stores the row's key in each cell it creates, so the key travels with its row through a
 * sort and KeyAt can find it again. ShownRows turns the grid back into core rows, and both the
 * clipboard copy and the CSV export are built on it. The button helpers wire Copy and Export only;
 * the Exit button is left to the caller.
 */
#include "ListGrid.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include "Latin1.h"
#include "files/DiskFiles.h"
#include "frontend/Frontend.h"

namespace app {

namespace {

constexpr int KeyRole = Qt::UserRole;

// Numbers (strengths, turns, hex labels) sort by value; other texts as text.
class ListItem : public QTableWidgetItem {
 public:
  using QTableWidgetItem::QTableWidgetItem;
  // Only two whole numbers compare by value, so "9" comes before "10", which it would follow as
  // text. toInt must accept the entire trimmed text, so "12 km" counts as text.
  bool operator<(const QTableWidgetItem& other) const override {
    bool a = false;
    bool b = false;
    const int x = text().trimmed().toInt(&a);
    const int y = other.text().trimmed().toInt(&b);
    if (a && b) return x < y;
    if (a != b) return a;  // numbers before texts such as "?" and "-"
    return text().trimmed().localeAwareCompare(other.text().trimmed()) < 0;
  }
};

// The reverse of Latin1: text put in by SetRows comes out as the same bytes.
std::string Latin1Bytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

// The row layout is created without a parent, so the caller has to add it to a layout of the
// window.
ListButtons MakeListButtons(QWidget* parent) {
  ListButtons b{new QPushButton("Copy", parent), new QPushButton("Export CSV...", parent),
                new QPushButton("Exit", parent), new QHBoxLayout};
  b.Copy->setObjectName("CopyBtn");
  b.Copy->setToolTip("The selected rows of the list, for a spreadsheet");
  b.Csv->setObjectName("CsvBtn");
  b.Exit->setObjectName("ExitBtn");
  b.Row->addWidget(b.Copy);
  b.Row->addWidget(b.Csv);
  b.Row->addStretch();
  b.Row->addWidget(b.Exit);
  return b;
}

void ConnectCopyAndCsv(const ListButtons& buttons, ListGrid* grid, ov::Frontend& fe, const QString& csvName) {
  QObject::connect(buttons.Copy, &QPushButton::clicked, grid, &ListGrid::CopySelection);
  // fe is held by reference and has to outlive the grid, while csvName is copied. An empty path
  // means the dialog was cancelled, which ends without a message.
  QObject::connect(buttons.Csv, &QPushButton::clicked, grid, [grid, &fe, csvName] {
    const QString path = QFileDialog::getSaveFileName(grid->window(), "Export CSV", csvName, "CSV files (*.csv)");
    if (!path.isEmpty() && !grid->ExportCsv(path.toStdString())) {
      fe.MessageBox("Error", "The list could not be written to " + path.toStdString() + ".");
    }
  });
}

ListGrid::ListGrid(const std::vector<ov::ViewColumn>& columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent), Columns(columns) {
  QStringList titles;
  for (const ov::ViewColumn& c : columns) titles << Latin1(c.Title);
  setHorizontalHeaderLabels(titles);
  for (int c = 0; c < columnCount(); ++c) {
    const ov::ViewColumn& column = columns[static_cast<size_t>(c)];
    setColumnWidth(c, column.Width);
    if (!column.Tip.empty()) horizontalHeaderItem(c)->setToolTip(Latin1(column.Tip));
  }
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setSortingEnabled(true);
  horizontalHeader()->setSortIndicatorShown(true);
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  // The copy key works only while the grid itself has the focus.
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, &ListGrid::CopySelection);
}

void ListGrid::SetRows(const std::vector<ov::ViewRow>& rows) {
  // With sorting on, setItem could move the row being filled, and its next cells would land in
  // another one.
  setSortingEnabled(false);
  clearContents();
  setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const ov::ViewRow& row = rows[r];
    // Cells beyond the last column are dropped; a short row leaves null items, which ShownRows
    // reads as empty text.
    for (size_t c = 0; c < row.Cells.size() && c < Columns.size(); ++c) {
      auto* item = new ListItem(Latin1(row.Cells[c]));
      item->setData(KeyRole, row.Key);
      setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // The list keeps the order it was given until a column title is clicked.
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Switching sorting on sorts at once by the header's indicator, so the indicator must be cleared
  // before this line.
  setSortingEnabled(true);
  // Each column at least as wide as its usual width, and wide enough for what it holds.
  resizeColumnsToContents();
  for (int c = 0; c < columnCount(); ++c) {
    setColumnWidth(c, std::max(columnWidth(c), Columns[static_cast<size_t>(c)].Width));
  }
  if (rowCount() > 0) selectRow(0);
}

int32_t ListGrid::KeyAt(int row) const {
  // Keys are read from column 0, so a row filled without cells answers 0.
  const QTableWidgetItem* first = row >= 0 && row < rowCount() ? item(row, 0) : nullptr;
  return first != nullptr ? first->data(KeyRole).toInt() : 0;
}

std::vector<ov::ViewRow> ListGrid::ShownRows(bool selectedOnly) const {
  std::vector<ov::ViewRow> rows;
  for (int r = 0; r < rowCount(); ++r) {
    if (selectedOnly && !selectionModel()->isRowSelected(r, QModelIndex())) continue;
    ov::ViewRow row{KeyAt(r), {}};
    for (int c = 0; c < columnCount(); ++c) {
      const QTableWidgetItem* cell = item(r, c);
      row.Cells.push_back(cell != nullptr ? Latin1Bytes(cell->text()) : std::string());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

int ListGrid::FullWidth() const {
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
  return width;
}

void ListGrid::CopySelection() const {
  QApplication::clipboard()->setText(Latin1(ov::TabText(ShownRows(true))));
}

bool ListGrid::ExportCsv(const std::string& path) const {
  const std::string text = ov::CsvText(Columns, ShownRows(false));
  return ov::WriteFileAtomic(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace app
