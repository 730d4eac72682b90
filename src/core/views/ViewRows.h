#pragma once
// The rows of the list windows (orders of battle, objectives, cities): plain texts by
// column with the unit or hex behind each row, and the text forms a list is copied in.

#include <cstdint>
#include <string>
#include <vector>

namespace ov {

struct ViewColumn {
  std::string Title;
  int Width = 0;    // pixels
  std::string Tip = {};  // what the column's entries mean; empty when the title says it all
};

struct ViewRow {
  int32_t Key = 0;  // the unit, hex or city the row stands for
  std::vector<std::string> Cells;
};

// Comma-separated values with a title line; a cell holding a comma, quote or line break is
// quoted and its quotes doubled. Leading blanks (the indent of subordinate units) are kept.
std::string CsvText(const std::vector<ViewColumn>& columns, const std::vector<ViewRow>& rows);
// The rows as tab-separated lines, as a spreadsheet takes them from the clipboard.
std::string TabText(const std::vector<ViewRow>& rows);

}  // namespace ov
