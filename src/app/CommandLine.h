#pragma once
// The program's command line: a battle or a saved game to open at start, and the saving of
// its position under a name without showing the window.

#include <QString>
#include <QStringList>

namespace app {

class TOVMain;

struct StartRequest {
  QString File;    // a battle (".scn") to start with the New Game defaults, or a saved game to load
  QString SaveAs;  // save the game under this name in the player's saved games and quit
  bool ProEditor = false;  // the scenario editor's menus from the start
};

// Parses arguments (arguments[0] is the program). "--help" and "--version" print and exit;
// a mistake prints the usage and exits with status 2.
StartRequest ParseCommandLine(const QStringList& arguments);

// Opens the request's file in the window; with SaveAs, saves and returns the exit status
// (0 saved, 1 not), else returns -1 and the program goes on.
int CarryOut(TOVMain& w, const StartRequest& request);

}  // namespace app
