/*
 * Carries the game core's requests to the main window and its dialogs, adding the rules about when
 * they may wait, ask or take input. Messages pass through a hold that can queue them for later,
 * and waits and event processing first find out whether work is under way. If it is, the window's
 * commands are held before input is read; if not, user input is kept out. A player's wish to leave
 * cuts waits short and answers message boxes without showing them.
 */
#include "QtFrontend.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "MapRenderer.h"
#include "OVMain.h"
#include "OVMsgBox.h"
#include "SoundPlayer.h"
#include "HandOverWarningDlg.h"
#include "PBEMRpt.h"
#include "VictoryDlg.h"
#include "reports/Messages.h"
#include "rules/Visibility.h"
#include "views/Arrivals.h"

namespace app {

void QtFrontend::ShowStatus(const std::string& text, int kind, bool log, int delayMs) {
  W.SetStatus(QString::fromStdString(text), kind);
  if (log) W.LogLine(QString::fromStdString(text));
  // The text is set and logged first, so that it can be read during the wait.
  if (delayMs != 0) DelayMs(delayMs);
}

void QtFrontend::LogLine(const std::string& text) { W.LogLine(QString::fromStdString(text)); }

void QtFrontend::MessageBox(const std::string& caption, const std::string& text) {
  // The icon follows from the caption, matched exactly: any wording but these two gets the
  // information icon.
  QMessageBox box(caption == "Warning" || caption == "Error" ? QMessageBox::Warning : QMessageBox::Information,
                  QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok, &W);
  box.setObjectName("PlainMessageBox");
  box.exec();
}

ov::MsgResult QtFrontend::ShowMsgBox(int mode, int kind, const std::string& caption, const std::string& text) {
  // Once the player has closed the window nothing more is asked.
  if (W.LeaveAsked()) return ov::MsgResult::Cancel;
  // Only a plain "Ok" box can be put off, since its answer is known beforehand. A question needs
  // the player's real answer and is shown even while messages are held.
  if (Holding && mode == ov::MsgModeOk) {
    // The texts are captured as copies, because the caller's strings may be gone when this runs.
    // It comes back through ShowMsgBox, so holding must be off by then or the message is queued
    // again.
    Held.emplace_back([this, mode, kind, caption, text] { ShowMsgBox(mode, kind, caption, text); });
    return ov::MsgResult::Ok;
  }
  // The list must be handed over before ShowBox, which draws it. For a held message it is made
  // when the box is finally shown, from the game as it is then.
  if (kind == ov::MsgReinforcements) W.MsgBox->ListArrivals(ov::ArrivalRows(W.Game()));
  return W.MsgBox->ShowBox(mode, kind, caption, text);
}

void QtFrontend::ShowTurnMessage() {
  if (Holding) {
    Held.emplace_back([this] { W.ShowTurnMessage(); });
    return;
  }
  W.ShowTurnMessage();
}

void QtFrontend::ShowVictory(const ov::VictoryScreen& screen) { W.Victory->ShowScreen(screen); }

void QtFrontend::ShowHandOverReport(const ov::HandOverReport& report) { W.PBEMRpt->ShowReport(report); }

bool QtFrontend::AcceptHandOverDespite(const ov::HandOverWarning& warning) { return W.HandOverWarning->Ask(warning); }

void QtFrontend::PlaySoundNo(int n, ov::SoundMode mode) {
  // At the player's pace the computer's sounds play alongside its moves instead of holding them.
  if (mode == ov::SoundMode::Sync && ComputerActing() && !ov::ComputerSoundHolds(W.ComputerPace())) {
    mode = ov::SoundMode::Async;
  }
  static_cast<void>(W.Sounds().Play(n, mode));
}

void QtFrontend::DelayMs(int ms) {
  if (ComputerActing()) ms = ov::ComputerWaitMs(W.ComputerPace(), ms);
  if (ms <= 0 || W.LeaveAsked() || W.ReplayEnding()) return;
  // Counted here, after the early return, so that waits skipped or cut to nothing are left out.
  ++WaitsHeld;
  // The game stands still, but the window keeps painting; during work it also reads input,
  // which the held commands keep from the battle.
  QEventLoop loop;
  // The loop is the timer's context object, so a wait that ends early takes the pending quit with
  // it.
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  // HoldForWork does more than answer: it disables the commands before the loop below begins to
  // read input.
  if (HoldForWork()) {
    // Closing the window ends the wait at once.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
      if (W.LeaveAsked() || W.ReplayEnding()) loop.quit();
    });
    poll.start(LeavePollMs);
    loop.exec();
  } else {
    // With no work under way the commands are still enabled, so input is kept waiting; a click
    // handled here could change the game in the middle of the caller's step.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
}

