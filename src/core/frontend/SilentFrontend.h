#pragma once
// A front end that shows nothing and never waits: headless battles and benchmarks.

#include "frontend/Frontend.h"

namespace ov {

class SilentFrontend : public Frontend {
 public:
  // The answer every Yes/No message box gets.
  explicit SilentFrontend(MsgResult answer = MsgResult::Ok) : Answer(answer) {}

  // Nothing is shown, so an outcome costs nothing to present.
  void Present(const Outcome&) override {}
  void ShowStatus(const std::string&, int, bool, int) override {}
  void LogLine(const std::string&) override {}
  void MessageBox(const std::string&, const std::string&) override {}
  MsgResult ShowMsgBox(int mode, int, const std::string&, const std::string&) override {
    return mode == 1 ? MsgResult::Ok : Answer;
  }
  void ShowTurnMessage() override {}
  void ShowVictory(const VictoryScreen&) override {}
  void ShowHandOverReport(const HandOverReport&) override {}
  // A doubtful file is refused: nobody is there to decide.
  bool AcceptHandOverDespite(const HandOverWarning&) override { return false; }
  void PlaySoundNo(int, SoundMode) override {}
  void DelayMs(int) override {}
  void ProcessEvents() override {}
  void DisplayMap() override {}
  void RedrawHex(int32_t) override {}
  void CenterOnHex(int32_t) override {}
  void ZoomChanged() override {}
  void SetBusy(bool) override {}
  void SetProgress(int, int) override {}
  void CommandsChanged() override {}
  void EnableCommand(Cmd, bool) override {}
  void RefreshPanels() override {}
  void ShowUnitPanel(int32_t, int32_t) override {}
  void HideUnitPanel() override {}
  void ShowHexBar(int32_t) override {}
  void ShowNoMap() override {}
  void ShowLoadedMap(bool) override {}
  void SetCaption(const std::string&) override {}
  void ShowRecentGames(const std::vector<std::string>&) override {}
  // Without pixels every sheet loads, as large as a sheet can be.
  std::optional<SheetSize> StageSymbolSheet(SheetKind, int, const std::string&) override {
    return SheetSize{32767, 32767};
  }
  void CommitSymbolSheets() override {}
  void DiscardSymbolSheets() override {}

 private:
  MsgResult Answer;
};

}  // namespace ov
