/*
 * Appends each call to public lists for tests to read, and draws replies from fields that tests
 * fill beforehand.
 */
#include "RecordingFrontend.h"

#include "files/DiskFiles.h"

namespace ov {

void RecordingFrontend::ShowStatus(const std::string& text, int kind, bool log, int delayMs) {
  Statuses.push_back({text, kind, log, delayMs});
  // A logged status appears in both Statuses and Log.
  if (log) Log.push_back(text);
  if (delayMs != 0) Delays.push_back(delayMs);
}

void RecordingFrontend::MessageBox(const std::string& caption, const std::string& text) {
  Boxes.push_back({caption, text, 0, 0});
}

MsgResult RecordingFrontend::ShowMsgBox(int mode, int kind, const std::string& caption, const std::string& text) {
  Boxes.push_back({caption, text, mode, kind});
  // A mode 1 box leaves the scripted answers untouched for later questions.
  if (mode == 1 || Answers.empty()) return MsgResult::Ok;
  const MsgResult answer = Answers.front();
  Answers.pop_front();
  return answer;
}

std::optional<SheetSize> RecordingFrontend::StageSymbolSheet(SheetKind, int, const std::string& path) {
  StagedSheets.push_back(path);
  // Matching uses the file name alone, and a failing path is still recorded as staged.
  if (UnreadableSheets.count(FileNamePart(path)) != 0) return std::nullopt;
  return SheetSizes;
}

std::vector<std::string> RecordingFrontend::BoxTexts() const {
  std::vector<std::string> texts;
  for (const Box& b : Boxes) texts.push_back(b.Text);
  return texts;
}

const std::string& RecordingFrontend::LastStatus() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  return Statuses.empty() ? none : Statuses.back().Text;
}

}  // namespace ov
