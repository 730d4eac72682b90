#pragma once
// A front end for tests: keeps everything the core said, and answers message boxes
// from a script (default OK).

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "reports/HandOverReport.h"
#include "reports/Victory.h"

namespace ov {

class RecordingFrontend : public Frontend {
 public:
  struct Status {
    std::string Text;
    int Kind;
    bool Log;
    int DelayMs;
  };
  struct Box {
    std::string Caption;
    std::string Text;
    int Mode = 1;  // 0 for the plain message box
    int Kind = 0;
  };

  std::vector<Status> Statuses;
  std::vector<std::string> Log;
  std::vector<Box> Boxes;
  std::vector<int> Sounds;
  std::vector<int> Delays;
  std::vector<int32_t> RedrawnHexes;
  std::vector<int32_t> CentredHexes;
  int ZoomChanges = 0;
  int MapDisplays = 0;
  int TurnMessages = 0;
  std::vector<VictoryScreen> Victories;  // every victory screen shown
  std::vector<HandOverReport> HandOverReports;
  std::vector<HandOverWarning> HandOverWarnings;
  bool PlayOnDespiteWarning = false;     // the answer to every hand-over warning
  int EventPumps = 0;
  int CommandUpdates = 0;
  int PanelRefreshes = 0;
  struct PanelCall {
    int32_t Hex;
    int32_t Unit;
    bool operator==(const PanelCall&) const = default;
  };
  std::vector<PanelCall> UnitPanels;  // every ShowUnitPanel, in order
  int UnitPanelHides = 0;
  std::vector<int32_t> HexBars;
  // The last state a rule gave each command: 1 enabled, 0 disabled, -1 never set.
  std::array<int, CmdCount> Enabled = MakeUnset();
  bool Busy = false;
  std::deque<MsgResult> Answers;  // for Yes/No boxes, in order; Ok when empty
  int NoMapShows = 0;
  std::vector<bool> LoadedMapShows;  // the editor flag of each
  std::vector<std::string> Captions;
  std::vector<std::string> RecentGames;  // the last list the File menu was given
  // Symbol sheets: the paths staged, in order; the file names that fail to load; the size of the others.
  std::vector<std::string> StagedSheets;
  std::set<std::string> UnreadableSheets;
  SheetSize SheetSizes{4096, 4096};
  int SheetCommits = 0;
  int SheetDiscards = 0;

  void ShowStatus(const std::string& text, int kind, bool log, int delayMs) override;
  void LogLine(const std::string& text) override { Log.push_back(text); }
  void MessageBox(const std::string& caption, const std::string& text) override;
  MsgResult ShowMsgBox(int mode, int kind, const std::string& caption, const std::string& text) override;
  void ShowTurnMessage() override { ++TurnMessages; }
  void ShowVictory(const VictoryScreen& screen) override { Victories.push_back(screen); }
  void ShowHandOverReport(const HandOverReport& report) override { HandOverReports.push_back(report); }
  bool AcceptHandOverDespite(const HandOverWarning& warning) override {
    HandOverWarnings.push_back(warning);
    return PlayOnDespiteWarning;
  }
  void PlaySoundNo(int n, SoundMode) override { Sounds.push_back(n); }
  void DelayMs(int ms) override { Delays.push_back(ms); }
  void ProcessEvents() override { ++EventPumps; }
  void DisplayMap() override { ++MapDisplays; }
  void RedrawHex(int32_t hex) override { RedrawnHexes.push_back(hex); }
  void CenterOnHex(int32_t hex) override { CentredHexes.push_back(hex); }
  void ZoomChanged() override { ++ZoomChanges; }
  void SetBusy(bool busy) override { Busy = busy; }
  void SetProgress(int, int) override {}
  void CommandsChanged() override { ++CommandUpdates; }
  void EnableCommand(Cmd c, bool on) override { Enabled[static_cast<size_t>(c)] = on ? 1 : 0; }
  void RefreshPanels() override { ++PanelRefreshes; }
  void ShowUnitPanel(int32_t hex, int32_t unit) override { UnitPanels.push_back({hex, unit}); }
  void HideUnitPanel() override { ++UnitPanelHides; }
  void ShowHexBar(int32_t hex) override { HexBars.push_back(hex); }
  int EnabledState(Cmd c) const { return Enabled[static_cast<size_t>(c)]; }
  void ShowNoMap() override { ++NoMapShows; }
  void ShowLoadedMap(bool editor) override { LoadedMapShows.push_back(editor); }
  void SetCaption(const std::string& caption) override { Captions.push_back(caption); }
  void ShowRecentGames(const std::vector<std::string>& paths) override { RecentGames = paths; }
  std::optional<SheetSize> StageSymbolSheet(SheetKind kind, int zoom, const std::string& path) override;
  void CommitSymbolSheets() override { ++SheetCommits; }
  void DiscardSymbolSheets() override { ++SheetDiscards; }

  // The texts of every message box, plain or game, in order.
  std::vector<std::string> BoxTexts() const;
  const std::string& LastStatus() const;

 private:
  static std::array<int, CmdCount> MakeUnset() {
    std::array<int, CmdCount> a{};
    a.fill(-1);
    return a;
  }
};

}  // namespace ov
