#pragma once
// The player's manual, "Ordavin Docs.pdf" in the program folder, shown by the desktop's
// viewer for PDF files.

#include <QString>
#include <functional>

class QUrl;

namespace ov {
struct Game;
class Frontend;
}  // namespace ov

namespace app {

// Hands a file to the desktop; false when nothing could open it.
using UrlOpener = std::function<bool(const QUrl&)>;

inline constexpr const char* ManualFile = "Ordavin Docs.pdf";

QString ManualPath(const ov::Game& g);

// Opens the manual with open. When it is missing or nothing opens it, a message says so and
// gives the manual's path. Returns whether it was opened.
bool OpenManual(const ov::Game& g, ov::Frontend& fe, const UrlOpener& open);

}  // namespace app
