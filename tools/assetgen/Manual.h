#pragma once
// The player's manual "Ordavin Docs.pdf", typeset from the Markdown chapters in data/manual.

#include <QByteArray>
#include <string>

namespace assetgen {

// The PDF bytes; empty when no chapter could be read.
QByteArray ManualPdf(const std::string& manualDir);
bool WriteManual(const std::string& manualDir, const std::string& runDir);

}  // namespace assetgen
