// The File menu's saved games: "Save Game", "Save Game As...", "Load Game" and the recent games.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <utility>

#include "ActionLog.h"
#include "FileDialogs.h"
#include "Latin1.h"
#include "OVMain.h"
#include "files/GameFolders.h"
#include "files/HandOverIntake.h"
#include "files/SafeFileName.h"
#include "rules/BattleOver.h"
#include "orders/HandOver.h"
#include "reports/Messages.h"
#include "session/Autosave.h"
#include "session/GameFiles.h"
#include "session/OrderCommands.h"
#include "session/PlayByEmail.h"
#include "session/Replay.h"
#include "session/UnsavedGame.h"
#include "state/Text.h"

namespace app {

namespace {

const char* const GameFilter = "Ordavin Game Files (*.ovg)";
const char* const PBEMFilter = "Ordavin PBEM Files (*.pbm)";
// Load Game receives hand-over files too, so by default it lists both.
const char* const AnyGameFilter = "Ordavin Games and PBEM Files (*.ovg *.pbm)";

}  // namespace

void TOVMain::BuildRecentGameItems(QMenu* fileMenu) {
  RecentGamesSeparator = fileMenu->addSeparator();
  for (size_t n = 0; n < RecentGameItems.size(); ++n) {
    QAction* item = fileMenu->addAction(QString());
    item->setObjectName(QString("RecentGame%1").arg(n + 1));
    connect(item, &QAction::triggered, this, [this, n] {
      // Not while a replay holds the battle in play aside.
      if (!Replaying() && n < RecentGamePaths.size() && OfferToSaveWork()) LoadGame(RecentGamePaths[n]);
    });
    RecentGameItems[n] = item;
  }
  ov::RefreshRecentGames(G, Front);
}

void TOVMain::ShowRecentGames(const std::vector<std::string>& paths) {
  RecentGamePaths = paths;
  RecentGamesSeparator->setVisible(!paths.empty());
  for (size_t n = 0; n < RecentGameItems.size(); ++n) {
    QAction* item = RecentGameItems[n];
    item->setVisible(n < paths.size());
    if (n >= paths.size()) continue;
    // The path is the caption; its own "&" is shown as it is, not taken as a key.
    item->setText(QString::fromStdString(paths[n]).replace('&', "&&"));
  }
}

void TOVMain::EndPhotoShow() {
  if (!PhotoShowRunning()) return;
  StopPhotoShow();
  if (CurState == ov::WindowState::NoMap) ShowSplashPicture();
}

void TOVMain::SaveGameClick() {
  if (!G.GameTitled) {
    SaveGameAsClick();
    return;
  }
  ov::SaveGame(Battle, Front);
}

std::string TOVMain::ChooseGameSavePath() {
  const QString folder = QString::fromStdString(ov::GamesFolder(G));
  QDir().mkpath(folder);
  // The game's own file, or for a new game its battle's name.
  const QString name = G.GameTitled ? QFileInfo(QString::fromStdString(G.SavedGamePath)).fileName()
                                    : Latin1(ov::SafeFileName(ov::TextOf(G.Hdr.ScenarioName))) + ".ovg";
  return AskSaveFile(this, "Save Game As", folder, GameFilter, name).toStdString();
}

void TOVMain::SaveGameAsClick() {
  const std::string chosen = ChooseGameSavePath();
  if (chosen.empty()) return;
  Battle.SavedGamePath = ov::SavedGameFileName(chosen);
  ov::SaveGame(Battle, Front);
}

bool TOVMain::OfferToSaveGame() {
  return ov::OfferToSaveGame(Battle, Front, [this] { return ChooseGameSavePath(); });
}

void TOVMain::LoadGameClick() {
  if (!OfferToSaveWork()) return;
  EndPhotoShow();
  // The player's games, and beside them the games that came with the program.
  const QString own = QString::fromStdString(ov::GamesFolder(G));
  const QString bundled = QString::fromStdString(ov::ProgramGamesFolder(G));
  TFileKinds kinds;
  QFileDialog dialog(this, "Load Game", QFileInfo(own).isDir() || !QFileInfo(bundled).isDir() ? own : bundled);
  dialog.setNameFilters({AnyGameFilter, GameFilter, PBEMFilter});
  dialog.selectNameFilter(AnyGameFilter);
  dialog.setIconProvider(&kinds);
  dialog.setFileMode(QFileDialog::ExistingFile);
  QList<QUrl> places = dialog.sidebarUrls();
  if (bundled != own && QFileInfo(bundled).isDir()) places << QUrl::fromLocalFile(bundled);
  // The battles kept at each side-turn can be taken up again from here: the side bar shows "Autosave".
  const QString autosaves = QString::fromStdString(ov::AutosaveFolder(G));
  if (QFileInfo(autosaves).isDir()) places << QUrl::fromLocalFile(autosaves);
  dialog.setSidebarUrls(places);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  LoadGame(dialog.selectedFiles().front().toStdString());
}

void TOVMain::LoadPBEMClick() {
  if (!OfferToSaveWork()) return;
  EndPhotoShow();
  const QString folder = QString::fromStdString(ov::GamesFolder(G));
  QDir().mkpath(folder);
  TFileKinds kinds;
  QFileDialog dialog(this, "Ordavin PBEM", folder, PBEMFilter);
  dialog.setIconProvider(&kinds);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  LoadPBEMGame(dialog.selectedFiles().front().toStdString());
}

void TOVMain::LoadPBEMGame(const std::string& path) {
  EndPhotoShow();
  std::optional<ov::Digest> pass;
  if (!ov::ReceiveGameFile(Battle, Front, path, pass)) return;
  RefreshPlayCommands();
  if (!pass) return;
  // The report came first; then the other side's side-turn as far as this side saw it, and
  // only then this side's own (its turn message, its reinforcements).
  MoveToPass = pass;
  if (ov::WhyNoReplay(G).empty()) ReplayLastSideTurn();
  if (!Replaying()) PassReceivedMove();
}

void TOVMain::PassReceivedMove() {
  if (!MoveToPass) return;
  const ov::Digest received = *std::exchange(MoveToPass, std::nullopt);
  const int32_t turn = G.Play.CurTurn;
  const int32_t side = G.Play.CurSide;
  {
    const WorkScope work(*this);
    ov::PassReceivedHandOver(Battle, Front, received);
  }
  // The receiver's side-turn begins here, as a hot-seat one begins at End Turn.
  AutosaveIfSideTurnBegan(turn, side);
  RefreshPlayCommands();
  RefreshStatusPanels();
  DisplayMap();
}

void TOVMain::EndTurnClick() {
  if (!ov::HandOverDue(G)) ApplyOrder(*ov::OrderOfCommand(G, ov::Cmd::EndTurn));
  if (ov::HandOverDue(G)) {
    ov::HandOverSideTurn(Battle, Front);
    RefreshPlayCommands();
  }
}

void TOVMain::LoadGame(const std::string& path) {
  // A hand-over file is received, with its replay, whichever command opens it.
  if (ov::IsHandOverFileAt(path)) {
    LoadPBEMGame(path);
    return;
  }
  EndPhotoShow();
  if (!ov::LoadGameFile(Battle, Front, path)) {
    ov::RefreshRecentGames(Battle, Front);
    return;
  }
  // The battle left for this one is not offered at the next start; this one is from its next side-turn.
  if (path != ov::FindInterruptedBattle(G).value_or(ov::InterruptedBattle{}).Path) ov::ForgetInterruptedBattle(G);
  LogLoadedBattle();
  // A battle played out gives no orders: it says so rather than leave the player wondering.
  if (ov::BattleOver(G)) Front.ShowStatus(ov::BattleOverText, 0, true, 0);
  // A game saved while the computer moved goes on with the computer's side-turn.
  ResumeComputer();
}

void TOVMain::LogLoadedBattle() {
  const ov::TurnMessage m = ov::TurnMessageFor(G);
  LogLine(QString::fromStdString(m.SideText));
  LogLine(QString::fromStdString(m.TurnText));
  LogLine("Game loaded: " + QFileInfo(QString::fromStdString(G.SavedGamePath)).fileName());
  ActionLog->ShowForBattle(MapAreaOnScreen());
}

}  // namespace app
