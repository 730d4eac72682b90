#pragma once
// The grid of the list windows (orders of battle, objectives, cities): filled from core
// rows, sorted by a click on any column title (numbers as numbers), its selected rows
// copied to the clipboard as tab-separated text, the whole list exported as CSV.

#include <QTableWidget>
#include <string>
#include <vector>

#include "views/ViewRows.h"

namespace ov {
class Frontend;
}  // namespace ov

class QHBoxLayout;
class QPushButton;

namespace app {

// The buttons under a list: "Copy", "Export CSV..." and "Exit", in one row.
struct ListButtons {
  QPushButton* Copy;
  QPushButton* Csv;
  QPushButton* Exit;
  QHBoxLayout* Row;
};
ListButtons MakeListButtons(QWidget* parent);

class ListGrid;
// "Copy" copies the grid's selected rows; "Export CSV..." asks for a file (offering
// csvName) and says so through fe when the list cannot be written.
void ConnectCopyAndCsv(const ListButtons& buttons, ListGrid* grid, ov::Frontend& fe, const QString& csvName);

class ListGrid : public QTableWidget {
  Q_OBJECT
 public:
  ListGrid(const std::vector<ov::ViewColumn>& columns, QWidget* parent);

  // The rows in the order given; the first is selected.
  void SetRows(const std::vector<ov::ViewRow>& rows);
  // The unit or hex behind a grid row as it is now sorted; 0 outside the rows.
  int32_t KeyAt(int row) const;
  // The rows as the grid shows them now (sorted), all or only the selected ones.
  std::vector<ov::ViewRow> ShownRows(bool selectedOnly) const;
  void CopySelection() const;
  // The width that shows every column without scrolling.
  int FullWidth() const;
  // The whole list as CSV; false when the file could not be written (the old one stays).
  bool ExportCsv(const std::string& path) const;

 private:
  std::vector<ov::ViewColumn> Columns;
};

}  // namespace app
