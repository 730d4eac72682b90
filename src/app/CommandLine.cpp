/*
 * Turns the command line into a StartRequest and carries it out. ParseCommandLine ends the process
 * itself for help, version and mistakes, so a request that comes back is well formed. CarryOut
 * then either opens the file in the window or, when a save name is given, loads and saves it
 * through a frontend that shows nothing. Battles and saved games are told apart by the file's
 * extension alone.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "OVMain.h"
#include "files/GameFolders.h"
#include "frontend/SilentFrontend.h"
#include "session/Driver.h"
#include "session/GameFiles.h"
#include "session/OpenScenario.h"

namespace app {

// arguments starts with the program's name, which the parser skips. Help and version leave with
// status 0, a wrong command line with status 2.
StartRequest ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Ordavin, an operational wargame of the Eastern Front, 1944.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument("file", "A battle (.scn) to start or a saved game (.ovg) to go on with.", "[file]");
  const QCommandLineOption saveAs("save-game",
                                  "Save the opened game under <name> in the saved games folder and quit "
                                  "without showing the window.",
                                  "name");
  parser.addOption(saveAs);
  const QCommandLineOption proEditor("pro-editor", "Show the scenario editor's menus (Preferences: Pro Editor).");
  parser.addOption(proEditor);
  // parse only reports a mistake, where process would end the program itself; this leaves room to
  // print the whole usage text and choose the status.
  const bool parsed = parser.parse(arguments);
  if (parsed && parser.isSet(help)) parser.showHelp(0);
  if (parsed && parser.isSet(version)) parser.showVersion();
  const QStringList files = parser.positionalArguments();
  // Refused are options that do not parse, more than one file, and a save name without a file to
  // open.
  if (!parsed || files.size() > 1 || (parser.isSet(saveAs) && files.isEmpty())) {
    if (!parsed) std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
    std::fputs(qPrintable(parser.helpText()), stderr);
    std::exit(2);
  }
  StartRequest r;
  // Made absolute so that the request does not depend on the working directory later on.
  if (!files.isEmpty()) r.File = QFileInfo(files.front()).absoluteFilePath();
  r.SaveAs = parser.value(saveAs);
  r.ProEditor = parser.isSet(proEditor);
  return r;
}

namespace {

// Saving without the window: nothing is shown or waited for, messages go to the error output,
// and the symbol sheets are still loaded by the window, so that a battle whose pictures are
// missing is refused as it would be on the screen.
class UnattendedFrontend final : public ov::SilentFrontend {
 public:
  explicit UnattendedFrontend(ov::Frontend& window) : Window(window) {}
  // Messages go to stderr, so the path printed at the end of SaveUnattended is not mixed with them
  // on stdout.
  void MessageBox(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
  // The question is written out and the answer is left to SilentFrontend, so nobody has to reply.
  ov::MsgResult ShowMsgBox(int mode, int kind, const std::string& caption, const std::string& text) override {
    MessageBox(caption, text);
    return SilentFrontend::ShowMsgBox(mode, kind, caption, text);
  }
  std::optional<ov::SheetSize> StageSymbolSheet(ov::SheetKind kind, int zoom, const std::string& path) override {
    return Window.StageSymbolSheet(kind, zoom, path);
  }
  void CommitSymbolSheets() override { Window.CommitSymbolSheets(); }
  void DiscardSymbolSheets() override { Window.DiscardSymbolSheets(); }

 private:
  ov::Frontend& Window;
};

// A battle opened by name is played hot-seat with the New Game dialog's first choices.
ov::BattleChoice NewBattleChoice() {
  ov::BattleChoice choice;
  // Only the seed is set here; the other choices keep the defaults of BattleChoice.
  choice.Seed = ov::Random::ClockSeed();
  return choice;
}

// Case does not matter, so "EAST.SCN" is a battle. Any other ending is handled as a saved game.
bool IsBattle(const QString& file) { return file.endsWith(".scn", Qt::CaseInsensitive); }

// Returns the exit status: 0 once the game is saved, 1 if opening, loading or saving fails.
int SaveUnattended(TOVMain& w, const StartRequest& request) {
  ov::Game& g = w.Game();
  UnattendedFrontend fe(w.Fe());
  const std::string file = request.File.toStdString();
  if (IsBattle(request.File)) {
    if (!ov::OpenScenario(g, fe, file, true)) return 1;
    ov::BeginBattleSession(g, fe, NewBattleChoice());
  } else if (!ov::LoadGameFile(g, fe, file)) {
    return 1;
  }
  const QString folder = QString::fromStdString(ov::GamesFolder(g));
  // Creates missing parent folders too, and leaves an existing folder as it is.
  QDir().mkpath(folder);
  // SaveGame is given no file name, so the path has to be in the game before the call.
  g.SavedGamePath = ov::SavedGameFileName(QDir(folder).filePath(request.SaveAs).toStdString());
  if (!ov::SaveGame(g, fe)) return 1;
  std::printf("%s\n", g.SavedGamePath.c_str());
  return 0;
}

}  // namespace

// Returns -1 when the program should go on with its window and an exit status otherwise. Without a
// file there is nothing to do; a save name must be looked at before the window is used to open
// anything.
int CarryOut(TOVMain& w, const StartRequest& request) {
  if (request.File.isEmpty()) return -1;
  if (!request.SaveAs.isEmpty()) return SaveUnattended(w, request);
  if (IsBattle(request.File)) {
    w.BeginBattle(request.File.toStdString(), NewBattleChoice());
  } else {
    w.LoadGame(request.File.toStdString());
  }
  return -1;
}

}  // namespace app