void QtFrontend::ProcessEvents() {
  if (HoldForWork()) QApplication::processEvents();
  else QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A replay is left out even when the computer's side is moving in it, so the player's chosen pace
// does not alter its waits and sounds.
bool QtFrontend::ComputerActing() const { return W.Game().Play.AIPlaying != 0 && !W.Replaying(); }

bool QtFrontend::HoldForWork() {
  // Any one of the three signs of work is enough. Unlike ComputerActing, this does not leave out
  // replays.
  if (!W.AtWork() && !W.WorkUnderWay() && W.Game().Play.AIPlaying == 0) return false;
  W.HoldCommandsForWork();
  return true;
}

void QtFrontend::ShowComputerProgress(const std::string& text, int done, int total) {
  W.ShowComputerProgress(QString::fromStdString(text), done, total);
}

bool QtFrontend::Abandoned() const { return W.LeaveAsked(); }

void QtFrontend::DisplayMap() { W.DisplayMap(); }

void QtFrontend::RedrawHex(int32_t hex) { W.RedrawHex(hex); }

void QtFrontend::CenterOnHex(int32_t hex) {
  // The map goes only to the other side's units the watching side has sighted: in a replay,
  // and while the computer moves.
  const ov::Game& g = W.Game();
  // A replay is watched through the side chosen for viewing; otherwise the game's state decides
  // who is watching.
  const int32_t watcher = W.Replaying() ? g.View.ViewerSide : ov::WatchingSide(g);
  if (g.ValidHex(hex) && g.ValidUnit(g.Hex(hex).StackUnit[1]) &&
      ov::ShownSighting(g.Unit(g.Hex(hex).StackUnit[1]), watcher) == 0) {
    return;
  }
  W.CenterOnHex(hex);
}

void QtFrontend::ZoomChanged() { W.ZoomApplied(); }

void QtFrontend::SetBusy(bool busy) {
  if (busy) {
    // Calls may nest: after true, true, false the wait cursor stays, and the last false removes
    // it. Qt stacks override cursors, so only the outermost pair may set and restore one. A false
    // too many is ignored.
    if (BusyDepth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (BusyDepth > 0) {
    if (--BusyDepth == 0) QApplication::restoreOverrideCursor();
  }
}

void QtFrontend::SetProgress(int position, int max) { W.SetProgress(position, max); }

void QtFrontend::CommandsChanged() {
  W.UpdateZoomButtons();
  W.RefreshStatusPanels();
  W.RefreshPlayCommands();
}

void QtFrontend::EnableCommand(ov::Cmd c, bool on) { W.SetCommandEnabled(c, on); }

void QtFrontend::RefreshPanels() { W.RefreshStatusPanels(); }

void QtFrontend::ShowUnitPanel(int32_t hex, int32_t unit) {
  if (W.Replaying()) return;
  W.ShowUnitPanel(hex, unit);
}

void QtFrontend::HideUnitPanel() { W.StsPnl->hide(); }

void QtFrontend::ShowHexBar(int32_t hex) { W.ShowHexBar(hex); }

void QtFrontend::ShowNoMap() {
  W.StopPhotoShow();
  W.EnterNoMapState();
  W.ShowSplashPicture();
  W.InfoBar->clear();
}

void QtFrontend::ShowLoadedMap(bool editor) { W.MapOpened(!editor); }

void QtFrontend::SetCaption(const std::string& caption) { W.setWindowTitle(QString::fromStdString(caption)); }

void QtFrontend::ShowRecentGames(const std::vector<std::string>& paths) { W.ShowRecentGames(paths); }

std::optional<ov::SheetSize> QtFrontend::StageSymbolSheet(ov::SheetKind kind, int zoom, const std::string& path) {
  return W.Staging().Stage(kind, zoom, QString::fromStdString(path));
}

// Staged sheets reach the renderer only here and all together; until then it goes on drawing with
// its old ones.
void QtFrontend::CommitSymbolSheets() { W.Renderer().Sheets = W.Staging().Take(); }

void QtFrontend::DiscardSymbolSheets() { W.Staging().Discard(); }

}  // namespace app
