/*
 * Finds a data file by matching first the folder under AppDir and then the name inside the folder
 * so found, and loads pictures from such paths.
 */
#include "AppFiles.h"

#include "files/DiskFiles.h"
#include "state/Game.h"

namespace app {

QString DataFile(const ov::Game& g, const char* folder, const QString& file) {
  const std::string dir = ov::FindCaseInsensitive(g.AppDir, folder);
  return QString::fromStdString(ov::FindCaseInsensitive(dir, file.toStdString()));
}

QImage LoadPicture(const ov::Game& g, const char* folder, const QString& file) {
  const QString path = DataFile(g, folder, file);
  if (!ov::FileExists(path.toStdString())) return {};
  return QImage(path);
}

}  // namespace app
