#pragma once
// Everything the core wants the player to see or hear goes through this interface.
// The window implements it; headless runs and tests use the silent and recording ones.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Commands.h"
#include "frontend/Presenter.h"

namespace ov {

struct VictoryScreen;    // reports/Victory.h
struct HandOverReport;   // reports/HandOverReport.h
struct HandOverWarning;  // reports/HandOverReport.h

// Result of the game message box: "Yes" or "Ok"; "No" where the box also offers "Cancel";
// "Cancel", or "No" where the box offers no "Cancel".
enum class MsgResult { Ok, No, Cancel };

// The three picture sheets of a symbol set, one of each per zoom level.
enum class SheetKind { Terrain, Unit, Mask };
struct SheetSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

class Frontend : public Presenter {
 public:
  // Plays the beats through the calls below, one by one; a walk is shown by redrawing the
  // hexes it passes as they are now.
  void Present(const Outcome& o) override;

  // The command bar: colour kind 0..6; log appends the line to the action log; delay
  // holds the game for that many milliseconds afterwards.
  virtual void ShowStatus(const std::string& text, int kind, bool log, int delayMs) = 0;
  // A line in the action log without touching the command bar.
  virtual void LogLine(const std::string& text) = 0;
  // The plain OK message box of file and consistency problems ("Warning", "Diagnostic", "Error").
  virtual void MessageBox(const std::string& caption, const std::string& text) = 0;
  // The game message box: mode 1 OK only, 3 Yes, No and Cancel, otherwise Yes and No. The
  // caller has built caption and text.
  virtual MsgResult ShowMsgBox(int mode, int kind, const std::string& caption, const std::string& text) = 0;
  // The turn message of the side-turn that begins.
  virtual void ShowTurnMessage() = 0;
  // The modal victory screen at the end of the battle.
  virtual void ShowVictory(const VictoryScreen& screen) = 0;
  // The modal report of the side-turn a hand-over file brings.
  virtual void ShowHandOverReport(const HandOverReport& report) = 0;
  // What a hand-over file's check found; true when the player plays on with it anyway.
  virtual bool AcceptHandOverDespite(const HandOverWarning& warning) = 0;

  // Sound n from the sound folder.
  virtual void PlaySoundNo(int n, SoundMode mode) = 0;
  // A blocking pause that keeps the window painting.
  virtual void DelayMs(int ms) = 0;
  // Lets the window repaint and read input during long tasks.
  virtual void ProcessEvents() = 0;
  // While the computer acts for a side: what it does and, unit by unit, how far it has come
  // (total 0: no count). An empty text ends the display.
  virtual void ShowComputerProgress(const std::string& text, int done, int total) {
    static_cast<void>(text);
    static_cast<void>(done);
    static_cast<void>(total);
  }
  // The player has asked to leave while the computer acts: it gives no more orders and waits
  // no more, so that its side-turn ends at once.
  virtual bool Abandoned() const { return false; }

  virtual void DisplayMap() = 0;
  virtual void RedrawHex(int32_t hex) = 0;
  virtual void CenterOnHex(int32_t hex) = 0;
  // The view's zoom level changed (SetZoomView): the map is laid out and drawn again.
  virtual void ZoomChanged() = 0;

  virtual void SetBusy(bool busy) = 0;
  // Progress bar: position out of max; max 0 hides it.
  virtual void SetProgress(int position, int max) = 0;
  // Menu and button states follow the game after rules changed them.
  virtual void CommandsChanged() = 0;
  // A rule enables or disables one command, its menu item and its button alike.
  virtual void EnableCommand(Cmd c, bool on) = 0;
  // The small panels of the status area (turn, score, weather, command mode) show the game's values again.
  virtual void RefreshPanels() = 0;
  // The unit panel shows unit, or the top unit of hex when unit is 0 (UnitPanelOf gives
  // its content); NoHex leaves it as it is.
  virtual void ShowUnitPanel(int32_t hex, int32_t unit) = 0;
  // The unit panel disappears until a unit is shown in it again.
  virtual void HideUnitPanel() = 0;
  // The hex bar describes hex (HexBarText); NoHex empties it.
  virtual void ShowHexBar(int32_t hex) = 0;

  // The window without a map: the photo slide show stopped, the splash picture, every
  // battle command disabled, the command and information bars empty.
  virtual void ShowNoMap() = 0;
  // A map was loaded: the menus and buttons of editor or game mode, the command panel and
  // scroll bars shown, the view laid out for the current zoom level and drawn.
  virtual void ShowLoadedMap(bool editor) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The File menu offers these saved games, most recent first.
  virtual void ShowRecentGames(const std::vector<std::string>& paths) = 0;

  // Loads a symbol-set sheet (16-bit terrain and unit sheets, 1-bit masks) and keeps it
  // aside, in place of one kept aside before for the same kind and level; its size, or
  // nothing when the file is missing or unreadable.
  virtual std::optional<SheetSize> StageSymbolSheet(SheetKind kind, int zoom, const std::string& path) = 0;
  // The sheets kept aside replace the ones in use; a kind with none kept aside has none.
  virtual void CommitSymbolSheets() = 0;
  // Forgets the sheets kept aside.
  virtual void DiscardSymbolSheets() = 0;
};

}  // namespace ov
