#pragma once
// The player's manual "Ordavin Docs.pdf", typeset from the Markdown chapters in data/manual.

#include <QByteArray>
#include <QTextDocument>
#include <string>

namespace assetgen {

// The chapters as one document, each starting on a new page; false when none could be read.
bool BuildManual(const std::string& manualDir, QTextDocument& doc);
// Pages of the manual as pictures, for proofreading.
bool WriteManualPreview(const std::string& manualDir, const std::string& dir);

// The PDF bytes; empty when no chapter could be read.
QByteArray ManualPdf(const std::string& manualDir);
bool WriteManual(const std::string& manualDir, const std::string& runDir);

}  // namespace assetgen
