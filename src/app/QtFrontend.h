#pragma once
// The window's implementation of the core's Frontend: the command bar, the action log,
// message boxes, sounds, waits that keep the window painting, the busy cursor and progress.

#include <functional>
#include <utility>
#include <vector>

#include "frontend/Frontend.h"

namespace app {

class TOVMain;

class QtFrontend : public ov::Frontend {
 public:
  explicit QtFrontend(TOVMain& window) : W(window) {}

  void ShowStatus(const std::string& text, int kind, bool log, int delayMs) override;
  void LogLine(const std::string& text) override;
  void MessageBox(const std::string& caption, const std::string& text) override;
  ov::MsgResult ShowMsgBox(int mode, int kind, const std::string& caption, const std::string& text) override;
  void ShowTurnMessage() override;
  void ShowVictory(const ov::VictoryScreen& screen) override;
  void ShowHandOverReport(const ov::HandOverReport& report) override;
  bool AcceptHandOverDespite(const ov::HandOverWarning& warning) override;
  void PlaySoundNo(int n, ov::SoundMode mode) override;
  void DelayMs(int ms) override;
  void ProcessEvents() override;
  void ShowComputerProgress(const std::string& text, int done, int total) override;
  bool Abandoned() const override;
  void DisplayMap() override;
  void RedrawHex(int32_t hex) override;
  void CenterOnHex(int32_t hex) override;
  void ZoomChanged() override;
  void SetBusy(bool busy) override;
  void SetProgress(int position, int max) override;
  void CommandsChanged() override;
  void EnableCommand(ov::Cmd c, bool on) override;
  void RefreshPanels() override;
  void ShowUnitPanel(int32_t hex, int32_t unit) override;
  void HideUnitPanel() override;
  void ShowHexBar(int32_t hex) override;
  void ShowNoMap() override;
  void ShowLoadedMap(bool editor) override;
  void SetCaption(const std::string& caption) override;
  void ShowRecentGames(const std::vector<std::string>& paths) override;
  std::optional<ov::SheetSize> StageSymbolSheet(ov::SheetKind kind, int zoom, const std::string& path) override;
  void CommitSymbolSheets() override;
  void DiscardSymbolSheets() override;

  // How many waits have held the game so far.
  int Waits() const { return WaitsHeld; }

  // While held, the turn message and plain message boxes wait, in order, until taken: a
  // player who is leaving is not shown them first.
  void HoldMessages(bool hold) { Holding = hold; }
  std::vector<std::function<void()>> TakeHeldMessages() { return std::exchange(Held, {}); }

 private:
  // The computer or an adjutant gives the orders now, and the player's pace applies.
  bool ComputerActing() const;
  // Whether work is under way: the window's commands are then held (TOVMain::HoldCommandsForWork).
  bool HoldForWork();
  static constexpr int LeavePollMs = 50;
  TOVMain& W;
  int BusyDepth = 0;
  int WaitsHeld = 0;
  bool Holding = false;
  std::vector<std::function<void()>> Held;
};

}  // namespace app
