#pragma once
// Where the program finds its bundled data and where it keeps the player's own files.

#include <QString>

namespace app {

struct ProgramFolders {
  QString AppDir;   // the bundled battles, pictures, sounds, photographs and manual
  QString UserDir;  // saved games, hand-over files, "games.lst" and the settings
};

// For a program started from exeDir. Run from the build, the data and the player's files are
// the program's own folder (while it can be written). Installed, the data is the installed
// data folder beside it (bin/../share/ordavin) and the player's files live in the user's data
// folder, which is created when missing: nothing is written into the install prefix.
ProgramFolders FoldersFor(const QString& exeDir);

}  // namespace app
