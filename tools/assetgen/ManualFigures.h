#pragma once
// What the manual shows besides its text: pictures drawn with the default symbol set (a piece
// of map, a counter explained) and the combat results table as the rules hold it.

#include <QString>
#include <QTextDocument>

namespace assetgen {

// Registers the pictures a chapter names as "figure:map" and "figure:counter".
void AddManualFigures(QTextDocument& doc);

// The chapter text with "{{combat-results-table}}" replaced by the table in Markdown.
QString ExpandManualTables(const QString& chapter);

}  // namespace assetgen
