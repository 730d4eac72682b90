/*
 * Finds the manual in the program folder and hands it to the given opener, telling the player its
 * path on either failure.
 */
#include "Manual.h"

#include <QUrl>

#include "files/DiskFiles.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace app {

QString ManualPath(const ov::Game& g) { return QString::fromStdString(ov::FindCaseInsensitive(g.AppDir, ManualFile)); }

bool OpenManual(const ov::Game& g, ov::Frontend& fe, const UrlOpener& open) {
  const QString path = ManualPath(g);
  // Checked before opening, so that a missing file is not reported as a missing PDF program.
  if (!ov::FileExists(path.toStdString())) {
    fe.MessageBox("Help", "The manual is missing. It belongs at:\n" + path.toStdString());
    return false;
  }
  if (open(QUrl::fromLocalFile(path))) return true;
  fe.MessageBox("Help",
                "The manual could not be opened: no program to show PDF files was found.\n"
                "Open it with any PDF viewer; it is at:\n" +
                    path.toStdString());
  return false;
}

}  // namespace app
