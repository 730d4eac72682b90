/*
 * Turns list rows into text for export and for the clipboard. Both forms share AppendLine and
 * differ in separator, line ending and the function that makes a cell fit for its format.
 */
#include "views/ViewRows.h"

namespace ov {

namespace {

std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // The cell 5" gun becomes "5"" gun" if it also holds a comma; without comma or quote the text
    // passes unchanged.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

template <class Cells, class Text>
void AppendLine(std::string& out, const Cells& cells, char separator, Text text) {
  for (size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) out += separator;
    out += text(cells[c]);
  }
  // The separator also picks the line ending: CRLF for comma-separated text, a bare line feed for
  // tabs.
  out += separator == ',' ? "\r\n" : "\n";
}

// A tab or line break inside a cell would split it on the clipboard.
std::string TabCell(const std::string& text) {
  std::string cell = text;
  for (char& c : cell) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return cell;
}

}  // namespace

std::string CsvText(const std::vector<ViewColumn>& columns, const std::vector<ViewRow>& rows) {
  std::string out;
  AppendLine(out, columns, ',', [](const ViewColumn& c) { return CsvCell(c.Title); });
  for (const ViewRow& r : rows) AppendLine(out, r.Cells, ',', CsvCell);
  return out;
}

std::string TabText(const std::vector<ViewRow>& rows) {
  std::string out;
  for (const ViewRow& r : rows) AppendLine(out, r.Cells, '\t', TabCell);
  return out;
}

}  // namespace ov
