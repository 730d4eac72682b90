#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/DiskFiles.h"

namespace app {

namespace {

bool HoldsBattles(const QString& dir) {
  return QFileInfo(QString::fromStdString(ov::FindCaseInsensitive(dir.toStdString(), "Battles"))).isDir();
}

QString UserDataFolder() {
  const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(user);
  return user;
}

}  // namespace

ProgramFolders FoldersFor(const QString& exeDir) {
  if (HoldsBattles(exeDir)) return {exeDir, QFileInfo(exeDir).isWritable() ? exeDir : UserDataFolder()};
  // The install lays the data out relative to the program, so a moved prefix still works.
  const QString installed = QDir::cleanPath(exeDir + "/" + ORDAVIN_INSTALLED_DATA_DIR);
  return {HoldsBattles(installed) ? installed : exeDir, UserDataFolder()};
}

}  // namespace app
